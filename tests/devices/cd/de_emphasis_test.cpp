// SPDX-License-Identifier: GPL-3.0-or-later
// The de-emphasis of tracks mastered with pre-emphasis: the shelf's gain against the 50/15 us
// curve, its output against its input's range, and which sectors of a feed it filters, with
// what state, at track boundaries, seeks and the sub-channel's flag.
#include "platform/media/cd/de_emphasis.h"
#include "platform/media/cd/feed_de_emphasis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iostream>
#include <map>
#include <random>
#include <vector>

namespace {

using cd::kBytesPerSector;
using cd::kSamplesPerSector;

TEST(DeEmphasisShelf, FollowsTheAnalogueCurveWithinATenthOfADecibelFrom20HzTo20kHz) {
    const cd::ShelfCoefficients& shelf = cd::deEmphasisShelf();
    double worst = 0;
    for (double hz = 20; hz <= 20000; hz *= 1.01) {
        const double error = cd::shelfGainDb(shelf, hz) - cd::analogueDeEmphasisDb(hz);
        EXPECT_LT(std::abs(error), 0.1) << hz << " Hz";
        worst = std::max(worst, std::abs(error));
    }
    EXPECT_NEAR(cd::analogueDeEmphasisDb(20000), -9.49, 0.01); // the curve itself
    EXPECT_NEAR(cd::shelfGainDb(shelf, 0), 0.0, 1e-9);         // DC passes unchanged
    std::cout << "[ figures  ] largest error " << worst << " dB; at 1/5/10/16/19 kHz:";
    for (const double hz : {1000.0, 5000.0, 10000.0, 16000.0, 19000.0}) {
        std::cout << " " << cd::shelfGainDb(shelf, hz) - cd::analogueDeEmphasisDb(hz);
    }
    std::cout << " dB\n";
}

std::vector<std::uint8_t> noiseSectors(std::int32_t sectors, std::uint32_t seed, int amplitude) {
    std::vector<std::uint8_t> bytes(std::size_t(sectors) * kBytesPerSector);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> sample(-amplitude - 1, amplitude);
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto s = static_cast<std::uint16_t>(sample(random));
        bytes[i] = static_cast<std::uint8_t>(s & 0xFF);
        bytes[i + 1] = static_cast<std::uint8_t>(s >> 8);
    }
    return bytes;
}

std::int16_t sampleAt(const std::vector<std::uint8_t>& bytes, std::size_t i) {
    return static_cast<std::int16_t>(
        static_cast<std::uint16_t>(bytes[2 * i] | (static_cast<unsigned>(bytes[2 * i + 1]) << 8)));
}

TEST(DeEmphasisFilter, NeverLeavesTheRangeOfItsInput) {
    // The impulse response is positive: the output is a weighted mean of inputs whose weights sum
    // to the gain at DC, 1. So full-scale noise stays inside the range it came in.
    cd::DeEmphasisFilter impulse;
    std::vector<std::uint8_t> one(4 * 64, 0);
    one[1] = 0x40; // 16384 on the left
    impulse.run(one.data(), 64);
    for (std::size_t i = 0; i < 64; ++i) {
        EXPECT_GE(sampleAt(one, 2 * i), 0) << "frame " << i;
    }
    std::vector<std::uint8_t> loud = noiseSectors(20, 7, 32767);
    const std::vector<std::uint8_t> original = loud;
    cd::DeEmphasisFilter filter;
    filter.run(loud.data(), loud.size() / 4);
    int inMax = 0, outMax = 0;
    for (std::size_t i = 0; i < loud.size() / 2; ++i) {
        inMax = std::max(inMax, std::abs(int(sampleAt(original, i))));
        outMax = std::max(outMax, std::abs(int(sampleAt(loud, i))));
    }
    EXPECT_LE(outMax, inMax);
    EXPECT_LT(outMax, 32767) << "noise is cut, not held at full scale";
}

