// SPDX-License-Identifier: GPL-3.0-or-later
// Thirty seconds of a disc played while two processes keep both cores busy: the recording is the
// disc without a gap (silence within it), a loss or a repeat.
#include "platform/media/cd/cd_device.h"
#include "sound/sound_server_fixture.h"

#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <iostream>

extern char** environ;

namespace sound_test {
namespace {

using namespace std::chrono_literals;

// A process that spins at normal priority until it is killed.
class Spinner {
public:
    Spinner() {
        char shell[] = "sh";
        char flag[] = "-c";
        char loop[] = "while :; do :; done";
        char* argv[] = {shell, flag, loop, nullptr};
        if (::posix_spawnp(&pid_, "sh", nullptr, nullptr, argv, environ) != 0) {
            pid_ = -1;
        }
    }
    ~Spinner() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    Spinner(const Spinner&) = delete;
    Spinner& operator=(const Spinner&) = delete;
    bool running() const { return pid_ > 0; }

private:
    pid_t pid_ = -1;
};

TEST_F(WithSoundServer, ThirtySecondsOnBusyCoresAreHeardWithoutAGapLossOrRepeat) {
    const NoiseDisc disc({2250}); // 30 s
    TempDir dir;
    auto device = openCdDevice(disc.writeBinary(dir.path()).string());
    const Spinner first, second;
    ASSERT_TRUE(first.running() && second.running());
    device->play();
    // Ten times the disc's length: the sound keeps real time however busy the machine is; the
    // bound only ends a test that hangs.
    ASSERT_TRUE(waitFor([&] { return device->mode() == DeviceMode::Stopped; }, 300s));
    ASSERT_TRUE(soundEnded(60s));

    const std::vector<Frame> recording = recorder->frames();
    const auto sound = firstSound(recording);
    ASSERT_TRUE(sound.has_value()) << "nothing reached the sound server";
    std::size_t last = recording.size();
    while (last > 0 && recording[last - 1] == 0) {
        --last;
    }
    std::size_t gaps = 0, silentFrames = 0;
    for (std::size_t i = *sound; i < last; ++i) {
        if (recording[i] == 0) {
            gaps += (recording[i - 1] != 0) ? 1 : 0;
            ++silentFrames;
        }
    }
    const std::vector<HeardRun> runs = heardRuns(recording, disc.audio);
    std::cout << "[ figures  ] under load: " << gaps << " gaps (" << silentFrames
              << " silent frames), " << runs.size() - 1 << " breaks in the disc's order\n";
    EXPECT_EQ(gaps, 0u);
    EXPECT_EQ(runs, (std::vector<HeardRun>{{0, disc.audio.size()}})) << describe(runs);
}

} // namespace
} // namespace sound_test
