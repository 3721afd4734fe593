// SPDX-License-Identifier: GPL-3.0-or-later
// The pre-emphasis flag as disc images write it: a cue sheet's FLAGS PRE and a cdrdao table's
// PRE_EMPHASIS reach the disc's table of contents, track by track, and so does the flag of a
// drive's table of contents (the drive's own source, reading libcdio's track flags); a data
// track's flag does not.
#include "drive_on_image.h"

#include "platform/media/cd/cue_sheet.h"
#include "platform/media/cd/disc_layout.h"
#include "platform/media/cd/toc_layout.h"
#include "platform/media/cd/toc_sheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using cd_test::driveOnImage;
using cd_test::DriveState;
using cd_test::ImageCopies;

std::int64_t tenMinutes(std::size_t) {
    return std::int64_t{10 * 60 * 75} * 2352;
}

std::vector<bool> flagsOf(const cd::CdToc& toc) {
    std::vector<bool> flags;
    for (const cd::CdTrack& t : toc.tracks) {
        flags.push_back(t.preEmphasis);
    }
    return flags;
}

struct FlagCase {
    const char* what;
    const char* sheet;
    std::vector<bool> flags;
};

TEST(EmphasisFlag, ACueSheetsFlagsPreMarksItsTrack) {
    const std::string head = "FILE \"disc.bin\" BINARY\n";
    const FlagCase cases[] = {
        {"second track flagged",
         "  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n"
         "  TRACK 02 AUDIO\n    FLAGS PRE\n    INDEX 01 00:10:00\n",
         {false, true}},
        {"with other flags, in lower case",
         "  TRACK 01 AUDIO\n    flags DCP pre 4CH\n    INDEX 01 00:00:00\n"
         "  TRACK 02 AUDIO\n    FLAGS DCP\n    INDEX 01 00:10:00\n",
         {true, false}},
        {"on a data track: ignored",
         "  TRACK 01 MODE1/2352\n    FLAGS PRE\n    INDEX 01 00:00:00\n"
         "  TRACK 02 AUDIO\n    FLAGS PRE\n    INDEX 01 00:10:00\n",
         {false, true}},
    };
    for (const FlagCase& c : cases) {
        SCOPED_TRACE(c.what);
        const cd::CueSheet sheet = cd::parseCueSheet(head + c.sheet);
        EXPECT_EQ(flagsOf(cd::layOutDisc(sheet, tenMinutes).toc), c.flags);
    }
}

TEST(EmphasisFlag, ACdrdaoTablesPreEmphasisMarksItsTrack) {
    const FlagCase cases[] = {
        {"second track flagged",
         "CD_DA\nTRACK AUDIO\nFILE \"a.bin\" 0 00:10:00\n"
         "TRACK AUDIO\nPRE_EMPHASIS\nFILE \"a.bin\" 00:10:00 00:10:00\n",
         {false, true}},
        {"NO PRE_EMPHASIS, and a flag among others",
         "CD_DA\nTRACK AUDIO\nNO COPY\nNO PRE_EMPHASIS\nFILE \"a.bin\" 0 00:10:00\n"
         "TRACK AUDIO\nCOPY\nPRE_EMPHASIS\nTWO_CHANNEL_AUDIO\nFILE \"a.bin\" 00:10:00 00:10:00\n",
         {false, true}},
        {"on a data track: ignored",
         "CD_ROM\nTRACK MODE1_RAW\nPRE_EMPHASIS\nDATAFILE \"a.bin\" 00:10:00\n"
         "TRACK AUDIO\nPRE_EMPHASIS\nFILE \"a.bin\" 00:10:00 00:10:00\n",
         {false, true}},
    };
    for (const FlagCase& c : cases) {
        SCOPED_TRACE(c.what);
        const cd::TocSheet sheet = cd::parseTocSheet(c.sheet);
        EXPECT_EQ(flagsOf(cd::layOutToc(sheet, tenMinutes).toc), c.flags);
    }
}

TEST(EmphasisFlag, ADrivesTableOfContentsFlagsItsTrack) {
    ImageCopies copies({});
    std::ofstream(copies.path("disc.bin"), std::ios::binary)
        << std::string(std::size_t(30) * cd::kBytesPerSector, '\x01');
    std::ofstream(copies.path("disc.cue"))
        << "FILE \"disc.bin\" BINARY\n"
           "  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n"
           "  TRACK 02 AUDIO\n    FLAGS PRE\n    INDEX 01 00:00:10\n"
           "  TRACK 03 MODE1/2352\n    FLAGS PRE\n    INDEX 01 00:00:20\n";
    auto state = std::make_shared<DriveState>();
    state->image = copies.path("disc.cue");
    const std::unique_ptr<cd::DiscSource> drive = driveOnImage(state);
    const cd::CdToc toc = drive->readToc();
    EXPECT_EQ(flagsOf(toc), (std::vector<bool>{false, true, false}));
    // This drive has no sub-channel to tell more.
    EXPECT_FALSE(drive->emphasisInSubChannel(toc.trackLba(1)));
}

} // namespace
