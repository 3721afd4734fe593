// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/cd/de_emphasis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <numbers>
#include <utility>

namespace cd {
namespace {

constexpr double kSampleRate = 44100.0;
constexpr double kPoleSeconds = 50e-6; // the curve's time constants
constexpr double kZeroSeconds = 15e-6;
// Where the shelf's gain equals the curve's. Chosen so that the largest error from 20 Hz to
// 20 kHz is smallest (0.076 dB); the error changes sign at each point.
constexpr std::array<double, 3> kMatchedHz = {0.0, 7750.0, 18000.0};

// The analogue curve's power gain |H(2 pi f)|^2.
double analoguePower(double hz) {
    const double w = 2 * std::numbers::pi * hz;
    return (1 + w * w * kZeroSeconds * kZeroSeconds) / (1 + w * w * kPoleSeconds * kPoleSeconds);
}

// Solves a 3x3 system by elimination with partial pivoting (it is well conditioned here).
std::array<double, 3> solve(std::array<std::array<double, 4>, 3> m) {
    for (std::size_t c = 0; c < 3; ++c) {
        std::size_t pivot = c;
        for (std::size_t r = c + 1; r < 3; ++r) {
            if (std::abs(m[r][c]) > std::abs(m[pivot][c])) {
                pivot = r;
            }
        }
        std::swap(m[c], m[pivot]);
        for (std::size_t r = 0; r < 3; ++r) {
            if (r != c) {
                const double k = m[r][c] / m[c][c];
                for (std::size_t j = c; j < 4; ++j) {
                    m[r][j] -= k * m[c][j];
                }
            }
        }
    }
    return {m[0][3] / m[0][0], m[1][3] / m[1][1], m[2][3] / m[2][2]};
}

// A first-order filter's power gain is a ratio of two lines in u = cos(w):
//   |H|^2 = (b0^2 + b1^2 + 2 b0 b1 u) / (1 + a1^2 + 2 a1 u) = (n0 + n1 u) / (d0 + d1 u).
// Asking it to equal the curve's power G at three frequencies gives three equations
// n0 + n1 u - G d1 u = G d0, linear in n0, n1 and d1 once d0 is 1. The minimum-phase shelf
// with that power gain is then read back from the two lines.
ShelfCoefficients design() {
    std::array<std::array<double, 4>, 3> rows{};
    for (std::size_t i = 0; i < 3; ++i) {
        const double u = std::cos(2 * std::numbers::pi * kMatchedHz[i] / kSampleRate);
        const double g = analoguePower(kMatchedHz[i]);
        rows[i] = {1.0, u, -g * u, g};
    }
    const auto [n0, n1, d1] = solve(rows);
    // d1 / d0 = 2 a1 / (1 + a1^2), with the pole inside the unit circle.
    const double r = d1;
    const double a1 = (1 - std::sqrt(1 - r * r)) / r;
    const double scale = 1 + a1 * a1;                       // makes d0 equal 1 + a1^2
    const double sum = std::sqrt(scale * (n0 + n1));        // b0 + b1 = |H| at DC (times 1 + a1)
    const double difference = std::sqrt(scale * (n0 - n1)); // b0 - b1 at half the sample rate
    return {(sum + difference) / 2, (sum - difference) / 2, a1};
}

// A 16-bit little-endian sample.
inline double sampleAt(const std::uint8_t* at) {
    return static_cast<std::int16_t>(
        static_cast<std::uint16_t>(at[0] | (static_cast<unsigned>(at[1]) << 8)));
}

// Both channels at once, as a pair of doubles (one vector register where the processor has
// them). Where it has SSE2 (every x86-64), a frame is read, and rounded and written back, in a
// few instructions; elsewhere sample by sample.
using Pair = double __attribute__((vector_size(16)));

#if defined(__SSE2__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
inline Pair framePair(const std::uint8_t* frame) {
    std::int32_t both;
    std::memcpy(&both, frame, 4);
    const __m128i words = _mm_cvtsi32_si128(both);
    const __m128i widened = _mm_srai_epi32(_mm_unpacklo_epi16(words, words), 16);
    return reinterpret_cast<Pair>(_mm_cvtepi32_pd(widened));
}

// Rounded to the nearest samples (ties to even) and held to 16 bits by the processor's
// saturating pack.
[[gnu::always_inline]] inline void putFrame(std::uint8_t* frame, Pair y) {
    const __m128i rounded = _mm_cvtpd_epi32(reinterpret_cast<__m128d>(y));
    const std::int32_t both = _mm_cvtsi128_si32(_mm_packs_epi32(rounded, rounded));
    std::memcpy(frame, &both, 4);
}
#else
// Writes y rounded to the nearest sample (halves upwards). Made positive first, so that
// truncation rounds down: a call of the library's rounding, or a branch on the sign of noise,
// for each sample would cost as much as the filter.
inline void putSample(std::uint8_t* at, double y) {
    const double held = std::clamp(y, -32768.0, 32767.0);
    const auto sample = static_cast<std::uint16_t>(static_cast<int>(held + 32768.5) - 32768);
    at[0] = static_cast<std::uint8_t>(sample & 0xFF);
    at[1] = static_cast<std::uint8_t>(sample >> 8);
}

inline Pair framePair(const std::uint8_t* frame) {
    return Pair{sampleAt(frame), sampleAt(frame + 2)};
}

[[gnu::always_inline]] inline void putFrame(std::uint8_t* frame, Pair y) {
    putSample(frame, y[0]);
    putSample(frame + 2, y[1]);
}
#endif

} // namespace

const ShelfCoefficients& deEmphasisShelf() {
    static const ShelfCoefficients shelf = design();
    return shelf;
}

double analogueDeEmphasisDb(double hz) {
    return 10 * std::log10(analoguePower(hz));
}

double shelfGainDb(const ShelfCoefficients& shelf, double hz) {
    const std::complex<double> z1 = std::polar(1.0, -2 * std::numbers::pi * hz / kSampleRate);
    return 20 * std::log10(std::abs((shelf.b0 + shelf.b1 * z1) / (1.0 + shelf.a1 * z1)));
}

// The recurrence y[n] = v[n] - a1 y[n-1], with v[n] = b0 x[n] + b1 x[n-1], four frames at a
// time: each of the four outputs is written in terms of the output before the block, so only
// one step in four waits for the one before it (the filter would otherwise be bound by the
// latency of that chain).
template <bool Write>
void DeEmphasisFilter::filter(const std::uint8_t* in, std::uint8_t* out, std::size_t frames) {
    // Copied, so that the compiler need not read them again after each store of a sample.
    const ShelfCoefficients k = deEmphasisShelf();
    const double p1 = -k.a1, p2 = p1 * p1, p3 = p2 * p1, p4 = p3 * p1;
    Pair x1 = {input_[0], input_[1]};
    Pair y1 = {output_[0], output_[1]};
    std::size_t f = 0;
    for (; f + 4 <= frames; f += 4) {
        const Pair x0 = framePair(in + f * 4), xa = framePair(in + f * 4 + 4),
                   xb = framePair(in + f * 4 + 8), xc = framePair(in + f * 4 + 12);
        const Pair v0 = k.b0 * x0 + k.b1 * x1;
        const Pair v1 = k.b0 * xa + k.b1 * x0;
        const Pair v2 = k.b0 * xb + k.b1 * xa;
        const Pair v3 = k.b0 * xc + k.b1 * xb;
        const Pair y0 = v0 + p1 * y1;
        const Pair ya = v1 + p1 * v0 + p2 * y1;
        const Pair yb = v2 + p1 * v1 + p2 * v0 + p3 * y1;
        const Pair yc = v3 + p1 * v2 + p2 * v1 + p3 * v0 + p4 * y1;
        if constexpr (Write) {
            putFrame(out + f * 4, y0);
            putFrame(out + f * 4 + 4, ya);
            putFrame(out + f * 4 + 8, yb);
            putFrame(out + f * 4 + 12, yc);
        }
        x1 = xc;
        y1 = yc;
    }
    for (; f < frames; ++f) {
        const Pair x = framePair(in + f * 4);
        y1 = k.b0 * x + k.b1 * x1 + p1 * y1;
        x1 = x;
        if constexpr (Write) {
            putFrame(out + f * 4, y1);
        }
    }
    input_[0] = x1[0];
    input_[1] = x1[1];
    output_[0] = y1[0];
    output_[1] = y1[1];
}

void DeEmphasisFilter::run(std::uint8_t* samples, std::size_t frames) {
    filter<true>(samples, samples, frames);
}

void DeEmphasisFilter::warmUp(const std::uint8_t* samples, std::size_t frames) {
    filter<false>(samples, nullptr, frames);
}

void DeEmphasisFilter::settleOn(const std::uint8_t* frame) {
    for (std::size_t c = 0; c < 2; ++c) {
        // The gain at DC is 1: a constant input leaves input and output equal.
        input_[c] = output_[c] = sampleAt(frame + c * 2);
    }
}

} // namespace cd
