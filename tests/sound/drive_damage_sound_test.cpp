// SPDX-License-Identifier: GPL-3.0-or-later
// The real CD device on a drive as the kernel presents one (the emulated drive of
// tests/emulated_drive, taken over in this process), heard at a sound server: a scratch costs
// what it costs a hardware player, and after a spin-up the first sound is the first sample.
#include "emulated_drive/drive_control.h"
#include "platform/media/cd/cd_device.h"
#include "sound/sound_server_fixture.h"

#include <iostream>

extern "C" void emulated_drive_attach(const char* dir);

namespace sound_test {
namespace {

using namespace std::chrono_literals;

class DamageAndSpinUpHeard : public WithSoundServer {
protected:
    // A drive in the test's folder holding `disc`, attached to this process.
    emulated_drive::DriveControl& driveWith(const NoiseDisc& disc) {
        std::filesystem::create_directory(dir.path() / "drive");
        drive = emulated_drive::DriveControl::create((dir.path() / "drive").string(),
                                                     disc.writeBinary(dir.path()).string());
        EXPECT_NE(drive, nullptr);
        emulated_drive_attach(drive->dir().c_str());
        return *drive;
    }

    TempDir dir;
    std::unique_ptr<emulated_drive::DriveControl> drive;
};

// The silent frames of the recording between its first and last sound.
std::size_t silenceWithin(const std::vector<Frame>& recording) {
    const auto first = std::find_if(recording.begin(), recording.end(), [](Frame f) { return f; });
    const auto last = std::find_if(recording.rbegin(), recording.rend(), [](Frame f) { return f; });
    if (first == recording.end()) {
        return 0;
    }
    return static_cast<std::size_t>(std::count(first, last.base(), Frame{0}));
}

// A used disc's scratch, 40 sectors (0.53 s) the drive cannot read, each failed read taking it
// 0.8 s, twelve seconds in: at most 1.5 s of silence in all, the disc's sound again within a
// second past the damage, never noise, and the time counting on throughout.
TEST_F(DamageAndSpinUpHeard, AScratchIsASilenceOfAtMostASecondAndAHalf) {
    const NoiseDisc disc({1500});
    constexpr std::int32_t kScratch = 900, kSectors = 40;
    driveWith(disc).addDamage(kScratch, kSectors, emulated_drive::Damage::Unreadable, 800);
    auto device = openCdDevice(drive->node());
    ASSERT_TRUE(waitFor([&] { return device->mode() == DeviceMode::Stopped; }, 30s));
    device->play();
    std::int32_t last = 0;
    const auto counting = [&] {
        const std::int32_t now = device->position();
        EXPECT_GE(now, last) << "the time went back";
        last = now;
        return device->mode() == DeviceMode::Stopped;
    };
    ASSERT_TRUE(waitFor(counting, 200s)) << "the disc does not play to its end";
    ASSERT_TRUE(soundEnded(30s));
    EXPECT_EQ(device->takeFault(), "");
    EXPECT_EQ(device->takeNotice(), "") << "a short scratch is no news";

    const std::vector<Frame> recording = recorder->frames();
    const std::vector<HeardRun> runs = heardRuns(recording, disc.audio);
    const std::size_t silence = silenceWithin(recording);
    std::cout << "[ figures  ] 40 sectors at 0.8 s a failed read: " << double(silence) / 44100
              << " s of silence; heard " << describe(runs) << "\n";
    ASSERT_EQ(runs.size(), 2u) << describe(runs);
    EXPECT_EQ(runs[0].from, 0);
    const long long damageFrom = kScratch * kFramesPerSector;
    const long long damageTo = (kScratch + kSectors) * kFramesPerSector;
    EXPECT_LE(runs[0].from + static_cast<long long>(runs[0].length), damageFrom);
    EXPECT_GE(runs[1].from, damageTo);
    EXPECT_LE(runs[1].from, damageTo + kFramesPerSecond) << "sound again more than 1 s past";
    EXPECT_EQ(runs[1].from + static_cast<long long>(runs[1].length),
              static_cast<long long>(disc.audio.size()));
    EXPECT_LE(silence, std::size_t(kFramesPerSecond * 3 / 2));
}

// A stopped spindle that takes 3 s to spin up: the first sound heard is the disc's first sample,
// and it comes within a second of the drive's first sector.
TEST_F(DamageAndSpinUpHeard, AfterASpinUpTheFirstSoundIsTheFirstSample) {
    const NoiseDisc disc({300});
    driveWith(disc).setSpinUp(3000, 5000);
    auto device = openCdDevice(drive->node());
    ASSERT_TRUE(waitFor([&] { return device->mode() == DeviceMode::Stopped; }, 30s));
    const std::int32_t start = device->trackPosition(1);
    device->play(); // the sound output is made at the first play
    ASSERT_TRUE(waitFor([&] { return device->position() > start + 500; }, 60s));
    device->stop(true);
    device->seekTo(start, true);
    ASSERT_TRUE(soundEnded(30s));
    drive->stopSpindle();
    startRecording();
    const auto pressed = std::chrono::steady_clock::now();
    device->play();
    ASSERT_TRUE(waitFor([&] { return firstSound(recorder->frames()).has_value(); }, 60s));
    const double firstSoundAfter =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - pressed).count();
    std::cout << "[ figures  ] a 3 s spin-up: the first sound " << firstSoundAfter
              << " s after Play\n";
    ASSERT_TRUE(waitFor([&] { return device->mode() == DeviceMode::Stopped; }, 60s));
    ASSERT_TRUE(soundEnded(30s));
    const std::vector<HeardRun> runs = heardRuns(recorder->frames(), disc.audio);
    ASSERT_EQ(runs.size(), 1u) << describe(runs);
    EXPECT_EQ(runs[0].from, 0) << "the first sound is not the first sample";
    EXPECT_EQ(runs[0].length, disc.audio.size());
    EXPECT_GE(firstSoundAfter, 3.0);
}

} // namespace
} // namespace sound_test
