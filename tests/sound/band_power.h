// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The power spectrum of a recording at 44.1 kHz, for gains measured band by band: the mean of
// Hann-windowed transforms of 4096 frames, overlapping by half, over both channels.

#include <functional>
#include <vector>

namespace sound_test {

class Spectrum {
public:
    // Interleaved stereo samples.
    explicit Spectrum(const std::vector<double>& samples);
    // The power between `low` and `high` Hz, in dB.
    double bandPowerDb(double low, double high) const;
    // A curve's gain (dB at a frequency) averaged over the band with this spectrum's power as
    // the weight: the gain a filter on that curve gives this sound in the band.
    double weightedMeanDb(double low, double high,
                          const std::function<double(double)>& curveDb) const;

private:
    std::vector<double> power_; // per bin of 44100 / 4096 Hz
};

} // namespace sound_test
