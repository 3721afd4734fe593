// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/cd/c2_concealment.h"

#include "platform/media/cd/cd_toc.h"

namespace cd {
namespace {

// The longest run bridged by a line (1.5 ms: the bursts a drive's correction leaves); longer
// runs are muted, since a line over them would be a tone of its own.
constexpr std::int64_t kLongestBridge = 64;

std::int16_t sampleAt(const std::uint8_t* audio, std::int64_t frame, int channel) {
    const std::uint8_t* at = audio + frame * 4 + channel * 2;
    return static_cast<std::int16_t>(std::uint16_t(at[0]) | std::uint16_t(at[1]) << 8);
}

void setSample(std::uint8_t* audio, std::int64_t frame, int channel, std::int16_t value) {
    std::uint8_t* at = audio + frame * 4 + channel * 2;
    const auto bits = static_cast<std::uint16_t>(value);
    at[0] = static_cast<std::uint8_t>(bits & 0xFF);
    at[1] = static_cast<std::uint8_t>(bits >> 8);
}

bool flagged(const std::uint8_t* c2, std::int64_t frame) {
    // Four bytes of sound are four bits: the frame's nibble, in sector order.
    const std::int64_t sector = frame / kSamplesPerSector;
    const std::int64_t inSector = frame % kSamplesPerSector;
    const std::uint8_t byte = c2[sector * kC2BytesPerSector + inSector / 2];
    return (inSector % 2 == 0 ? byte >> 4 : byte & 0x0F) != 0;
}

} // namespace

std::int64_t concealFlaggedSamples(std::uint8_t* audio, const std::uint8_t* c2,
                                   std::int32_t sectors) {
    const std::int64_t frames = std::int64_t(sectors) * kSamplesPerSector;
    std::int64_t concealed = 0;
    for (std::int64_t f = 0; f < frames;) {
        if (!flagged(c2, f)) {
            ++f;
            continue;
        }
        std::int64_t end = f;
        while (end < frames && flagged(c2, end)) {
            ++end;
        }
        const bool bridge = f > 0 && end < frames && end - f <= kLongestBridge;
        for (int ch = 0; ch < 2; ++ch) {
            const std::int32_t before = bridge ? sampleAt(audio, f - 1, ch) : 0;
            const std::int32_t after = bridge ? sampleAt(audio, end, ch) : 0;
            const std::int64_t span = end - f + 1;
            for (std::int64_t i = f; i < end; ++i) {
                const std::int64_t step = i - f + 1;
                setSample(audio, i, ch,
                          static_cast<std::int16_t>(before + (after - before) * step / span));
            }
        }
        concealed += end - f;
        f = end;
    }
    return concealed;
}

} // namespace cd
