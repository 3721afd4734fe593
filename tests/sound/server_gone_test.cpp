// SPDX-License-Identifier: GPL-3.0-or-later
// A sound server that goes away while the disc plays, comes back, or is not there at start-up.
// The device notices the failure once, stops where the sound stopped and never hangs; the next
// Play after the server is back plays; without a server at start-up the player plays into the
// null output. Threads and handles are counted before and after.
#include "platform/media/cd/cd_device.h"
#include "platform/media/system_devices.h"
#include "sound/sound_server_fixture.h"
#include "support/core_fixture.h"
#include "support/open_handles.h"

#include <filesystem>
#include <iostream>

namespace sound_test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

int threadCount() {
    int count = 0;
    for ([[maybe_unused]] const auto& task :
         std::filesystem::directory_iterator("/proc/self/task")) {
        ++count;
    }
    return count;
}

// Ten seconds of noise: long enough to be playing through every step.
const std::vector<std::int64_t> kLongDisc = {750};

// Plays the device until its position moves, then stops it: GStreamer's plugins and shared
// threads are loaded after this, so what a test counts after is its own.
void warmUp(const std::filesystem::path& cue) {
    auto device = openCdDevice(cue.string());
    const std::int32_t start = device->position();
    device->play();
    waitFor([&] { return device->position() > start; }, 30s);
    device->stop(true);
}

TEST_F(WithSoundServer, AServerKilledWhilePlayingIsNoticedOnceAndTheNextPlayAfterItsReturnPlays) {
    const NoiseDisc disc(kLongDisc);
    TempDir dir;
    const auto cue = disc.writeBinary(dir.path());
    warmUp(cue);
    const int threadsBefore = threadCount();
    const int handlesBefore = test_support::openHandleCount();
    {
        auto device = openCdDevice(cue.string());
        const std::int32_t start = device->position();
        device->play();
        ASSERT_TRUE(waitFor([&] { return device->position() >= start + 500; }, 30s));

        server.kill();
        ASSERT_TRUE(waitFor([&] { return device->mode() == DeviceMode::Stopped; }, 30s))
            << "the device does not notice that its sound server went away";
        EXPECT_EQ(device->takeFault(), "The sound output failed");
        EXPECT_EQ(device->takeFault(), "") << "the failure is told once";
        const std::int32_t stoppedAt = device->position();
        EXPECT_GT(stoppedAt, start);
        std::this_thread::sleep_for(300ms); // time that must not show on the position
        EXPECT_EQ(device->position(), stoppedAt) << "the time goes on without sound";

        // Play while the server is still gone plays into the null output, as at a start-up
        // without a server, and Stop stops it; neither hangs.
        const auto pressed = Clock::now();
        device->play();
        EXPECT_TRUE(waitFor([&] { return device->position() > stoppedAt; }, 30s));
        device->stop(true);
        EXPECT_LT(Clock::now() - pressed, 30s);
        EXPECT_EQ(device->takeFault(), "");
        device->seekTo(stoppedAt, true);

        ASSERT_TRUE(server.start()) << server.why();
        startRecording();
        const auto back = Clock::now();
        device->play();
        ASSERT_TRUE(waitFor([&] { return firstSound(recorder->frames()).has_value(); }, 30s))
            << "the next Play after the server's return is not heard";
        std::cout
            << "[ figures  ] first sound "
            << std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - back).count()
            << " ms after Play with the server back\n";
        EXPECT_EQ(device->mode(), DeviceMode::Playing);
        // What is heard is the disc from where it stopped, on a sector.
        ASSERT_TRUE(recorded(recorder->frameCount() + kFramesPerSecond / 2, 30s));
        const std::vector<HeardRun> runs = heardRuns(recorder->frames(), disc.audio);
        ASSERT_FALSE(runs.empty());
        EXPECT_EQ(runs.front().from % kFramesPerSector, 0) << describe(runs);
        device->stop(true);
    }
    recorder.reset();
    // GStreamer's pulse threads and sockets end shortly after the pipeline goes.
    EXPECT_TRUE(waitFor([&] { return threadCount() <= threadsBefore; }, 30s))
        << threadCount() - threadsBefore << " more threads than before";
    EXPECT_TRUE(waitFor([&] { return test_support::openHandleCount() <= handlesBefore; }, 30s))
        << test_support::openHandleCount() - handlesBefore << " more handles than before";
}

// The player's core over the real devices on the disc, while its sound server is killed: every
// tick of the disc monitor comes back at once, no error box is shown, and the time shown stops.
class CoreOverSoundServer : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        if (!server.start()) {
            GTEST_SKIP() << "no private sound server here, so nothing can be heard: "
                         << server.why();
        }
    }
    void TearDown() override {
        realCore_.reset();
        CoreFixture::TearDown();
    }
    PlayerCore& startOn(const std::string& drive) {
        window = FakeWindow();
        realCore_ =
            std::make_unique<PlayerCore>(PlayerDevices{makeSystemDevices(drive), sound}, dialogs);
        realCore_->attachWindow(&window);
        watch(*realCore_);
        realCore_->allowTitleLookup(false); // no test reaches the internet
        realCore_->start();
        return *realCore_;
    }
    // One tick of the disc monitor; false when it took long enough for the user to notice.
    bool quickTick() {
        const auto start = Clock::now();
        PlayerCoreTestAccess::discPollTick(*realCore_);
        return Clock::now() - start < 1s;
    }

    PrivateSoundServer server;
    std::unique_ptr<PlayerCore> realCore_;
};

TEST_F(CoreOverSoundServer, WhenTheSoundServerIsKilledTheMonitorTicksOnAndTheTimeStops) {
    const NoiseDisc disc(kLongDisc);
    TempDir dir;
    PlayerCore& core = startOn(disc.writeBinary(dir.path()).string());
    ASSERT_TRUE(quickTick());
    core.playPause();
    ASSERT_TRUE(waitFor([&] { return quickTick() && core.positionInTrackMs() >= 1000; }, 30s));

    server.kill();
    ASSERT_TRUE(waitFor([&] { return quickTick() && !PlayerCoreTestAccess::isPlaying(core); }, 30s))
        << "the player does not notice that its sound server went away";
    const QString before = shown().time;
    for (int tick = 0; tick < 5; ++tick) {
        std::this_thread::sleep_for(200ms);
        EXPECT_TRUE(quickTick()) << "a tick blocks";
    }
    EXPECT_EQ(shown().time, before) << "the time shown goes on without sound";
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("; ").toStdString();
}

TEST(SoundServerAbsentAtStart, TheDiscPlaysIntoTheNullOutput) {
    PrivateSoundServer server; // named in PULSE_SERVER, never started
    const NoiseDisc disc({150});
    TempDir dir;
    auto device = openCdDevice(disc.writeBinary(dir.path()).string());
    const std::int32_t start = device->position();
    device->play();
    EXPECT_TRUE(waitFor([&] { return device->position() >= start + 500; }, 30s))
        << "the time does not move without a sound server";
    EXPECT_EQ(device->mode(), DeviceMode::Playing);
    EXPECT_EQ(device->takeFault(), "");
}

} // namespace
} // namespace sound_test
