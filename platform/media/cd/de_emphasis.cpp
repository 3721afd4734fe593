// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/cd/de_emphasis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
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

int roundToSample(double y) {
    return static_cast<int>(std::clamp(std::nearbyint(y), -32768.0, 32767.0));
}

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

template <bool Write>
void DeEmphasisFilter::filter(const std::uint8_t* in, std::uint8_t* out, std::size_t frames) {
    const ShelfCoefficients& k = deEmphasisShelf();
    double x1[2] = {input_[0], input_[1]};
    double y1[2] = {output_[0], output_[1]};
    for (std::size_t f = 0; f < frames; ++f) {
        for (std::size_t c = 0; c < 2; ++c) {
            const std::uint8_t* at = in + f * 4 + c * 2;
            const auto x = static_cast<double>(static_cast<std::int16_t>(
                static_cast<std::uint16_t>(at[0] | (static_cast<unsigned>(at[1]) << 8))));
            const double y = k.b0 * x + k.b1 * x1[c] - k.a1 * y1[c];
            x1[c] = x;
            y1[c] = y;
            if constexpr (Write) {
                const auto sample = static_cast<std::uint16_t>(roundToSample(y));
                out[f * 4 + c * 2] = static_cast<std::uint8_t>(sample & 0xFF);
                out[f * 4 + c * 2 + 1] = static_cast<std::uint8_t>(sample >> 8);
            }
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
        const auto x = static_cast<std::int16_t>(static_cast<std::uint16_t>(
            frame[c * 2] | (static_cast<unsigned>(frame[c * 2 + 1]) << 8)));
        // The gain at DC is 1: a constant input leaves input and output equal.
        input_[c] = x;
        output_[c] = x;
    }
}

} // namespace cd
