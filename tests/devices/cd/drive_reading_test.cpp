// SPDX-License-Identifier: GPL-3.0-or-later
// The drive's reading without a drive: libcdio-paranoia reading a disc image through libcdio's
// image drivers, sector reads made to fail where a scratch would be, and the read-error policy
// deciding what is played.
#include "drive_on_image.h"

#include "platform/media/cd/read_policy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

using namespace cd;
using namespace cd_test;

namespace {

// What the reader gets from a disc read from its first audio sector to its end in the reader's
// blocks, until the policy gives up.
struct DiscRead {
    bool complete = false;
    std::int32_t delivered = 0; // sectors good to play, from the start
    std::vector<std::uint8_t> sound;
    std::int32_t silenced = 0;
};

DiscRead readDisc(DiscSource& drive, ReadPolicy policy) {
    constexpr std::int32_t kBlock = 15; // the reader's block
    const CdToc toc = drive.readToc();
    BlockReader reader(drive, policy);
    DiscRead result;
    const std::int32_t first = toc.trackLba(1);
    result.sound.resize(std::size_t(toc.leadoutLba - first) * kBytesPerSector);
    result.complete = true;
    for (std::int32_t lba = first; lba < toc.leadoutLba; lba += kBlock) {
        const std::int32_t count = std::min(kBlock, toc.leadoutLba - lba);
        std::int32_t delivered = 0;
        const bool more = reader.read(
            lba, count, result.sound.data() + std::size_t(lba - first) * kBytesPerSector,
            delivered);
        result.delivered += delivered;
        if (!more) {
            result.complete = false;
            break;
        }
    }
    result.sound.resize(std::size_t(result.delivered) * kBytesPerSector);
    result.silenced = reader.silencedSectors();
    return result;
}

std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool sectorEquals(const DiscRead& read, const std::string& audio, std::int32_t sector) {
    const std::size_t at = std::size_t(sector) * kBytesPerSector;
    return std::memcmp(read.sound.data() + at, audio.data() + at, kBytesPerSector) == 0;
}

bool sectorSilent(const DiscRead& read, std::int32_t sector) {
    return std::all_of(read.sound.begin() + std::ptrdiff_t(sector) * kBytesPerSector,
                       read.sound.begin() + std::ptrdiff_t(sector + 1) * kBytesPerSector,
                       [](std::uint8_t b) { return b == 0; });
}

// The sectors of the read that are not the disc's sound; every one of them must be silence.
std::vector<std::int32_t> sectorsNotAsOnDisc(const DiscRead& read, const std::string& audio) {
    std::vector<std::int32_t> off;
    for (std::int32_t s = 0; s < read.delivered; ++s) {
        if (!sectorEquals(read, audio, s)) {
            EXPECT_TRUE(sectorSilent(read, s)) << "sector " << s << " is neither sound nor silence";
            off.push_back(s);
        }
    }
    return off;
}

} // namespace

TEST(DriveReading, ReadsEveryImageKindAsTheDiscsSound) {
    const ImageCopies copies({"audio.cue", "audio.toc", "audio.bin"});
    const std::string audio = contents(copies.path("audio.bin"));
    for (const char* image : {"audio.cue", "audio.toc"}) {
        auto state = std::make_shared<DriveState>();
        state->image = imageIn(copies, image);
        auto drive = driveOnImage(state);
        const DiscRead read = readDisc(*drive, {});
        EXPECT_TRUE(read.complete) << image;
        EXPECT_EQ(read.silenced, 0) << image;
        EXPECT_TRUE(read.sound == std::vector<std::uint8_t>(audio.begin(), audio.end()))
            << image << ": the sound read is not the image's";
        EXPECT_EQ(state->with([](DriveState& s) { return s.failedReads; }), 0);
    }
}

// Scratches of every size: what is played is the disc's sound where it could be read and
// silence exactly where it could not, and a scratch longer than the policy allows ends playing
// there. The retries are bounded: paranoia's for each try, the policy's tries for each sector.
TEST(DriveReading, FollowsTheReadErrorPolicyOverScratches) {
    const ImageCopies copies({"audio.cue", "audio.bin"});
    const std::string audio = contents(copies.path("audio.bin"));
    const std::int32_t discSectors = std::int32_t(audio.size() / kBytesPerSector);
    const auto range = [](std::int32_t from, std::int32_t to) {
        std::set<std::int32_t> sectors;
        for (std::int32_t s = from; s < to; ++s) {
            sectors.insert(s);
        }
        return sectors;
    };
    struct Case {
        const char* what;
        std::set<std::int32_t> unreadable;
        std::map<std::int32_t, int> flaky;
        bool complete;
    };
    const ReadPolicy policy{2, 30}; // at most 30 silent sectors in a row
    const std::vector<Case> cases{
        {"a sector that reads at the third try", {}, {{100, 2}}, true},
        {"one unreadable sector", {100}, {}, true},
        {"a scratch under the limit", range(100, 105), {}, true},
        {"a scratch across two blocks", range(42, 51), {}, true},
        {"a scratch to the end of the disc", range(200, discSectors), {}, false},
        {"a disc that cannot be read at all", range(0, discSectors), {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto state = std::make_shared<DriveState>();
        state->image = copies.path("audio.cue");
        state->unreadable = c.unreadable;
        state->flaky = c.flaky;
        auto drive = driveOnImage(state);
        const DiscRead read = readDisc(*drive, policy);

        EXPECT_EQ(read.complete, c.complete);
        const std::int32_t expectedEnd =
            c.complete ? discSectors : *c.unreadable.begin() + policy.silenceLimit;
        EXPECT_EQ(read.delivered, expectedEnd);
        const std::vector<std::int32_t> silent = sectorsNotAsOnDisc(read, audio);
        const std::set<std::int32_t> expected(c.unreadable.begin(),
                                              c.unreadable.lower_bound(read.delivered));
        EXPECT_EQ(std::set<std::int32_t>(silent.begin(), silent.end()), expected);
        EXPECT_EQ(read.silenced, std::int32_t(expected.size()));
        const int failedReads = state->with([](DriveState& s) { return s.failedReads; });
        EXPECT_LE(failedReads, 100 * std::max<int>(1, int(expected.size())));
    }
}
