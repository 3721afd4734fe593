// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/cd/cue_disc.h"

#include "platform/media/cd/cue_sheet.h"
#include "platform/media/cd/disc_source.h"
#include "platform/media/device_texts.h"

namespace cd {

namespace {

constexpr std::size_t kLongerThanAnySheet = 1 << 20;

// The sheet as the texts of the files it names call it.
std::string document() {
    //: the sheet, as in "the audio file 'a.flac' named by the cue sheet is missing"
    return deviceText(QT_TRANSLATE_NOOP("MediaDevice", "the cue sheet"));
}

} // namespace

std::unique_ptr<FileDisc> openCueDisc(const std::string& sheetPath) {
    const CueSheet sheet = parseCueSheet(readSheetText(sheetPath, kLongerThanAnySheet, document()));
    // The user chose the sheet, so its names may point anywhere, `..` included.
    auto files =
        openSheetFiles(std::filesystem::path(sheetPath).parent_path(), sheet.files, document());
    DiscLayout layout = layOutDisc(sheet, [&files](std::size_t i) { return files[i]->bytes(); });
    return std::make_unique<FileDisc>(std::move(layout), std::move(files));
}

bool looksLikeCueSheet(const std::string& path) {
    try {
        (void)parseCueSheet(readSheetText(path, kLongerThanAnySheet, document()));
        return true;
    } catch (const SourceError&) {
        return false;
    }
}

} // namespace cd
