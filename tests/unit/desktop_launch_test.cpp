// SPDX-License-Identifier: GPL-3.0-or-later
// What a desktop hands the program: the drive or file its menu entry passes to --drive, and the
// data folder an installed copy finds beside its own bin folder.
#include "platform/paths/data_dir.h"
#include "platform/paths/file_url.h"
#include "platform/paths/launch_argument.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

TEST(LaunchArgument, TurnsDesktopUrlsIntoDrivesAndPaths) {
    struct Case {
        const char* given;
        const char* path;
        bool drive;
    };
    const Case cases[] = {
        // What a desktop passes when an audio CD goes in, with and without the closing slash;
        // a drive's device named in the URL's path, on this machine.
        {"cdda://sr0/", "/dev/sr0", true},
        {"cdda://sr1", "/dev/sr1", true},
        {"cdda://localhost/dev/sr0", "/dev/sr0", true},
        {"cdda:///dev/sr2", "/dev/sr2", true},
        // A cue sheet opened from a file manager, with its blanks and '#' escaped.
        {"file:///home/ann/My%20Discs/live%20%231.cue", "/home/ann/My Discs/live #1.cue", false},
        {"file://localhost/tmp/album.cue", "/tmp/album.cue", false},
        // A name that is not UTF-8 (Latin-1 e-acute) keeps its byte; a UTF-8 one its two.
        {"file:///music/d%E9mo.cue", "/music/d\xE9mo.cue", false},
        {"file:///music/d%C3%A9mo.cue", "/music/d\xC3\xA9mo.cue", false},
        // Plain paths stay exactly as typed, even where they look escaped.
        {"/dev/sr0", "/dev/sr0", false},
        {"/tmp/100%20.cue", "/tmp/100%20.cue", false},
        {"file-list.cue", "file-list.cue", false},
        {"relative dir/disc.cue", "relative dir/disc.cue", false},
        {"a:b.wav", "a:b.wav", false},
    };
    for (const Case& c : cases) {
        const LaunchName named = readLaunchArgument(c.given);
        EXPECT_EQ(named.path, c.path) << c.given;
        EXPECT_EQ(named.drive, c.drive) << c.given;
        EXPECT_EQ(named.problem, "") << c.given;
    }
    // Nothing this program opens: no path, and the reason in words.
    const std::pair<const char*, const char*> refused[] = {
        {"cdda://", "names no drive"},
        {"cdda://localhost/", "names no drive"},
        {"file:", "names no file"},
        // Another machine's file is not turned into a local path that might exist here.
        {"file://elsewhere/tmp/album.cue", "names a file on another machine (elsewhere)"},
        {"http://example.org/a.wav", "not http:// addresses"},
        {"smb://nas/music/a.wav", "not smb:// addresses"},
    };
    for (const auto& [given, says] : refused) {
        const LaunchName named = readLaunchArgument(given);
        EXPECT_EQ(named.path, "") << given;
        EXPECT_NE(named.problem.find(says), std::string::npos) << given << ": " << named.problem;
    }
}

// A file name and its URL, both ways, byte for byte: what the desktop's media controls report as
// the open file and what a drop or a desktop's "open" names.
TEST(FileUrl, KeepsEveryByteOfANameBothWays) {
    struct Case {
        QByteArray name;
        const char* url;
    };
    const Case cases[] = {
        {"/music/caf\xE9.wav", "file:///music/caf%E9.wav"},
        {"/music/caf\xC3\xA9.wav", "file:///music/caf%C3%A9.wav"},
        {"/music/My Discs/live #1 100%.cue", "file:///music/My%20Discs/live%20%231%20100%25.cue"},
        {"/music/a?b.wav", "file:///music/a%3Fb.wav"},
    };
    for (const Case& c : cases) {
        const QUrl url = file_url::fromLocalFileName(c.name);
        EXPECT_EQ(url.toString(QUrl::FullyEncoded).toStdString(), c.url) << c.url;
        EXPECT_EQ(file_url::localFileName(QUrl(QString::fromLatin1(c.url))), c.name) << c.url;
    }
    EXPECT_EQ(file_url::localFileName(QUrl(QStringLiteral("file://localhost/tmp/a%E9.wav"))),
              QByteArray("/tmp/a\xE9.wav"));
    // Not a file of this machine: no name.
    EXPECT_TRUE(
        file_url::localFileName(QUrl(QStringLiteral("file://elsewhere/tmp/a.wav"))).isEmpty());
    EXPECT_TRUE(
        file_url::localFileName(QUrl(QStringLiteral("http://example.org/a.wav"))).isEmpty());
    // A relative name is taken from the working folder.
    const QByteArray here = QByteArray::fromStdString(fs::current_path().string());
    EXPECT_EQ(file_url::localFileName(file_url::fromLocalFileName("caf\xE9.wav")),
              here + "/caf\xE9.wav");
}

TEST(DataDir, PrefersTheInstalledLayoutBesideTheProgram) {
    std::string pattern = (fs::temp_directory_path() / "tonalia-prefix-XXXXXX").string();
    const fs::path prefix = ::mkdtemp(pattern.data());
    const fs::path exe = prefix / "bin" / "tonalia";
    const fs::path built = "/build/tree/data";
    fs::create_directories(exe.parent_path());

    // A bare prefix (or a program run from its build tree): the data it was built with.
    EXPECT_EQ(dataDirFor(exe, built), built);
    EXPECT_EQ(dataDirFor(fs::path(), built), built);

    fs::create_directories(prefix / "share" / "tonalia" / "demo");
    EXPECT_EQ(dataDirFor(exe, built), prefix / "share" / "tonalia");

    fs::remove_all(prefix);
}
