// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sound/alsa_aux_audio.h"

#include "platform/sound/mixer_levels.h"
#include "platform/sound/output_volume.h"

#include <alsa/asoundlib.h>

#include <cmath>

namespace {

using mixer_levels::fromLevel;
using mixer_levels::toLevel;

// ALSA prints its complaints (no card, no such control) on standard error; the volume layer
// fails silently instead.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

class AlsaMixer : public SoundMixer {
public:
    ~AlsaMixer() override {
        if (handle_ != nullptr) {
            snd_mixer_close(handle_);
        }
    }

    // UI thread.
    bool get(const std::string& control, std::uint16_t& left, std::uint16_t& right) override {
        long min = 0, max = 0;
        snd_mixer_elem_t* elem = find(control, min, max);
        if (elem == nullptr) {
            return false;
        }
        long l = 0, r = 0;
        if (snd_mixer_selem_get_playback_volume(elem, SND_MIXER_SCHN_FRONT_LEFT, &l) < 0) {
            return false;
        }
        if (snd_mixer_selem_is_playback_mono(elem) ||
            snd_mixer_selem_get_playback_volume(elem, SND_MIXER_SCHN_FRONT_RIGHT, &r) < 0) {
            r = l;
        }
        left = toLevel(l, min, max);
        right = toLevel(r, min, max);
        return true;
    }

    // UI thread.
    bool set(const std::string& control, std::uint16_t left, std::uint16_t right) override {
        long min = 0, max = 0;
        snd_mixer_elem_t* elem = find(control, min, max);
        if (elem == nullptr) {
            return false;
        }
        if (snd_mixer_selem_is_playback_mono(elem)) {
            return snd_mixer_selem_set_playback_volume_all(
                       elem, fromLevel((left + right) / 2, min, max)) == 0;
        }
        return snd_mixer_selem_set_playback_volume(elem, SND_MIXER_SCHN_FRONT_LEFT,
                                                   fromLevel(left, min, max)) == 0 &&
               snd_mixer_selem_set_playback_volume(elem, SND_MIXER_SCHN_FRONT_RIGHT,
                                                   fromLevel(right, min, max)) == 0;
    }

private:
    // The playback volume control of that name on the default card, with its range.
    snd_mixer_elem_t* find(const std::string& control, long& min, long& max) {
        if (!open()) {
            return nullptr;
        }
        snd_mixer_handle_events(handle_); // see changes made by other programs
        snd_mixer_selem_id_t* id = nullptr;
        snd_mixer_selem_id_alloca(&id);
        snd_mixer_selem_id_set_index(id, 0);
        snd_mixer_selem_id_set_name(id, control.c_str());
        snd_mixer_elem_t* elem = snd_mixer_find_selem(handle_, id);
        if (elem == nullptr || !snd_mixer_selem_has_playback_volume(elem) ||
            snd_mixer_selem_get_playback_volume_range(elem, &min, &max) < 0) {
            return nullptr;
        }
        return elem;
    }

    bool open() {
        if (handle_ != nullptr) {
            return true;
        }
        snd_lib_error_set_handler(quietAlsa);
        snd_mixer_t* handle = nullptr;
        if (snd_mixer_open(&handle, 0) < 0) {
            return false;
        }
        if (snd_mixer_attach(handle, "default") < 0 ||
            snd_mixer_selem_register(handle, nullptr, nullptr) < 0 || snd_mixer_load(handle) < 0) {
            snd_mixer_close(handle);
            return false;
        }
        handle_ = handle;
        return true;
    }

    snd_mixer_t* handle_ = nullptr;
};

} // namespace

const char* MixerAuxAudio::controlOf(std::int32_t device) {
    switch (device) {
    case 1:
        return "Master";
    case 2:
        return "PCM";
    case 3:
        return "CD";
    case 4:
        return "Line";
    default:
        return nullptr;
    }
}

bool MixerAuxAudio::getVolume(std::int32_t device, std::uint32_t& volume) {
    if (device == kPlayerOutputDevice) {
        volume = output_volume::get();
        return true;
    }
    const char* control = controlOf(device);
    std::uint16_t left = 0, right = 0;
    if (control == nullptr || !mixer_->get(control, left, right)) {
        return false;
    }
    volume = static_cast<std::uint32_t>(left) | static_cast<std::uint32_t>(right) << 16;
    return true;
}

bool MixerAuxAudio::setVolume(std::int32_t device, std::uint32_t volume) {
    if (device == kPlayerOutputDevice) {
        output_volume::set(volume);
        return true;
    }
    const char* control = controlOf(device);
    return control != nullptr && mixer_->set(control, static_cast<std::uint16_t>(volume & 0xFFFF),
                                             static_cast<std::uint16_t>(volume >> 16));
}

std::shared_ptr<SoundMixer> makeAlsaMixer() {
    return std::make_shared<AlsaMixer>();
}

std::shared_ptr<AuxAudio> makeSystemAuxAudio() {
    return std::make_shared<MixerAuxAudio>(makeAlsaMixer());
}