// A disc of noise, read back as a drive or image gives its sectors; each track's Q sub-channel
// flag as the test sets it, and how often it was asked.
class NoiseSource : public cd::DiscSource {
public:
    explicit NoiseSource(std::int32_t sectors) : audio_(noiseSectors(sectors, 11, 20000)) {}
    bool isImage() const override { return true; }
    cd::MediumStatus status() override { return cd::MediumStatus::Present; }
    bool mediumChanged() override { return false; }
    cd::CdToc readToc() override { return {}; }
    bool readAudio(std::int32_t lba, std::int32_t count, std::uint8_t* out) override {
        ++reads;
        if (lba < 150 || (lba - 150 + count) * kBytesPerSector > std::int32_t(audio_.size())) {
            return false;
        }
        std::memcpy(out, audio_.data() + std::size_t(lba - 150) * kBytesPerSector,
                    std::size_t(count) * kBytesPerSector);
        return true;
    }
    bool emphasisInSubChannel(std::int32_t lba) override {
        ++subChannelAsks[lba];
        for (const std::int32_t start : subChannelFlagged) {
            if (lba >= start && lba < start + 10) {
                return true;
            }
        }
        return false;
    }
    void eject() override {}
    void closeTray() override {}

    // Plays sectors [from, to) as the reader does, in buffers of `step` sectors.
    std::vector<std::uint8_t> play(const cd::EmphasisPlan& plan, std::int32_t from, std::int32_t to,
                                   std::int32_t step = 15) {
        cd::FeedDeEmphasis emphasis(plan, from, *this);
        std::vector<std::uint8_t> heard;
        for (std::int32_t at = from; at < to; at += step) {
            const std::int32_t count = std::min(step, to - at);
            std::vector<std::uint8_t> buffer(std::size_t(count) * kBytesPerSector);
            readAudio(at, count, buffer.data());
            emphasis.run(at, count, buffer.data());
            heard.insert(heard.end(), buffer.begin(), buffer.end());
        }
        return heard;
    }
    // The disc's own sectors [from, to).
    std::vector<std::uint8_t> sectors(std::int32_t from, std::int32_t to) const {
        return {audio_.begin() + std::ptrdiff_t(from - 150) * kBytesPerSector,
                audio_.begin() + std::ptrdiff_t(to - 150) * kBytesPerSector};
    }

    std::vector<std::int32_t> subChannelFlagged; // tracks (10 sectors each) flagged there
    std::map<std::int32_t, int> subChannelAsks;
    int reads = 0;

private:
    std::vector<std::uint8_t> audio_;
};

// Three tracks of 10 sectors from sector 150: unflagged, flagged, unflagged.
cd::CdToc threeTracks(bool secondFlagged) {
    cd::CdToc toc;
    toc.tracks = {{150, true}, {160, true, secondFlagged}, {170, true}};
    toc.leadoutLba = 180;
    return toc;
}

std::vector<std::uint8_t> slice(const std::vector<std::uint8_t>& heard, std::int32_t fromSector,
                                std::int32_t toSector, std::int32_t heardFrom = 150) {
    return {heard.begin() + std::ptrdiff_t(fromSector - heardFrom) * kBytesPerSector,
            heard.begin() + std::ptrdiff_t(toSector - heardFrom) * kBytesPerSector};
}

