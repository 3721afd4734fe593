// SPDX-License-Identifier: GPL-3.0-or-later
// Faults under a disc image that must never end the program: files that shrink while playing,
// file-system errors, and anything the reader thread meets. Each ends in a message, a recorded
// error or "no disc", and the image can be loaded again.
#include "build_paths.h"
#include "cd_images.h"

#include "platform/media/cd/cd_device.h"
#include "platform/media/cd/disc_source.h"
#include "platform/media/media_player.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace cd_test;

namespace {

// A disc image whose reads and tray raise what a file system can raise, not a SourceError.
class FailingImage : public cd::DiscSource {
public:
    bool isImage() const override { return true; }
    cd::MediumStatus status() override { return cd::MediumStatus::Present; }
    bool mediumChanged() override { return false; }
    cd::CdToc readToc() override { return {{{150, true}, {450, true}}, 750, {}}; }
    bool readAudio(std::int32_t lba, std::int32_t count, std::uint8_t* out) override {
        if (lba >= 300) {
            throw std::filesystem::filesystem_error(
                "cannot read", std::make_error_code(std::errc::too_many_symbolic_link_levels));
        }
        std::fill(out, out + std::size_t(count) * 2352, std::uint8_t{0});
        return true;
    }
    void eject() override {}
    void closeTray() override { throw std::runtime_error("the image went away"); }
};

class TemporaryFolderVariable {
public:
    explicit TemporaryFolderVariable(const char* value) {
        if (const char* old = std::getenv("TMPDIR")) {
            old_ = old;
        }
        ::setenv("TMPDIR", value, 1);
    }
    ~TemporaryFolderVariable() {
        if (old_) {
            ::setenv("TMPDIR", old_->c_str(), 1);
        } else {
            ::unsetenv("TMPDIR");
        }
    }

private:
    std::optional<std::string> old_;
};

} // namespace

TEST(ImageFaults, AnImageThatShrinksWhilePlayingStopsWithTheReadError) {
    // The demo disc, long enough that most of it is still unread when its file is cut.
    ImageCopies disc({});
    const auto demo = std::filesystem::path(TONALIA_DATA_DIR) / "demo";
    std::filesystem::copy_file(demo / "demo.cue", disc.dir() / "demo.cue");
    std::filesystem::copy_file(demo / "demo.bin", disc.dir() / "demo.bin");
    MediaPlayer player(std::make_shared<SingleDrive>(disc.path("demo.cue")));
    player.openCdAudio();
    player.setTimeFormat(TimeFormat::Milliseconds);
    const std::int32_t start = player.trackPosition(1);
    player.play(AtTheEnd::Stay);
    ASSERT_TRUE(waitUntil([&] { return player.position() > start + 100; }, 5000));

    ASSERT_EQ(::truncate(disc.path("demo.bin").c_str(), 0), 0);
    // What was read ahead still sounds; then the device stops, and the tick that sees it
    // finds the read error recorded.
    ASSERT_TRUE(waitUntil([&] { return player.mode() == DeviceMode::Stopped; }, 15000));
    EXPECT_NE(player.lastError().find("'demo.bin' ends before"), std::string::npos)
        << player.lastError();
    const std::int32_t stopped = player.position();
    EXPECT_LT(stopped, start + 10000);

    // Playing again gives up at once: no seconds of silence.
    player.play(AtTheEnd::Stay);
    ASSERT_TRUE(waitUntil([&] { return player.mode() == DeviceMode::Stopped; }, 3000));
    EXPECT_EQ(player.position(), stopped);

    // The file comes back; the tray reloads the image as it is now, and it plays on.
    std::filesystem::copy_file(demo / "demo.bin", disc.dir() / "demo.bin",
                               std::filesystem::copy_options::overwrite_existing);
    player.eject();
    ASSERT_EQ(player.mode(), DeviceMode::Open);
    player.closeTray();
    ASSERT_TRUE(waitUntil([&] { return player.mode() == DeviceMode::Stopped; }, 5000));
    player.seekTo(stopped);
    player.play(AtTheEnd::Stay);
    ASSERT_TRUE(waitUntil([&] { return player.position() > stopped + 300; }, 5000));
    EXPECT_EQ(player.mode(), DeviceMode::Playing);
}

TEST(ImageFaults, NothingTheReaderThreadMeetsEndsTheProgram) {
    auto device = cd::openCdDeviceOn(std::make_unique<FailingImage>());
    device->play();
    ASSERT_TRUE(waitUntil([&] { return device->mode() == DeviceMode::Stopped; }, 5000));
    EXPECT_NE(device->takeFault().find("cannot read"), std::string::npos);
    EXPECT_EQ(device->position(), 4000); // sector 300: where the good sound ended
    EXPECT_EQ(device->takeFault(), "");  // reported once

    device->openDoor(true);
    device->closeDoor(); // the reload raises on the reader thread: no disc, and the thread lives
    device->openDoor(true);
    EXPECT_EQ(device->mode(), DeviceMode::Open);
    EXPECT_THROW(device->trackCount(), MediaDeviceFailure);
}

TEST(ImageFaults, ATrayReloadOfABrokenSheetLeavesNoDiscAndLoadsOnceMended) {
    ImageCopies disc({"audio.cue", "audio.bin"});
    auto device = openCdDevice(disc.path("audio.cue"));
    device->openDoor(true);
    const std::string sheet = disc.path("audio.cue");
    const std::string good = [&] {
        std::ifstream in(sheet);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }();
    std::filesystem::create_symlink(disc.path("loop-a.bin"), disc.path("loop-b.bin"));
    std::filesystem::create_symlink(disc.path("loop-b.bin"), disc.path("loop-a.bin"));
    std::ofstream(sheet) << "FILE \"loop-a.bin\" BINARY\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n";
    device->closeDoor();
    device->openDoor(true); // waits for the reader, which has tried the reload by then
    std::ofstream(sheet) << good;
    device->closeDoor();
    ASSERT_TRUE(waitUntil([&] { return device->mode() == DeviceMode::Stopped; }, 5000));
    EXPECT_EQ(device->trackCount(), 3);
}

TEST(ImageFaults, ATableOfContentsOpensWithTheTemporaryFolderGone) {
    ImageCopies disc({"audio.toc", "audio.bin"});
    const TemporaryFolderVariable nowhere("/no/such/folder");
    EXPECT_EQ(checkCdDrive(disc.path("audio.toc")), "");
    auto device = openCdDevice(disc.path("audio.toc"));
    EXPECT_EQ(device->trackCount(), 3);
}

TEST(ImageFaults, ImagesTooLongForTheDevicesPositionsAreRefusedAtOpen) {
    // Sparse files as long as 400 GB: more than 596 hours of sectors, past what signed 32-bit
    // milliseconds can count.
    ImageCopies disc({"data.iso"});
    std::filesystem::copy_file(disc.path("data.iso"), disc.path("huge.iso"));
    std::ofstream(disc.path("huge.bin")) << "";
    std::ofstream(disc.path("huge.cue"))
        << "FILE \"huge.bin\" BINARY\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n";
    for (const char* file : {"huge.iso", "huge.bin"}) {
        ASSERT_EQ(::truncate(disc.path(file).c_str(), 400LL * 1000 * 1000 * 1000), 0);
    }
    for (const char* image : {"huge.iso", "huge.cue"}) {
        SCOPED_TRACE(image);
        EXPECT_NE(checkCdDrive(disc.path(image)).find("longer than the player can count"),
                  std::string::npos)
            << checkCdDrive(disc.path(image));
        EXPECT_THROW(openCdDevice(disc.path(image)), DeviceOpenError);
    }
}
