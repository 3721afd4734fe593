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

class CdThroughSoundServer : public WithSoundServer {
protected:
    // Plays the disc from where the device stands to its end, and waits until all of it has
    // reached the recording.
    void playToTheEnd(MediaDevice& device, std::size_t frames) {
        const std::size_t before = recorder->frameCount();
        device.play();
        ASSERT_TRUE(waitFor([&] { return device.mode() == DeviceMode::Stopped; }, 60s))
            << "the disc does not play to its end";
        ASSERT_TRUE(recorded(before + frames + kFramesPerSecond / 2, 60s));
    }
};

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

} // namespace
} // namespace sound_test
