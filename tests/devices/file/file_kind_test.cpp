// SPDX-License-Identifier: GPL-3.0-or-later
// The file mode refuses what is not a file before anything opens it: opening a named pipe
// blocks until another program writes to it, and the window must never wait for that. Opening
// is also bounded in time, whatever it blocks on.
#include "devices/file/file_test_support.h"
#include "platform/media/file/bounded_call.h"
#include "platform/media/file/file_media_device.h"

#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <utility>

namespace {

using namespace file_test;

// Opens the write end of a named pipe after a while, so a reader blocked on it goes on.
class PipeUnblocker {
public:
    explicit PipeUnblocker(std::string path) : path_(std::move(path)) {
        thread_ = std::thread([this] {
            const auto end = Clock::now() + milliseconds(20000);
            while (!stop_ && Clock::now() < end) {
                std::this_thread::sleep_for(milliseconds(20)); // the polling interval
            }
            const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                ::close(fd);
            }
        });
    }
    ~PipeUnblocker() {
        stop_ = true;
        thread_.join();
    }
    PipeUnblocker(const PipeUnblocker&) = delete;
    PipeUnblocker& operator=(const PipeUnblocker&) = delete;

private:
    std::string path_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

struct NotAFile {
    const char* name;
    const char* kind;
};

void PrintTo(const NotAFile& value, std::ostream* out) {
    *out << value.name;
}

class NotAFileTest : public testing::TestWithParam<NotAFile> {};

TEST_P(NotAFileTest, IsRefusedWithAMessageAndLeavesNoDeviceOpen) {
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/" + GetParam().name;
    const std::string kind = GetParam().kind;
    if (kind == "a named pipe") {
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    } else if (kind == "a folder") {
        ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
    } else {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ::close(fd);
    }
    const PipeUnblocker unblock(path); // without the check, opening would wait for a writer

    auto player = filePlayer();
    try {
        player->openFile(path);
        FAIL() << "opened " << kind;
    } catch (const DeviceOpenError& error) {
        EXPECT_EQ(error.what(),
                  "\"" + path + "\" is " + kind + ", not a media file that can be played");
    }
    EXPECT_FALSE(player->isOpen());
}

INSTANTIATE_TEST_SUITE_P(Kinds, NotAFileTest,
                         testing::Values(NotAFile{"pipe.wav", "a named pipe"},
                                         NotAFile{"folder.wav", "a folder"},
                                         NotAFile{"socket.wav", "a socket"}),
                         [](const testing::TestParamInfo<NotAFile>& param) {
                             std::string name = param.param.name;
                             return name.substr(0, name.find('.'));
                         });

// Names from a drop, the desktop's open or a pick that no file system takes, and a loop of
// symbolic links: refused naming them, before any system call could fail on them or throw.
TEST(FileOpen, NamesNoFileSystemTakesAreRefusedInWords) {
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    std::filesystem::create_symlink(folder + "/b.wav", folder + "/a.wav");
    std::filesystem::create_symlink(folder + "/a.wav", folder + "/b.wav");
    std::string longPath = folder;
    while (longPath.size() < 5000) {
        longPath += "/abcdefghij";
    }
    const std::pair<std::string, std::string> cases[] = {
        {media("tone.wav") + std::string(1, '\0') + ".junk", "holds a NUL byte"},
        {folder + "/" + std::string(300, 'a') + ".wav", "longer than the system allows (255)"},
        {longPath + ".wav", "longer than the system allows (4095)"},
        {folder + "/a.wav", "its path goes round a loop of symbolic links"},
    };
    for (const auto& [name, says] : cases) {
        auto player = filePlayer();
        try {
            player->openFile(name);
            ADD_FAILURE() << "opened " << name.substr(0, 80);
        } catch (const DeviceOpenError& error) {
            const std::string text = error.what();
            EXPECT_EQ(text.rfind("Cannot open \"", 0), 0u) << text;
            EXPECT_NE(text.find(says), std::string::npos) << text;
            EXPECT_LT(text.size(), 300u) << text.substr(0, 80);
        }
        EXPECT_FALSE(player->isOpen());
    }
}

TEST(FileOpen, ADeviceNodeIsRefused) {
    auto player = filePlayer();
    EXPECT_THROW(player->openFile("/dev/null"), DeviceOpenError);
    EXPECT_FALSE(player->isOpen());
}

// A refused open lets go of all it made, the sink made for a video's picture too (the sanitizer
// build's leak check sees one that stays).
TEST(FileOpen, ARefusedOpenWithAPictureSinkLeavesNothingBehind) {
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/folder.avi";
    const std::string pipe = dir.path().toStdString() + "/pipe.avi";
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const std::string& path : {folder, pipe, std::string("/dev/null")}) {
        file_device::Options options;
        options.video = file_device::VideoOutput::Frames;
        EXPECT_THROW(file_device::FileDevice(path, options), DeviceOpenError) << path;
    }
}

// Work that blocks in the kernel is given up after the bound; its result and errors are not
// lost when it finishes in time.
TEST(BoundedCall, GivesUpOnWorkThatBlocksAndPassesOnWhatFinishes) {
    QTemporaryDir dir;
    const std::string pipe = dir.path().toStdString() + "/pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    auto finished = std::make_shared<std::atomic<bool>>(false);
    const std::optional<int> blocked = file_device::callWithin<int>(
        [pipe, finished] {
            const int fd = ::open(pipe.c_str(), O_RDONLY); // waits for a writer
            ::close(fd);
            *finished = true;
            return 1;
        },
        milliseconds(200));
    EXPECT_FALSE(blocked.has_value());
    EXPECT_FALSE(*finished);
    { const PipeUnblocker unblock(pipe); }
    EXPECT_TRUE(waitUntil([&] { return finished->load(); }, milliseconds(10000)));

    EXPECT_EQ(file_device::callWithin<int>([] { return 7; }, milliseconds(10000)), 7);
    EXPECT_THROW(file_device::callWithin<int>([]() -> int { throw DeviceOpenError("no"); },
                                              milliseconds(10000)),
                 DeviceOpenError);
}

} // namespace
