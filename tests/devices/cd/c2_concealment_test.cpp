// SPDX-License-Identifier: GPL-3.0-or-later
// Samples flagged in a drive's C2 pointers: a short burst bridged by a line between its good
// neighbours, a long run muted, and nothing flagged ever left as it came.
#include "platform/media/cd/c2_concealment.h"
#include "platform/media/cd/cd_toc.h"

#include <gtest/gtest.h>

#include <vector>

using namespace cd;

namespace {

struct Sound {
    std::vector<std::uint8_t> audio;
    std::vector<std::uint8_t> c2;

    explicit Sound(std::int32_t sectors)
        : audio(std::size_t(sectors) * kBytesPerSector),
          c2(std::size_t(sectors) * kC2BytesPerSector) {
        for (std::int64_t f = 0; f < std::int64_t(sectors) * kSamplesPerSector; ++f) {
            set(f, 0, static_cast<std::int16_t>(f * 10));
            set(f, 1, static_cast<std::int16_t>(-f * 10));
        }
    }
    std::int16_t at(std::int64_t frame, int ch) const {
        const std::size_t i = std::size_t(frame * 4 + ch * 2);
        return static_cast<std::int16_t>(audio[i] | audio[i + 1] << 8);
    }
    void set(std::int64_t frame, int ch, std::int16_t v) {
        const std::size_t i = std::size_t(frame * 4 + ch * 2);
        audio[i] = static_cast<std::uint8_t>(v & 0xFF);
        audio[i + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
    }
    // Frames [from, to) of sector 0 turned to noise and flagged (one byte of each frame).
    void damage(std::int64_t from, std::int64_t to) {
        for (std::int64_t f = from; f < to; ++f) {
            set(f, 0, 32767);
            set(f, 1, -32768);
            const std::int64_t byte = f * 4 + 1;
            c2[std::size_t(byte / 8)] |= static_cast<std::uint8_t>(0x80 >> (byte % 8));
        }
    }
};

} // namespace

TEST(C2Concealment, BridgesAShortBurstAndMutesALongRun) {
    struct Case {
        const char* what;
        std::int64_t from, to;
        bool bridged;
    };
    const std::vector<Case> cases{
        {"one sample", 100, 101, true},
        {"a burst of 64", 200, 264, true},
        {"a run of 65", 200, 265, false},
        {"a run at the start", 0, 10, false},
        {"a run at the end", kSamplesPerSector - 5, kSamplesPerSector, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sound sound(1);
        const Sound clean(1);
        sound.damage(c.from, c.to);
        EXPECT_EQ(concealFlaggedSamples(sound.audio.data(), sound.c2.data(), 1), c.to - c.from);
        for (std::int64_t f = 0; f < kSamplesPerSector; ++f) {
            for (int ch = 0; ch < 2; ++ch) {
                if (f < c.from || f >= c.to) {
                    ASSERT_EQ(sound.at(f, ch), clean.at(f, ch)) << "a good sample changed";
                } else if (c.bridged) {
                    // The clean sound is a line itself, so the bridge gives it back within one.
                    EXPECT_NEAR(sound.at(f, ch), clean.at(f, ch), 1) << f;
                } else {
                    EXPECT_EQ(sound.at(f, ch), 0) << f;
                }
            }
        }
    }
}
