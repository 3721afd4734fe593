// SPDX-License-Identifier: GPL-3.0-or-later
// The cue sheet and table of contents readers on the fuzzing seeds and the crafted hostile
// sheets of fuzz/: every seed reads and lays out as a disc whose sectors follow on from one
// another; no hostile sheet does anything but read or give a SourceError (the suite also runs
// under AddressSanitizer).
#include "cd_images.h"

#include "platform/media/cd/cue_sheet.h"
#include "platform/media/cd/disc_layout.h"
#include "platform/media/cd/disc_source.h"
#include "platform/media/cd/toc_layout.h"
#include "platform/media/cd/toc_sheet.h"

#include <gtest/gtest.h>

#include <filesystem>

using cd_test::readAll;

namespace {

// Lays out a sheet over files of eighty minutes each; false when the sheet is refused.
bool layOut(const std::string& text, std::string& why) {
    try {
        const cd::CueSheet sheet = cd::parseCueSheet(text);
        const cd::DiscLayout layout =
            cd::layOutDisc(sheet, [](std::size_t) { return std::int64_t{80 * 60 * 75} * 2352; });
        std::int64_t next = cd::kLeadInSectors;
        for (const cd::DiscSegment& segment : layout.segments) {
            EXPECT_EQ(segment.lba, next);
            EXPECT_GT(segment.sectors, 0);
            next += segment.sectors;
        }
        EXPECT_EQ(next, layout.toc.leadoutLba);
        EXPECT_EQ(layout.toc.tracks.size(), sheet.tracks.size());
        return true;
    } catch (const cd::SourceError& e) {
        why = e.what();
        return false;
    }
}

std::vector<std::filesystem::path> filesIn(const char* folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(TONALIA_FUZZ_DIR) / folder)) {
        files.push_back(entry.path());
    }
    return files;
}

} // namespace

TEST(CueCorpus, EverySeedReadsAsADisc) {
    const auto seeds = filesIn("corpus/cue");
    EXPECT_GE(seeds.size(), 8u);
    for (const auto& file : seeds) {
        std::string why;
        EXPECT_TRUE(layOut(readAll(file), why)) << file << ": " << why;
    }
}

TEST(CueCorpus, HostileSheetsReadOrGiveAClearError) {
    testing::internal::CaptureStderr();
    for (const auto& file : filesIn("regressions/cue")) {
        SCOPED_TRACE(file.string());
        std::string why;
        if (!layOut(readAll(file), why)) {
            EXPECT_FALSE(why.empty());
        }
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), ""); // nothing from libcue
}

// The table of contents reader likewise, over files of eighty minutes each.
TEST(TocCorpus, EverySeedReadsAsADiscAndNoHostileTableDoesAnythingButFail) {
    const auto layOutToc = [](const std::string& text, std::string& why) {
        try {
            const cd::TocSheet sheet = cd::parseTocSheet(text);
            const cd::DiscLayout layout =
                cd::layOutToc(sheet, [](std::size_t) { return std::int64_t{80 * 60 * 75} * 2352; });
            EXPECT_EQ(layout.toc.problem(), "");
            EXPECT_EQ(layout.toc.tracks.size(), sheet.tracks.size());
            return true;
        } catch (const cd::SourceError& e) {
            why = e.what();
            return false;
        }
    };
    const auto seeds = filesIn("corpus/toc");
    EXPECT_GE(seeds.size(), 10u);
    for (const auto& file : seeds) {
        std::string why;
        EXPECT_TRUE(layOutToc(readAll(file), why)) << file << ": " << why;
    }
    for (const auto& file : filesIn("regressions/toc")) {
        std::string why;
        if (!layOutToc(readAll(file), why)) {
            EXPECT_FALSE(why.empty()) << file;
        }
    }
}
