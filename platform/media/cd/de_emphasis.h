// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The de-emphasis a CD player applies to a track mastered with pre-emphasis: the 50/15 us
// shelf, which cuts the treble by up to 9.5 dB (its gain is 1 at DC and falls towards
// 15/50 far above 10 kHz).
//
// The filter is a first-order shelf at 44.1 kHz whose gain equals the analogue curve's exactly
// at DC, 7.75 kHz and 18 kHz; between them it stays within 0.08 dB of it up to 20 kHz. (A
// plain bilinear transform of the analogue filter falls about 1 dB below the curve from 10 kHz
// on, because it squeezes the whole frequency axis into the band below half the sample rate.)
// Its impulse response is positive throughout, so its output never exceeds its input's
// largest sample: the curve only cuts, and nothing clips.

#include <cstddef>
#include <cstdint>

namespace cd {

// y[n] = b0 x[n] + b1 x[n-1] - a1 y[n-1]
struct ShelfCoefficients {
    double b0;
    double b1;
    double a1;
};

// The de-emphasis shelf for CD audio (44.1 kHz), computed once. Any thread.
const ShelfCoefficients& deEmphasisShelf();

// The analogue 50/15 us curve's gain at `hz`, in dB (0 at DC, about -9.5 at 20 kHz). Any
// thread.
double analogueDeEmphasisDb(double hz);
// The gain of a shelf at `hz` for 44.1 kHz samples, in dB. Any thread.
double shelfGainDb(const ShelfCoefficients& shelf, double hz);

// The shelf run over 16-bit little-endian stereo frames, in place, each result rounded to the
// nearest sample. It keeps its state between calls, so consecutive calls filter one stream.
class DeEmphasisFilter {
public:
    // Filters `frames` frames (4 bytes each) in place.
    void run(std::uint8_t* samples, std::size_t frames);
    // Brings the state to what playing these frames would leave, without changing them: the
    // sound before the first frame to be filtered. The filter's memory fades to nothing within
    // a few dozen frames, so a sector of what came before starts it exactly as if the stream
    // had been played through.
    void warmUp(const std::uint8_t* samples, std::size_t frames);
    // Starts afresh where nothing is known of the sound before `frame` (4 bytes): as if that
    // frame had stood for ever, so the first output is the frame itself and no step is heard.
    void settleOn(const std::uint8_t* frame);

private:
    template <bool Write>
    void filter(const std::uint8_t* in, std::uint8_t* out, std::size_t frames);

    double input_[2] = {0, 0};  // x[n-1], left and right
    double output_[2] = {0, 0}; // y[n-1], unrounded
};

} // namespace cd
