// SPDX-License-Identifier: GPL-3.0-or-later
// The volume sources through a real sound server. Source 5, the player's own output: the
// slider's value maps to a documented gain (output_volume::gainOf), and the recorded samples are
// the disc's samples times that gain, within one step of rounding. Sources 1 to 4, the system
// mixer: through ALSA's pulse plugin the server's volume is the "Master" control, so source 1
// moves the level the server reports; the plugin has no "PCM", "CD" or "Line" control, so
// sources 2 to 4 fail silently as on a card without them.
#include "platform/media/cd/cd_device.h"
#include "platform/sound/alsa_aux_audio.h"
#include "platform/sound/output_volume.h"
#include "sound/sound_server_fixture.h"

#include <alsa/asoundlib.h>

#include <cmath>
#include <iostream>

namespace sound_test {
namespace {

using namespace std::chrono_literals;

std::int16_t left(Frame f) {
    return static_cast<std::int16_t>(f & 0xFFFF);
}
std::int16_t right(Frame f) {
    return static_cast<std::int16_t>(f >> 16);
}

// The largest difference, in steps of the 16-bit samples, between the recording from `at` and
// the expected frames times `gain`.
double largestError(const std::vector<Frame>& recording, std::size_t at,
                    const std::vector<Frame>& expected, double gain) {
    double largest = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Frame heard = at + i < recording.size() ? recording[at + i] : 0;
        const double error = std::max(std::abs(left(heard) - left(expected[i]) * gain),
                                      std::abs(right(heard) - right(expected[i]) * gain));
        largest = std::max(largest, error);
    }
    return largest;
}

class VolumeThroughSoundServer : public WithSoundServer {
protected:
    void TearDown() override { output_volume::set(0xFFFFFFFFu); }
};

TEST_F(VolumeThroughSoundServer, ThePlayersOwnVolumeScalesTheSamplesByItsDocumentedGain) {
    const NoiseDisc disc({20});
    TempDir dir;
    auto device = openCdDevice(disc.writeBinary(dir.path()).string());
    const std::int32_t start = device->trackPosition(1);
    double worst = 0;
    for (const std::uint32_t level : {65535u, 52428u, 32768u, 16384u, 6554u, 655u, 0u}) {
        SCOPED_TRACE(level);
        output_volume::set(level | level << 16);
        const double gain = output_volume::gainOf(level | level << 16);
        EXPECT_DOUBLE_EQ(gain, level / 65535.0) << "the documented mapping";
        startRecording();
        device->seekTo(start, false);
        device->play();
        ASSERT_TRUE(waitFor([&] { return device->mode() == DeviceMode::Stopped; }, 30s));
        ASSERT_TRUE(level == 0 ? recorded(recorder->frameCount() + kFramesPerSecond / 2, 30s)
                               : soundEnded(30s));
        const std::vector<Frame> recording = recorder->frames();
        const auto sound = firstSound(recording);
        if (level == 0) {
            EXPECT_FALSE(sound.has_value()) << "sound at volume 0";
            continue;
        }
        ASSERT_TRUE(sound.has_value()) << "nothing reached the sound server";
        // A frame scaled to silence would move the first sound: the best of a few places.
        double error = 1e9;
        for (std::size_t at = *sound >= 8 ? *sound - 8 : 0; at <= *sound + 8; ++at) {
            error = std::min(error, largestError(recording, at, disc.audio, gain));
        }
        EXPECT_LE(error, 1.0) << "the samples are not the disc's times " << gain;
        worst = std::max(worst, error);
    }
    std::cout << "[ figures  ] largest gain error: " << worst << " sample steps\n";
}

TEST_F(VolumeThroughSoundServer, SourceOneIsTheServersVolumeThroughTheMixerAndTwoToFourHaveNone) {
    // ALSA decides whether its default mixer is the pulse plugin when it reads its configuration,
    // by looking for a running server; an earlier test of this process may have read it while
    // no server ran.
    snd_config_update_free_global();
    const std::shared_ptr<AuxAudio> sources = makeSystemAuxAudio();
    // The pulse plugin's "Master" runs from 0 to the server's 100 % (65536).
    for (const std::uint16_t level : {65535, 49152, 32768, 6554, 0}) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(sources->setVolume(1, level | static_cast<std::uint32_t>(level) << 16));
        EXPECT_NEAR(server.sinkVolume(), std::lround(level * 65536.0 / 65535.0), 1)
            << "the server's volume does not follow the slider";
        std::uint32_t read = 0;
        ASSERT_TRUE(sources->getVolume(1, read));
        EXPECT_NEAR(read & 0xFFFF, level, 1);
        EXPECT_NEAR(read >> 16, level, 1);
    }
    // A change made elsewhere (the desktop's volume control) reads back through source 1.
    ASSERT_TRUE(server.setSinkVolume(16384));
    std::uint32_t read = 0;
    ASSERT_TRUE(waitFor([&] { return sources->getVolume(1, read) && (read & 0xFFFF) != 0; }, 10s));
    EXPECT_NEAR(read & 0xFFFF, 16384, 1);

    for (const std::int32_t source : {2, 3, 4}) {
        SCOPED_TRACE(source);
        std::uint32_t untouched = 7;
        EXPECT_FALSE(sources->getVolume(source, untouched));
        EXPECT_EQ(untouched, 7u);
        EXPECT_FALSE(sources->setVolume(source, 0));
        EXPECT_EQ(server.sinkVolume(), 16384) << "a source without a control moved the server";
    }
}

} // namespace
} // namespace sound_test
