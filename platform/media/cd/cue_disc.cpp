#include "platform/media/cd/cue_disc.h"

#include "platform/media/cd/cue_sheet.h"
#include "platform/media/cd/disc_source.h"

namespace cd {

std::unique_ptr<FileDisc> openCueDisc(const std::string& sheetPath) {
    constexpr std::size_t kLongerThanAnySheet = 1 << 20;
    const CueSheet sheet =
        parseCueSheet(readSheetText(sheetPath, kLongerThanAnySheet, "the cue sheet"));
    // The user chose the sheet, so its names may point anywhere, `..` included.
    auto files = openSheetFiles(std::filesystem::path(sheetPath).parent_path(), sheet.files,
                                "the cue sheet");
    DiscLayout layout = layOutDisc(sheet, [&files](std::size_t i) { return files[i]->bytes(); });
    return std::make_unique<FileDisc>(std::move(layout), std::move(files));
}

} // namespace cd
