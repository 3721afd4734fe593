// SPDX-License-Identifier: GPL-3.0-or-later
// A disc in the emulated drive through paranoia and the CD device to a real sound server: what
// reaches the server's sink is the disc, sample for sample.
#include "emulated_drive_fixture.h"

#include "platform/media/cd/cd_device.h"
#include "sound/sound_server_fixture.h"

#include <algorithm>
#include <cstring>
#include <iostream>

namespace drive_test {
namespace {

class DriveThroughSoundServer : public sound_test::WithSoundServer {
protected:
    void SetUp() override {
        WithSoundServer::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        drive = emulated_drive::DriveControl::create(folder.path().string(),
                                                     (imagesDir() / "audio.cue").string());
        ASSERT_TRUE(drive);
        emulated_drive_attach(folder.path().c_str());
    }

    sound_test::TempDir folder;
    std::unique_ptr<emulated_drive::DriveControl> drive;
};

// The disc of audio.cue as frames (left and right 16-bit samples, little-endian, as a Frame).
std::vector<sound_test::Frame> framesOf(const std::string& bytes) {
    std::vector<sound_test::Frame> frames(bytes.size() / 4);
    std::memcpy(frames.data(), bytes.data(), frames.size() * 4);
    return frames;
}

// audio.cue's three tones (paranoia tells a drive's byte order from the sound, which music
// and tones make plain and white noise does not).
TEST_F(DriveThroughSoundServer, ADiscPlaysBitExactFromItsFirstSoundAcrossTwoTrackBoundaries) {
    const std::vector<sound_test::Frame> disc = framesOf(readAll(imagesDir() / "audio.bin"));
    const auto discStart = std::find_if(disc.begin(), disc.end(), [](auto f) { return f != 0; });
    ASSERT_NE(discStart, disc.end());
    const std::size_t from = std::size_t(discStart - disc.begin());
    auto device = openCdDevice(drive->node());
    ASSERT_TRUE(sound_test::waitFor([&] { return device->mode() == DeviceMode::Stopped; }, 30s));
    ASSERT_EQ(device->trackCount(), 3);
    device->play();
    ASSERT_TRUE(sound_test::waitFor([&] { return device->mode() == DeviceMode::Stopped; }, 60s))
        << "the disc does not play to its end";
    ASSERT_TRUE(soundEnded(60s));
    const std::vector<sound_test::Frame> recording = recorder->frames();
    const auto first = sound_test::firstSound(recording);
    ASSERT_TRUE(first.has_value()) << "nothing reached the sound server";
    EXPECT_EQ(sound_test::differences(recording, *first, disc, from, disc.size() - from), "");
    std::cout << "[ figures  ] " << drive->opcodeCount(0xbe) << " READ CD commands, "
              << drive->counters().sectorsRead << " sectors read for "
              << disc.size() / sound_test::kFramesPerSector << " on the disc\n";
}

} // namespace
} // namespace drive_test
