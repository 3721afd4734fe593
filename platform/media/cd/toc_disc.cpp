// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/cd/toc_disc.h"

#include "platform/media/cd/disc_source.h"
#include "platform/media/cd/toc_layout.h"
#include "platform/media/cd/toc_sheet.h"

namespace cd {
namespace {

constexpr std::size_t kLongerThanAnyTable = 1 << 20;
const char* const kDocument = "the table of contents";

} // namespace

std::unique_ptr<FileDisc> openTocDisc(const std::string& tocPath) {
    const TocSheet sheet = parseTocSheet(readSheetText(tocPath, kLongerThanAnyTable, kDocument));
    auto files =
        openSheetFiles(std::filesystem::path(tocPath).parent_path(), sheet.files, kDocument);
    DiscLayout layout = layOutToc(sheet, [&files](std::size_t i) { return files[i]->bytes(); });
    return std::make_unique<FileDisc>(std::move(layout), std::move(files));
}

bool looksLikeToc(const std::string& path) {
    try {
        (void)parseTocSheet(readSheetText(path, kLongerThanAnyTable, kDocument));
        return true;
    } catch (const SourceError&) {
        return false;
    }
}

} // namespace cd
