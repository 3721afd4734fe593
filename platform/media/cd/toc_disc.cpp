// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/cd/toc_disc.h"

#include "platform/media/cd/disc_source.h"
#include "platform/media/cd/toc_layout.h"
#include "platform/media/cd/toc_sheet.h"
#include "platform/media/device_texts.h"

namespace cd {
namespace {

constexpr std::size_t kLongerThanAnyTable = 1 << 20;
// The sheet as the texts of the files it names call it.
std::string document() {
    //: the sheet, as in "the audio file 'a.wav' named by the table of contents is missing"
    return deviceText(QT_TRANSLATE_NOOP("MediaDevice", "the table of contents"));
}

} // namespace

std::unique_ptr<FileDisc> openTocDisc(const std::string& tocPath) {
    const TocSheet sheet = parseTocSheet(readSheetText(tocPath, kLongerThanAnyTable, document()));
    auto files =
        openSheetFiles(std::filesystem::path(tocPath).parent_path(), sheet.files, document());
    DiscLayout layout = layOutToc(sheet, [&files](std::size_t i) { return files[i]->bytes(); });
    return std::make_unique<FileDisc>(std::move(layout), std::move(files));
}

bool looksLikeToc(const std::string& path) {
    try {
        (void)parseTocSheet(readSheetText(path, kLongerThanAnyTable, document()));
        return true;
    } catch (const SourceError&) {
        return false;
    }
}

} // namespace cd
