// SPDX-License-Identifier: GPL-3.0-or-later
// Volume by device number: four mixer controls and the player's own output.
#include "platform/sound/alsa_aux_audio.h"
#include "platform/sound/mixer_levels.h"
#include "platform/sound/output_volume.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace {

class FakeMixer : public SoundMixer {
public:
    std::map<std::string, std::pair<std::uint16_t, std::uint16_t>> controls;
    bool get(const std::string& control, std::uint16_t& left, std::uint16_t& right) override {
        auto it = controls.find(control);
        if (it == controls.end()) {
            return false;
        }
        std::tie(left, right) = it->second;
        return true;
    }
    bool set(const std::string& control, std::uint16_t left, std::uint16_t right) override {
        auto it = controls.find(control);
        if (it == controls.end()) {
            return false;
        }
        it->second = {left, right};
        return true;
    }
};

} // namespace

TEST(MixerAuxAudio, MapsDevicesOneToFourOntoTheCardsControls) {
    auto mixer = std::make_shared<FakeMixer>();
    mixer->controls = {{"Master", {1, 2}}, {"PCM", {3, 4}}, {"CD", {5, 6}}, {"Line", {7, 8}}};
    MixerAuxAudio aux(mixer);
    for (std::int32_t device = 1; device <= 4; ++device) {
        std::uint32_t volume = 0;
        ASSERT_TRUE(aux.getVolume(device, volume)) << device;
        // Left in the low 16 bits, right in the high.
        EXPECT_EQ(volume, std::uint32_t(2 * device - 1) | std::uint32_t(2 * device) << 16);
    }
    EXPECT_TRUE(aux.setVolume(3, 0xFFFF0000u)); // left silent, right full
    EXPECT_EQ(mixer->controls["CD"], std::make_pair(std::uint16_t(0), std::uint16_t(0xFFFF)));
    EXPECT_TRUE(aux.setVolume(1, 1234u * 65537u));
    EXPECT_EQ(mixer->controls["Master"], std::make_pair(std::uint16_t(1234), std::uint16_t(1234)));
}

TEST(MixerAuxAudio, FailsSilentlyWithoutSuchAControl) {
    auto mixer = std::make_shared<FakeMixer>();
    mixer->controls = {{"Master", {1, 2}}};
    MixerAuxAudio aux(mixer);
    for (std::int32_t device : {2, 3, 4, 0, 6, -1, 1000}) {
        std::uint32_t volume = 77;
        EXPECT_FALSE(aux.getVolume(device, volume)) << device;
        EXPECT_EQ(volume, 77u); // untouched
        EXPECT_FALSE(aux.setVolume(device, 5)) << device;
    }
}

TEST(MixerAuxAudio, DeviceFiveIsThePlayersOwnOutput) {
    MixerAuxAudio aux(std::make_shared<FakeMixer>());
    const std::uint32_t before = output_volume::get();
    std::uint32_t heard = 0;
    const int token = output_volume::addListener([&](std::uint32_t v) { heard = v; });
    EXPECT_TRUE(aux.setVolume(kPlayerOutputDevice, 0x40008000u));
    std::uint32_t volume = 0;
    EXPECT_TRUE(aux.getVolume(kPlayerOutputDevice, volume));
    EXPECT_EQ(volume, 0x40008000u);
    EXPECT_EQ(heard, 0x40008000u); // the pipelines follow it
    output_volume::removeListener(token);
    output_volume::set(before);
}

TEST(MixerLevels, ControlRangesMapOntoTheWholeLevelRangeAndBack) {
    const struct {
        long value, min, max;
        std::uint16_t level;
    } toLevels[] = {
        {0, 0, 31, 0},         {31, 0, 31, 65535}, {16, 0, 31, 33825},
        {-50, -100, 0, 32768}, {-100, -100, 0, 0}, {0, -100, 0, 65535},
        {128, 0, 255, 32896},  {5, 5, 5, 0},   // a control without a range is silent
        {40, 0, 31, 65535},    {-3, 0, 31, 0}, // a value off its range is taken to its end
    };
    for (const auto& c : toLevels) {
        EXPECT_EQ(mixer_levels::toLevel(c.value, c.min, c.max), c.level)
            << c.value << " in " << c.min << ".." << c.max;
    }
    const struct {
        unsigned level;
        long min, max, value;
    } fromLevels[] = {
        {0, 0, 31, 0},      {65535, 0, 31, 31},   {32768, 0, 31, 16}, {32767, -100, 0, -50},
        {0, -100, 0, -100}, {65535, 0, 255, 255}, {70000, 0, 31, 31}, // beyond full is full
    };
    for (const auto& c : fromLevels) {
        EXPECT_EQ(mixer_levels::fromLevel(c.level, c.min, c.max), c.value)
            << c.level << " in " << c.min << ".." << c.max;
    }
    // Every step of a control survives the way to a level and back.
    for (const auto& [min, max] : {std::pair{0L, 31L}, {-100L, 0L}, {0L, 255L}, {0L, 87L}}) {
        for (long value = min; value <= max; ++value) {
            EXPECT_EQ(mixer_levels::fromLevel(mixer_levels::toLevel(value, min, max), min, max),
                      value);
        }
    }
}
