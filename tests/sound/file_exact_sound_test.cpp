// SPDX-License-Identifier: GPL-3.0-or-later
// The file device through a real sound server: a 44.1 kHz 16-bit WAV file is heard bit for bit,
// from its first frame to its last.
#include "platform/media/file/file_device.h"
#include "sound/sound_server_fixture.h"

namespace sound_test {
namespace {

using namespace std::chrono_literals;

TEST_F(WithSoundServer, AWaveFileIsHeardBitExactFromItsFirstFrame) {
    const std::vector<Frame> audio = noise(kFramesPerSecond * 3 / 2, 7);
    TempDir dir;
    writeWave(dir.path() / "noise.wav", audio);
    auto device = openFileDevice((dir.path() / "noise.wav").string());
    device->play();
    ASSERT_TRUE(waitFor([&] { return device->position() >= device->length(); }, 60s))
        << "the file does not play to its end";
    ASSERT_TRUE(heardFrames(audio.size(), 30s)) << "frames were lost";
    const std::vector<Frame> recording = recorder->frames();
    const auto sound = firstSound(recording);
    ASSERT_TRUE(sound.has_value()) << "nothing reached the sound server";
    EXPECT_EQ(differences(recording, *sound, audio, 0, audio.size()), "");
}

} // namespace
} // namespace sound_test
