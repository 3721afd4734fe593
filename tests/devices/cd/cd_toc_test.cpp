// SPDX-License-Identifier: GPL-3.0-or-later
// Positions on a disc: conversions and what playing from a place covers.
#include "platform/media/cd/cd_toc.h"

#include <gtest/gtest.h>

using namespace cd;

TEST(CdToc, MillisecondsRoundTripThroughSectors) {
    EXPECT_EQ(msOfLba(150), 2000);
    EXPECT_EQ(msOfLba(310), 4134); // 4133.3 rounded up
    for (std::int32_t lba : {0, 1, 2, 3, 149, 150, 310, 423, 513, 333000}) {
        EXPECT_EQ(lbaOfMs(msOfLba(lba)), lba) << lba;
        // A length in milliseconds counts down to its exact number of frames.
        EXPECT_EQ(msOfLba(lba) * 75 / 1000, lba) << lba;
    }
    EXPECT_EQ(msOfSamples(samplesOfLba(310)), msOfLba(310));
}

TEST(CdToc, CountsADiscWithoutAudioAsOneTrack) {
    const CdToc data{{{150, false}, {1000, false}}, 2000, {}};
    EXPECT_EQ(data.reportedTrackCount(), 1);
    const CdToc mixed{{{150, true}, {1000, true}, {2000, false}}, 3000, {}};
    EXPECT_EQ(mixed.reportedTrackCount(), 3);
}

TEST(CdToc, PlayingCoversTheRunOfAudioTracksFromThePosition) {
    const CdToc mixed{{{150, true}, {1000, true}, {2000, false}}, 3000, {}};
    struct Case {
        std::int64_t from;
        std::optional<std::pair<std::int64_t, std::int64_t>> span;
    };
    const std::vector<Case> cases{
        {0, std::pair{samplesOfLba(150), samplesOfLba(2000)}}, // lead-in: from track 1
        {samplesOfLba(500) + 7, std::pair{samplesOfLba(500) + 7, samplesOfLba(2000)}},
        {samplesOfLba(1999), std::pair{samplesOfLba(1999), samplesOfLba(2000)}},
        {samplesOfLba(2000), std::nullopt}, // the data track
        {samplesOfLba(3000), std::nullopt}, // the end
    };
    for (const Case& c : cases) {
        const auto span = mixed.audioSpanFrom(c.from);
        ASSERT_EQ(span.has_value(), c.span.has_value()) << c.from;
        if (span) {
            EXPECT_EQ(span->from, c.span->first) << c.from;
            EXPECT_EQ(span->to, c.span->second) << c.from;
        }
    }
    // Data first (a mixed-mode disc): playing from the data track starts at the audio.
    const CdToc mixedMode{{{150, false}, {1000, true}}, 3000, {}};
    EXPECT_EQ(mixedMode.audioSpanFrom(samplesOfLba(200))->from, samplesOfLba(1000));
}

TEST(CdToc, FindsWhatIsWrongWithABrokenTable) {
    EXPECT_EQ(CdToc({{{150, true}, {300, true}}, 400, {}}).problem(), "");
    EXPECT_NE(CdToc({{}, 400, {}}).problem(), "");
    EXPECT_NE(CdToc({{{150, true}, {300, true}}, 250, {}}).problem(), ""); // cut short
    EXPECT_NE(CdToc({{{150, true}, {150, true}}, 400, {}}).problem(), "");
}
