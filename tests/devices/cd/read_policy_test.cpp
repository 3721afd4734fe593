// SPDX-License-Identifier: GPL-3.0-or-later
// The reader's read-error policy, as its table, and the block reader following it.
#include "platform/media/cd/read_policy.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace cd;

TEST(ReadPolicy, FollowsItsTable) {
    const ReadPolicy policy{2, 10};
    struct Row {
        ReadAttempt attempt;
        ReadStep step;
    };
    const std::vector<Row> table{
        {{true, false, 15, 0, 0}, ReadStep::Deliver},
        {{true, false, 1, 0, 9}, ReadStep::Deliver},
        {{false, true, 15, 1, 0}, ReadStep::GiveUp}, // the disc is gone
        {{false, false, 15, 1, 0}, ReadStep::Retry},
        {{false, false, 15, 2, 0}, ReadStep::Retry},
        {{false, false, 15, 3, 0}, ReadStep::ReadSingly},
        {{false, false, 1, 2, 0}, ReadStep::Retry},
        {{false, false, 1, 3, 0}, ReadStep::Silence},
        {{false, false, 1, 3, 9}, ReadStep::Silence},
        {{false, false, 1, 3, 10}, ReadStep::GiveUp}, // too long a scratch
    };
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(nextReadStep(policy, table[i].attempt), table[i].step) << "row " << i;
    }
}

namespace {

// A source whose sectors fail a given number of times (-1: always); sector lba reads as bytes
// of value lba & 0xFF.
class FlakySource : public DiscSource {
public:
    std::map<std::int32_t, int> failures;
    bool present = true;
    int reads = 0;

    bool isImage() const override { return true; }
    MediumStatus status() override {
        return present ? MediumStatus::Present : MediumStatus::Absent;
    }
    bool mediumChanged() override { return false; }
    CdToc readToc() override { return {}; }
    bool readAudio(std::int32_t lba, std::int32_t count, std::uint8_t* out) override {
        ++reads;
        for (std::int32_t i = 0; i < count; ++i) {
            auto it = failures.find(lba + i);
            if (it != failures.end() && it->second != 0) {
                it->second -= it->second > 0 ? 1 : 0;
                return false;
            }
        }
        for (std::int32_t i = 0; i < count; ++i) {
            std::fill_n(out + std::size_t(i) * kBytesPerSector, kBytesPerSector,
                        static_cast<std::uint8_t>(lba + i));
        }
        return present;
    }
    void eject() override {}
    void closeTray() override {}
};

} // namespace

TEST(BlockReader, RetriesAPassingFault) {
    FlakySource source;
    source.failures[12] = 2;
    BlockReader reader(source, {2, 10});
    std::vector<std::uint8_t> out(4 * kBytesPerSector);
    std::int32_t delivered = 0;
    EXPECT_TRUE(reader.read(10, 4, out.data(), delivered));
    EXPECT_EQ(delivered, 4);
    EXPECT_EQ(source.reads, 3);
    EXPECT_EQ(out[2 * kBytesPerSector], 12);
    EXPECT_EQ(reader.silencedSectors(), 0);
}

TEST(BlockReader, PlaysAnUnreadableSectorAsSilenceAndReadsTheRest) {
    FlakySource source;
    source.failures[12] = -1;
    BlockReader reader(source, {2, 10});
    std::vector<std::uint8_t> out(4 * kBytesPerSector);
    std::int32_t delivered = 0;
    EXPECT_TRUE(reader.read(10, 4, out.data(), delivered));
    EXPECT_EQ(delivered, 4);
    EXPECT_EQ(out[1 * kBytesPerSector], 11);
    EXPECT_EQ(out[2 * kBytesPerSector], 0); // silence
    EXPECT_EQ(out[3 * kBytesPerSector], 13);
    EXPECT_EQ(reader.silencedSectors(), 1);
}

TEST(BlockReader, GivesUpOnALongScratchKeepingWhatWasGood) {
    FlakySource source;
    for (std::int32_t lba = 5; lba < 40; ++lba) {
        source.failures[lba] = -1;
    }
    BlockReader reader(source, {1, 3});
    std::vector<std::uint8_t> out(10 * kBytesPerSector);
    std::int32_t delivered = 0;
    EXPECT_FALSE(reader.read(0, 10, out.data(), delivered));
    EXPECT_EQ(delivered, 8); // 5 good sectors and 3 of silence, then the limit
    EXPECT_EQ(reader.silencedSectors(), 3);
}

TEST(BlockReader, GivesUpAtOnceWhenTheDiscIsGone) {
    FlakySource source;
    source.present = false;
    BlockReader reader(source);
    std::vector<std::uint8_t> out(4 * kBytesPerSector);
    std::int32_t delivered = 0;
    EXPECT_FALSE(reader.read(0, 4, out.data(), delivered));
    EXPECT_EQ(delivered, 0);
    EXPECT_EQ(source.reads, 1);
}

TEST(ScratchPolicy, FollowsItsTable) {
    const ScratchPolicy policy{}; // two retries
    struct Row {
        ScratchAttempt attempt;
        ScratchStep step;
    };
    const std::vector<Row> table{
        {{true, true, 1, 1}, ScratchStep::ProbeOn},
        {{true, false, 1, 1}, ScratchStep::ProbeFurtherOn}, // allowance spent: bigger strides
        {{false, true, 15, 1}, ScratchStep::Split},
        {{false, true, 2, 1}, ScratchStep::Split},
        {{false, true, 1, 1}, ScratchStep::Retry},
        {{false, true, 1, 2}, ScratchStep::Retry},
        {{false, true, 1, 3}, ScratchStep::Conceal},
        {{false, false, 15, 1}, ScratchStep::Conceal}, // allowance spent
        {{false, false, 1, 1}, ScratchStep::Conceal},
    };
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(nextScratchStep(policy, table[i].attempt), table[i].step) << "row " << i;
    }
}
