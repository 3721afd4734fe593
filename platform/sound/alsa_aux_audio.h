// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Volume by device number on Linux: 1 to 4 are the default sound card's "Master", "PCM", "CD"
// and "Line" mixer controls, 5 the player's own output volume. A number without such a control
// fails silently (false).

#include "platform/sound/aux_audio.h"

#include <cstdint>
#include <memory>
#include <string>

// A sound card's mixer, by control name; channel levels 0 to 65535. The seam where tests put a
// fake mixer.
class SoundMixer {
public:
    virtual ~SoundMixer() = default;
    // False when the card has no playback volume control of that name.
    virtual bool get(const std::string& control, std::uint16_t& left, std::uint16_t& right) = 0;
    virtual bool set(const std::string& control, std::uint16_t left, std::uint16_t right) = 0;
};

// The default card's ALSA mixer, opened at first use (none on a machine without sound).
std::shared_ptr<SoundMixer> makeAlsaMixer();

class MixerAuxAudio : public AuxAudio {
public:
    explicit MixerAuxAudio(std::shared_ptr<SoundMixer> mixer) : mixer_(std::move(mixer)) {}
    // UI thread.
    bool getVolume(std::int32_t device, std::uint32_t& volume) override;
    bool setVolume(std::int32_t device, std::uint32_t volume) override;

    // The mixer control of a device number, or nullptr (5 and unknown numbers).
    static const char* controlOf(std::int32_t device);

private:
    std::shared_ptr<SoundMixer> mixer_;
};

// The volume sources of the running program (over the ALSA mixer). UI thread.
std::shared_ptr<AuxAudio> makeSystemAuxAudio();
