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

// Damage of every kind: what is played is the disc's sound where it could be read and silence
// where it could not, never noise; playing goes on past every scratch; and the drive's failed
// reads for one stretch stay within what the read-ahead (8 s) pays for, so the silence heard is
// the silence concealed. The last cases are a used disc's scratch: 40 unreadable sectors, each
// failed read taking the drive 0.8 s.
TEST(DriveReading, PlaysOnPastDamageWithinWhatTheReadAheadPaysFor) {
    using namespace std::chrono_literals;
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
        std::set<std::int32_t> noisy; // flagged in C2
        std::chrono::milliseconds failureTakes;
        std::int32_t soundLost;   // at most this many readable sectors concealed beside the damage
        std::int32_t resumeAfter; // sound again at most this many sectors past the damage
        std::chrono::milliseconds maxSpent;         // the drive's failed reads take at most this
        std::chrono::milliseconds queued = 10000ms; // sound queued ahead of the listener
    };
    const std::vector<Case> cases{
        {"a sector that reads at the third try", {}, {{100, 2}}, {}, 0ms, 0, 0, 0ms},
        {"one unreadable sector", {100}, {}, {}, 0ms, 0, 0, 0ms},
        {"a scratch of five sectors", range(100, 105), {}, {}, 0ms, 0, 0, 0ms},
        {"a scratch across two blocks", range(42, 51), {}, {}, 0ms, 0, 0, 0ms},
        {"forty unreadable sectors", range(150, 190), {}, {}, 0ms, 15, 15, 0ms},
        {"a scratch to the end of the disc", range(200, discSectors), {}, {}, 0ms, 0, 0, 0ms},
        {"a disc that cannot be read at all", range(0, discSectors), {}, {}, 0ms, 0, 0, 0ms},
        {"noise the drive flags in C2", {}, {}, {50, 51, 52, 300}, 0ms, 0, 0, 0ms},
        // 1.5 s of silence in all: the 40 sectors and at most 72 more, sound again within 1 s.
        {"forty sectors at 0.8 s a failed read", range(150, 190), {}, {}, 800ms, 72, 75, 4800ms},
        {"forty sectors, 0.8 s, across tracks", range(140, 180), {}, {}, 800ms, 72, 75, 4800ms},
        {"a long stretch at 0.8 s a failed read", range(30, 280), {}, {}, 800ms, 150, 150, 7000ms},
        // Just after Play, with little read ahead: the drive spends on the damage no more than
        // what is queued, less a second, and one read; it probes on in longer strides.
        {"forty sectors just after Play", range(150, 190), {}, {}, 800ms, 72, 150, 1600ms, 1500ms},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto state = std::make_shared<DriveState>();
        state->image = copies.path("audio.cue");
        state->unreadable = c.unreadable;
        state->flaky = c.flaky;
        state->noisy = c.noisy;
        state->failureTakes = c.failureTakes;
        auto drive = driveOnImage(state);
        drive->cushionFrom([queued = c.queued] { return queued; });
        const DiscRead read = readDisc(*drive, {});

        EXPECT_TRUE(read.complete);
        ASSERT_EQ(read.delivered, discSectors);
        const std::vector<std::int32_t> silent = sectorsNotAsOnDisc(read, audio);
        std::set<std::int32_t> damaged = c.unreadable;
        damaged.insert(c.noisy.begin(), c.noisy.end());
        std::int32_t lost = 0;
        for (std::int32_t s : silent) {
            lost += damaged.count(s) == 0 ? 1 : 0;
        }
        for (std::int32_t s : damaged) {
            EXPECT_TRUE(sectorSilent(read, s)) << "damaged sector " << s << " was played";
        }
        EXPECT_LE(lost, c.soundLost);
        if (!damaged.empty() && *damaged.rbegin() + 1 < discSectors) {
            std::int32_t resumes = *damaged.rbegin() + 1;
            while (resumes < discSectors && !sectorEquals(read, audio, resumes)) {
                ++resumes;
            }
            EXPECT_LE(resumes - (*damaged.rbegin() + 1), c.resumeAfter);
        }
        // The time the drive's failed reads took, less than the read-ahead holds.
        const auto spent = state->with([](DriveState& s) { return s.clock; }) -
                           std::chrono::steady_clock::time_point{};
        EXPECT_LE(spent, c.maxSpent);
        // At most the allowance, and the probes past it.
        EXPECT_LE(state->with([](DriveState& s) { return s.failedReads; }),
                  ScratchPolicy{}.maxFailures + 10);
    }
}
