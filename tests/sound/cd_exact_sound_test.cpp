// SPDX-License-Identifier: GPL-3.0-or-later
// The CD device through a real sound server: what reaches the server's sink is the disc's audio,
// sample for sample, from the first sample at the position on, across track boundaries, after a
// seek and across a pause.
#include "platform/media/cd/cd_device.h"
#include "sound/sound_server_fixture.h"

#include <iostream>

namespace sound_test {
namespace {

using namespace std::chrono_literals;

// Three tracks (0.8, 0.6 and 0.67 s): playing from the start crosses two boundaries.
const std::vector<std::int64_t> kTracks = {60, 45, 50};

// The disc's audio from `first` (frames from track 1's start) to its end must be all that was
// heard, from the first sound of the recording on.
void expectHeardFrom(const std::vector<Frame>& recording, const NoiseDisc& disc,
                     std::size_t first) {
    const auto sound = firstSound(recording);
    ASSERT_TRUE(sound.has_value()) << "nothing reached the sound server";
    const std::size_t count = disc.audio.size() - first;
    EXPECT_EQ(differences(recording, *sound, disc.audio, first, count), "")
        << "the first sound is not the first sample at the position";
    std::cout << "[ figures  ] compared " << count * 4 << " bytes from frame " << first << "\n";
}

using CdThroughSoundServer = WithSoundServer;

TEST_F(CdThroughSoundServer, ADiscImagePlaysBitExactFromItsFirstSampleAcrossTwoTrackBoundaries) {
    const NoiseDisc disc(kTracks);
    TempDir dir;
    struct Image {
        const char* kind;
        std::filesystem::path cue;
    };
    for (const Image& image : {Image{"BINARY", disc.writeBinary(dir.path())},
                               Image{"FLAC rip", disc.writeFlacRip(dir.path())}}) {
        SCOPED_TRACE(image.kind);
        ASSERT_FALSE(image.cue.empty()) << "cannot make the image";
        startRecording();
        auto device = openCdDevice(image.cue.string());
        ASSERT_EQ(device->trackCount(), 3);
        playToTheEnd(*device, disc.audio.size());
        expectHeardFrom(recorder->frames(), disc, 0);
        std::cout << "[ figures  ] " << image.kind << ": 2 track boundaries crossed\n";
    }
}

// The disc's frame at a position of the device (ms from the start of the medium, on a sector).
std::int64_t frameAt(std::int32_t ms) {
    return (ms * 75 / 1000 - kFirstTrackLba) * kFramesPerSector;
}

TEST_F(CdThroughSoundServer, AfterEachKindOfSeekTheFirstSoundIsTheTargetSample) {
    const NoiseDisc disc(kTracks);
    TempDir dir;
    auto device = openCdDevice(disc.writeBinary(dir.path()).string());
    // A click on the bar (within track 1), the next track, a pick of track 3 in the list: each
    // is a seek of the device to the target and a play, while it plays.
    const std::int32_t start = device->trackPosition(1);
    const std::int32_t targets[] = {start + 400, device->trackPosition(2),
                                    device->trackPosition(3)};
    device->play();
    std::int32_t heardUpTo = start + 200;
    for (const std::int32_t target : targets) {
        ASSERT_TRUE(waitFor([&] { return device->position() >= heardUpTo; }, 30s));
        device->seekTo(target, false);
        device->play();
        heardUpTo = target + 200;
    }
    ASSERT_TRUE(waitFor([&] { return device->mode() == DeviceMode::Stopped; }, 60s));
    ASSERT_TRUE(soundEnded(30s));

    const std::vector<HeardRun> runs = heardRuns(recorder->frames(), disc.audio);
    ASSERT_EQ(runs.size(), 4u) << describe(runs);
    EXPECT_EQ(runs[0].from, 0) << describe(runs);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(runs[i + 1].from, frameAt(targets[i]))
            << "seek " << i + 1 << ": " << describe(runs);
    }
    EXPECT_EQ(runs[3].from + static_cast<long long>(runs[3].length),
              static_cast<long long>(disc.audio.size()))
        << "the last track is not heard to its end: " << describe(runs);
}

TEST_F(CdThroughSoundServer, AfterAPauseTheSoundGoesOnFromTheSampleWhereItStopped) {
    const NoiseDisc disc(kTracks);
    TempDir dir;
    auto device = openCdDevice(disc.writeBinary(dir.path()).string());
    device->play();
    for (const std::int32_t pauseAt :
         {device->trackPosition(1) + 300, device->trackPosition(2) + 100}) {
        ASSERT_TRUE(waitFor([&] { return device->position() >= pauseAt; }, 30s))
            << "the position stays at " << device->position() << " in mode "
            << static_cast<int>(device->mode());
        device->pause(false);
        // A third of a second of silence reaches the recording while the disc is paused.
        const std::size_t pausedAt = recorder->frameCount();
        ASSERT_TRUE(recorded(pausedAt + kFramesPerSecond / 3, 30s));
        device->resume();
    }
    ASSERT_TRUE(waitFor([&] { return device->mode() == DeviceMode::Stopped; }, 60s));
    ASSERT_TRUE(heardFrames(disc.audio.size(), 30s)) << "frames were lost";

    // Silence left out, the recording is the disc from its first frame to its last; the pauses
    // were heard as silences.
    const std::vector<Frame> recording = recorder->frames();
    const auto first = firstSound(recording);
    ASSERT_TRUE(first.has_value());
    std::size_t silences = 0;
    for (std::size_t i = *first, quiet = 0; i < recording.size(); ++i) {
        quiet = recording[i] == 0 ? quiet + 1 : 0;
        silences += quiet == kFramesPerSecond / 4 ? 1 : 0;
    }
    EXPECT_EQ(silences, 3u) << "two pauses, and the silence after the end";
    const std::vector<HeardRun> runs = heardRuns(recording, disc.audio);
    EXPECT_EQ(runs, (std::vector<HeardRun>{{0, disc.audio.size()}})) << describe(runs);
}

} // namespace
} // namespace sound_test
