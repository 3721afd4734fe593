// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/cd/cue_disc.h"

#include "platform/media/cd/cue_sheet.h"
#include "platform/media/cd/disc_source.h"

namespace cd {

namespace {
constexpr std::size_t kLongerThanAnySheet = 1 << 20;
} // namespace

std::unique_ptr<FileDisc> openCueDisc(const std::string& sheetPath) {
    const CueSheet sheet =
        parseCueSheet(readSheetText(sheetPath, kLongerThanAnySheet, "the cue sheet"));
    // The user chose the sheet, so its names may point anywhere, `..` included.
    auto files = openSheetFiles(std::filesystem::path(sheetPath).parent_path(), sheet.files,
                                "the cue sheet");
    DiscLayout layout = layOutDisc(sheet, [&files](std::size_t i) { return files[i]->bytes(); });
    return std::make_unique<FileDisc>(std::move(layout), std::move(files));
}

bool looksLikeCueSheet(const std::string& path) {
    try {
        (void)parseCueSheet(readSheetText(path, kLongerThanAnySheet, "the cue sheet"));
        return true;
    } catch (const SourceError&) {
        return false;
    }
}

} // namespace cd