TEST(FeedDeEmphasis, FiltersExactlyTheFlaggedTrackAndLeavesEveryOtherSampleAsItIs) {
    NoiseSource disc(30);
    // Buffers that end inside the flagged track and that cross both boundaries.
    for (const std::int32_t step : {1, 7, 15, 30}) {
        SCOPED_TRACE(step);
        const std::vector<std::uint8_t> heard =
            disc.play(cd::planDeEmphasis(threeTracks(true), true), 150, 180, step);
        EXPECT_EQ(slice(heard, 150, 160), disc.sectors(150, 160));
        EXPECT_EQ(slice(heard, 170, 180), disc.sectors(170, 180)) << "bit-exact after it";
        const std::vector<std::uint8_t> flagged = slice(heard, 160, 170);
        const std::vector<std::uint8_t> original = disc.sectors(160, 170);
        std::size_t changed = 0;
        for (std::size_t i = 0; i < flagged.size() / 2; ++i) {
            changed += sampleAt(flagged, i) != sampleAt(original, i) ? 1 : 0;
        }
        EXPECT_GT(changed, flagged.size() / 2 * 9 / 10) << "the flagged track is filtered";
        EXPECT_NE(sampleAt(flagged, 0), sampleAt(original, 0)) << "from its first sample on";
    }
    // Turned off, or not flagged: all of it as the disc holds it, and nothing read twice.
    for (const cd::EmphasisPlan& plan : {cd::planDeEmphasis(threeTracks(true), false),
                                         cd::planDeEmphasis(threeTracks(false), true)}) {
        disc.reads = 0;
        EXPECT_EQ(disc.play(plan, 150, 180), disc.sectors(150, 180));
        EXPECT_EQ(disc.reads, 2);
    }
}

TEST(FeedDeEmphasis, AFeedStartedAnywhereInAFlaggedTrackSoundsAsIfPlayedThrough) {
    NoiseSource disc(30);
    const cd::EmphasisPlan plan = cd::planDeEmphasis(threeTracks(true), true);
    const std::vector<std::uint8_t> through = disc.play(plan, 150, 180);
    // A seek or a resumed pause into the track, onto its first sector, and past its end.
    for (const std::int32_t from : {163, 160, 169, 170}) {
        SCOPED_TRACE(from);
        EXPECT_EQ(disc.play(plan, from, 180), slice(through, from, 180));
    }
    // The first track of a disc flagged: nothing before it to start from, and no step either.
    cd::CdToc first = threeTracks(false);
    first.tracks[0].preEmphasis = true;
    const std::vector<std::uint8_t> opening = disc.play(cd::planDeEmphasis(first, true), 150, 160);
    const std::vector<std::uint8_t> original = disc.sectors(150, 160);
    EXPECT_EQ(sampleAt(opening, 0), sampleAt(original, 0));
    EXPECT_EQ(sampleAt(opening, 1), sampleAt(original, 1));
}

TEST(FeedDeEmphasis, ATrackFlaggedOnlyInItsSubChannelIsFilteredAndItsSubChannelReadOncePerFeed) {
    NoiseSource disc(30);
    disc.subChannelFlagged = {160};
    const cd::EmphasisPlan plan = cd::planDeEmphasis(threeTracks(false), true);
    const std::vector<std::uint8_t> heard = disc.play(plan, 150, 180, 4);
    NoiseSource tocFlagged(30);
    EXPECT_EQ(heard, tocFlagged.play(cd::planDeEmphasis(threeTracks(true), true), 150, 180, 4));
    EXPECT_EQ(disc.subChannelAsks, (std::map<std::int32_t, int>{{150, 1}, {160, 1}, {170, 1}}))
        << "at the first sector of each track played";
    // Turned off, nothing is asked.
    disc.subChannelAsks.clear();
    disc.play(cd::planDeEmphasis(threeTracks(false), false), 150, 180);
    EXPECT_TRUE(disc.subChannelAsks.empty());
}

TEST(FeedDeEmphasis, TheFlagOfADataTrackMeansNothing) {
    cd::CdToc toc;
    toc.tracks = {{150, true, true}, {160, false, true}};
    toc.leadoutLba = 170;
    EXPECT_EQ(cd::planDeEmphasis(toc, true).tracks,
              (std::vector<cd::EmphasisTrack>{{150, 160, true}}));
    EXPECT_TRUE(cd::planDeEmphasis(toc, false).tracks.empty());
}

} // namespace
