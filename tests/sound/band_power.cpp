// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/band_power.h"

#include <cmath>
#include <complex>
#include <numbers>

namespace sound_test {
namespace {

constexpr std::size_t kSize = 4096;
constexpr double kBinHz = 44100.0 / kSize;

// An iterative radix-2 transform, in place.
void transform(std::vector<std::complex<double>>& x) {
    const std::size_t n = x.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; (j & bit) != 0; bit >>= 1) {
            j ^= bit;
        }
        j ^= bit;
        if (i < j) {
            std::swap(x[i], x[j]);
        }
    }
    for (std::size_t length = 2; length <= n; length <<= 1) {
        const std::complex<double> step = std::polar(1.0, -2 * std::numbers::pi / double(length));
        for (std::size_t i = 0; i < n; i += length) {
            std::complex<double> w = 1;
            for (std::size_t k = 0; k < length / 2; ++k) {
                const std::complex<double> a = x[i + k];
                const std::complex<double> b = x[i + k + length / 2] * w;
                x[i + k] = a + b;
                x[i + k + length / 2] = a - b;
                w *= step;
            }
        }
    }
}

} // namespace

Spectrum::Spectrum(const std::vector<double>& samples) : power_(kSize / 2 + 1, 0.0) {
    const std::size_t frames = samples.size() / 2;
    std::vector<std::complex<double>> block(kSize);
    for (std::size_t channel = 0; channel < 2; ++channel) {
        for (std::size_t start = 0; start + kSize <= frames; start += kSize / 2) {
            for (std::size_t i = 0; i < kSize; ++i) {
                const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / kSize);
                block[i] = samples[(start + i) * 2 + channel] * hann;
            }
            transform(block);
            for (std::size_t k = 0; k < power_.size(); ++k) {
                power_[k] += std::norm(block[k]);
            }
        }
    }
}

double Spectrum::bandPowerDb(double low, double high) const {
    double sum = 0;
    for (std::size_t k = 0; k < power_.size(); ++k) {
        const double hz = double(k) * kBinHz;
        if (hz >= low && hz < high) {
            sum += power_[k];
        }
    }
    return 10 * std::log10(sum);
}

double Spectrum::weightedMeanDb(double low, double high,
                                const std::function<double(double)>& curveDb) const {
    double weighted = 0, sum = 0;
    for (std::size_t k = 0; k < power_.size(); ++k) {
        const double hz = double(k) * kBinHz;
        if (hz >= low && hz < high) {
            weighted += power_[k] * std::pow(10.0, curveDb(hz) / 10);
            sum += power_[k];
        }
    }
    return 10 * std::log10(weighted / sum);
}

} // namespace sound_test
