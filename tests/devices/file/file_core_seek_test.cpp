// SPDX-License-Identifier: GPL-3.0-or-later
// Seeking within a real media file through the player core, as the desktop's media controls ask
// for it: on a file that stands still and on one that plays, with the progress tick after it.
#include "devices/file/file_test_support.h"
#include "support/core_fixture.h"

#include <stdlib.h>

#include <filesystem>

namespace {

using namespace file_test;

// The fake drive for the CD, the real file device for files.
class RealFiles : public FakeDeviceFactory {
public:
    std::unique_ptr<MediaDevice> openFile(const std::string& path) override {
        return openFileDevice(path);
    }
};

class FileCoreSeek : public CoreFixture {
protected:
    void SetUp() override {
        devices = std::make_shared<RealFiles>();
        CoreFixture::SetUp();
        disc().tracks = FakeDisc::audioDisc({60000});
    }
};

TEST_F(FileCoreSeek, TheTickAfterASeekShowsTheNewPlace) {
    PlayerCore& core = start();
    tick();
    core.open(QByteArray::fromStdString(media("tone.wav")), OpenRequest::byName());
    ASSERT_FALSE(core.inCdMode());
    ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("; ").toStdString();
    PlayerCoreTestAccess::fileProgressTick(core);
    ASSERT_GT(core.trackLengthMs(), 3000);

    // Stopped, never played.
    core.seekInTrack(1500);
    PlayerCoreTestAccess::fileProgressTick(core); // file mode shows the place on the bar
    EXPECT_EQ(core.positionInTrackMs(), 1500);
    EXPECT_EQ(shown().bar, percentOf(1500, core.trackLengthMs()));
    EXPECT_TRUE(holdsFor(
        [&] {
            PlayerCoreTestAccess::fileProgressTick(core);
            return core.positionInTrackMs() == 1500;
        },
        milliseconds(300)));

    // Playing: it plays on from the new place.
    core.pausePressed();
    ASSERT_TRUE(
        waitUntil([&] { return PlayerCoreTestAccess::mediaPlayer(core).position() >= 1700; },
                  milliseconds(3000)));
    core.seekInTrack(500);
    PlayerCoreTestAccess::fileProgressTick(core);
    EXPECT_EQ(core.mode(), DeviceMode::Playing);
    EXPECT_GE(core.positionInTrackMs(), 500);
    EXPECT_LT(core.positionInTrackMs(), 1500);
    EXPECT_TRUE(waitUntil([&] { return PlayerCoreTestAccess::mediaPlayer(core).position() >= 800; },
                          milliseconds(3000)));
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("; ").toStdString();
}

// A name that is not UTF-8 (a Latin-1 e-acute, as a desktop's URL percent-encodes it) opens the
// file it names, and the player reports that name, byte for byte.
TEST_F(FileCoreSeek, ANameThatIsNotUtf8OpensTheFileItNames) {
    char pattern[] = "/tmp/tonalia-latin1-XXXXXX";
    const std::filesystem::path folder = ::mkdtemp(pattern);
    const std::string name = (folder / "caf\xE9 tone.wav").string();
    std::filesystem::copy_file(media("tone.wav"), name);
    PlayerCore& core = start();
    tick();
    core.open(QByteArray::fromStdString(name), OpenRequest::fromTheDesktop());
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("; ").toStdString();
    EXPECT_TRUE(dialogs.desktopErrors.isEmpty()) << dialogs.desktopErrors.join("; ").toStdString();
    EXPECT_FALSE(core.inCdMode());
    EXPECT_TRUE(PlayerCoreTestAccess::isPlaying(core));
    EXPECT_EQ(core.currentFile().toStdString(), name);
    PlayerCoreTestAccess::fileProgressTick(core);
    EXPECT_GT(core.trackLengthMs(), 3000);
    std::filesystem::remove_all(folder);
}

} // namespace
