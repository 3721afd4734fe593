// SPDX-License-Identifier: GPL-3.0-or-later
// The recording itself is a faithful witness: a reference client of the sound server (pacat)
// plays noise, and the recording of the sink's monitor holds it bit for bit from its first
// frame. Every other test of the tier relies on this.
#include "sound/sound_server_fixture.h"

#include <cstdlib>

namespace sound_test {
namespace {

using namespace std::chrono_literals;

TEST_F(WithSoundServer, TheSinksMonitorHearsAReferenceClientBitExact) {
    const NoiseDisc noise({60});
    TempDir dir;
    noise.writeBinary(dir.path()); // raw frames, as pacat plays them
    const std::string command = "pacat --server='" + server.address() +
                                "' --raw --format=s16le --rate=44100 --channels=2 '" +
                                (dir.path() / "noise.bin").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << "pacat (pulseaudio-utils) cannot play";
    ASSERT_TRUE(heardFrames(noise.audio.size(), 30s)) << "frames were lost";
    const std::vector<Frame> recording = recorder->frames();
    const auto sound = firstSound(recording);
    ASSERT_TRUE(sound.has_value()) << "nothing reached the sound server";
    EXPECT_EQ(differences(recording, *sound, noise.audio, 0, noise.audio.size()), "");
}

} // namespace
} // namespace sound_test
