// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: help, version, --drive checked before any window, errors with status 2.
#include "cd_images.h"

#include "app/command_line.h"
#include "platform/media/cd/cd_device.h"
#include "platform/media/cd/drive_choice.h"

#include <cdio/cdio.h>
#include <gtest/gtest.h>

#include <sstream>
#include <sys/stat.h>
#include <sys/sysmacros.h>

using namespace cd_test;

namespace {

struct Parsed {
    CommandLine line;
    std::string out;
    std::string err;
};

Parsed run(std::vector<std::string> args) {
    args.insert(args.begin(), "tonalia");
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    std::ostringstream out, err;
    Parsed r{parseCommandLine(static_cast<int>(argv.size()), argv.data(), out, err), {}, {}};
    r.out = out.str();
    r.err = err.str();
    return r;
}

} // namespace

TEST(CommandLine, PrintsVersionAndHelp) {
    const Parsed version = run({"--version"});
    EXPECT_EQ(version.line.exitStatus, 0);
    EXPECT_EQ(version.out, "Tonalia 3.0\n");
    const Parsed help = run({"--help"});
    EXPECT_EQ(help.line.exitStatus, 0);
    EXPECT_NE(help.out.find("--drive PATH"), std::string::npos);
    EXPECT_TRUE(help.err.empty());
}

TEST(CommandLine, TakesADriveWithoutHoldingIt) {
    ImageCopies disc({"audio.cue", "audio.bin"});
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--drive", disc.path("audio.cue")},
          std::vector<std::string>{"--drive=" + disc.path("audio.cue")}}) {
        const Parsed r = run(args);
        EXPECT_FALSE(r.line.exitStatus.has_value()) << r.err;
        EXPECT_EQ(r.line.drive, disc.path("audio.cue"));
    }
    EXPECT_NO_THROW(openCdDevice(disc.path("audio.cue"))); // not held by the check
    EXPECT_EQ(run({}).line.drive, "");
    EXPECT_FALSE(run({}).line.exitStatus.has_value());
}

// What a desktop or a user names without an option: a disc (as --drive) or a media file (file
// mode); the toolkit's own options pass. A name that is not UTF-8 (Latin-1 "\xE9" for e-acute),
// typed or percent-encoded in a URL, names the file byte for byte.
TEST(CommandLine, OpensWhatItIsGiven) {
    ImageCopies disc({"audio.cue", "audio.bin"});
    const std::string media = disc.path("audio.bin") + ".ogg";
    std::filesystem::copy_file(disc.path("audio.bin"), media);
    const std::string latinDisc = disc.path("d\xE9mo.cue");
    const std::string latinMedia = disc.path("caf\xE9.ogg");
    std::filesystem::copy_file(disc.path("audio.cue"), latinDisc);
    std::filesystem::copy_file(disc.path("audio.bin"), latinMedia);
    struct Case {
        std::vector<std::string> args;
        std::string drive;
        std::string mediaFile;
        bool noLookup;
    };
    const std::vector<Case> cases{
        {{disc.path("audio.cue")}, disc.path("audio.cue"), "", false},
        {{"file://" + disc.path("audio.cue")}, disc.path("audio.cue"), "", false},
        {{"-platform", "offscreen", "--no-lookup", disc.path("audio.cue")},
         disc.path("audio.cue"),
         "",
         true},
        {{"--drive=", "-style", "fusion", disc.path("audio.cue")},
         disc.path("audio.cue"),
         "",
         false},
        {{media}, "", media, false},
        {{"file://" + media}, "", media, false},
        {{"--no-lookup"}, "", "", true},
        {{latinDisc}, latinDisc, "", false},
        {{"--drive", latinDisc}, latinDisc, "", false},
        {{"file://" + disc.path("d%E9mo.cue")}, latinDisc, "", false},
        {{"--drive=file://" + disc.path("d%E9mo.cue")}, latinDisc, "", false},
        {{latinMedia}, "", latinMedia, false},
        {{"file://" + disc.path("caf%E9.ogg")}, "", latinMedia, false},
    };
    for (const Case& c : cases) {
        const Parsed r = run(c.args);
        EXPECT_FALSE(r.line.exitStatus.has_value()) << c.args[0] << ": " << r.err;
        EXPECT_EQ(r.line.drive, c.drive) << c.args[0];
        EXPECT_EQ(r.line.mediaFile, c.mediaFile) << c.args[0];
        EXPECT_EQ(r.line.noLookup, c.noLookup) << c.args[0];
        EXPECT_EQ(r.err, "") << c.args[0];
    }
}

TEST(CommandLine, OpensTheFirstOfManyAndSaysWhatItLeavesOut) {
    ImageCopies disc({"audio.cue", "audio.bin"});
    const std::string media = disc.path("audio.bin") + ".ogg";
    std::filesystem::copy_file(disc.path("audio.bin"), media);
    const std::string cue = disc.path("audio.cue");
    const auto leftOut = [](const std::string& name) {
        return "tonalia: one disc or file plays at a time; '" + name + "' is left out\n";
    };
    struct Case {
        std::vector<std::string> args;
        std::string drive;
        std::string mediaFile;
        std::string err;
    };
    const std::vector<Case> cases{
        {{media, cue}, "", media, leftOut(cue)},
        {{cue, media, "/no/such/file"},
         cue,
         "",
         "tonalia: one disc or file plays at a time; '" + media + "' and 1 more are left out\n"},
        {{"--drive", cue, media}, cue, "", leftOut(media)},
    };
    for (const Case& c : cases) {
        const Parsed r = run(c.args);
        EXPECT_FALSE(r.line.exitStatus.has_value()) << c.args[0] << ": " << r.err;
        EXPECT_EQ(r.line.drive, c.drive) << c.args[0];
        EXPECT_EQ(r.line.mediaFile, c.mediaFile) << c.args[0];
        EXPECT_EQ(r.err, c.err) << c.args[0];
    }
    // A refusal is all that is said: its line is the one a desktop user's box shows.
    const Parsed refused = run({"/no/such/file", media});
    EXPECT_EQ(refused.line.exitStatus, 2);
    EXPECT_EQ(refused.err.substr(0, refused.err.find('\n')),
              "tonalia: /no/such/file: no such file");
    EXPECT_EQ(refused.err.find("left out"), std::string::npos) << refused.err;
}

// However many a desktop's "open with" passes, what is left out is one line.
TEST(CommandLine, TenThousandFilesLeaveOneLineSayingHowManyAreLeftOut) {
    ImageCopies disc({"audio.cue", "audio.bin"});
    std::vector<std::string> args{disc.path("audio.cue")};
    for (int i = 0; i < 9999; ++i) {
        args.push_back("/music/track" + std::to_string(i) + ".wav");
    }
    const Parsed r = run(args);
    EXPECT_FALSE(r.line.exitStatus.has_value()) << r.err.substr(0, 200);
    EXPECT_EQ(r.err, "tonalia: one disc or file plays at a time; '/music/track0.wav' and 9998 "
                     "more are left out\n");
}

// Names no file system takes, and names of what is no disc or media file: each is refused with
// status 2 and one line that says what it is, never an exception.
TEST(CommandLine, RefusesHostileNamesSayingWhatTheyAre) {
    ImageCopies disc({"audio.cue", "audio.bin"});
    const std::string fifo = disc.path("pipe.wav");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_directory(disc.path("folder.wav"));
    std::filesystem::create_symlink(disc.path("loop-b.wav"), disc.path("loop-a.wav"));
    std::filesystem::create_symlink(disc.path("loop-a.wav"), disc.path("loop-b.wav"));
    std::filesystem::copy_file(disc.path("audio.bin"), disc.path("tone.wav"));
    const std::string longPart(300, 'a');
    std::string longPath;
    while (longPath.size() < 5000) {
        longPath += "/abcdefghij";
    }
    struct Case {
        std::string arg;
        std::string says; // the first line on stderr, after "tonalia: "
    };
    const std::vector<Case> cases{
        {disc.path(longPart + ".wav"), "a part of the name is 304 bytes long, longer than the "
                                       "system allows (255)"},
        {disc.path(longPart + ".cue"), "longer than the system allows (255)"},
        {"--drive=" + disc.path(longPart + ".cue"), "longer than the system allows (255)"},
        {longPath + ".wav", "the name is 5009 bytes long, longer than the system allows (4095)"},
        {"file://" + longPath, "longer than the system allows (4095)"},
        {disc.path("loop-a.wav"), "loop-a.wav: its path goes round a loop of symbolic links"},
        {"file://" + disc.path("tone.wav") + "%00.junk",
         "the name holds a NUL byte, which no file name can hold"},
        {"file://" + disc.path("audio.cue") + "%00junk", "holds a NUL byte"},
        {fifo, "pipe.wav: a named pipe, not a CD drive, a disc image or a media file"},
        {disc.path("folder.wav"),
         "folder.wav: a folder, not a CD drive, a disc image or a media file"},
        {"/dev/null", "/dev/null: a device, not a CD drive, a disc image or a media file"},
        {"file:", "file:: names no file"},
        {"file://", "names no file"},
        {"cdda://", "cdda://: names no drive"},
        {"http://example.org/tone.wav",
         "only files on this machine and CD drives open, not http:// addresses"},
        {"file://elsewhere/tone.wav", "names a file on another machine (elsewhere)"},
    };
    for (const Case& c : cases) {
        const Parsed r = run({c.arg});
        const std::string first = r.err.substr(0, r.err.find('\n'));
        EXPECT_EQ(r.line.exitStatus, 2) << c.arg.substr(0, 80);
        EXPECT_EQ(first.rfind("tonalia: ", 0), 0u) << first;
        EXPECT_NE(first.find(c.says), std::string::npos) << first;
        // A line a terminal or a box shows whole: a long name is cut in its middle.
        EXPECT_LT(first.size(), 300u) << first;
        EXPECT_TRUE(r.out.empty());
    }
}

// A drive the desktop offers as a URL, or names by its device, says why it cannot be opened as
// --drive says it.
TEST(CommandLine, ADriveByUrlOrDeviceSaysWhatTheDriveOptionSays) {
    struct Case {
        std::string given;
        std::string drive;
    };
    const std::vector<Case> cases{
        {"cdda://sr7/", "/dev/sr7"},
        {"cdda://localhost/dev/sr7", "/dev/sr7"},
        {"cdda:///dev/zero", "/dev/zero"},
        {"cdda://localhost/dev/null", "/dev/null"},
    };
    // A drive's node whose device is not there (no driver answers its number), named as FILE.
    ImageCopies folder({});
    const std::string absent = folder.path("sr9");
    const bool madeNode = ::mknod(absent.c_str(), S_IFBLK | 0600, makedev(250, 9)) == 0;
    std::vector<Case> all = cases;
    if (madeNode) {
        all.push_back({absent, absent});
    }
    for (const Case& c : all) {
        const Parsed byUrl = run({c.given});
        const Parsed byOption = run({"--drive", c.drive});
        EXPECT_EQ(byUrl.line.exitStatus, 2) << c.given;
        // The same reason; the option is named only where it was typed.
        const std::string drivePrefix = "tonalia: --drive " + c.drive + ": ";
        ASSERT_EQ(byOption.err.rfind(drivePrefix, 0), 0u) << byOption.err;
        EXPECT_EQ(byUrl.err, "tonalia: " + c.drive + ": " + byOption.err.substr(drivePrefix.size()))
            << c.given;
        EXPECT_EQ(byUrl.err.find("unexpected"), std::string::npos) << byUrl.err;
    }
}

TEST(CommandLine, RefusesBadArgumentsWithStatusTwo) {
    ImageCopies disc({"backwards.cue", "audio.bin"});
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    const std::vector<Case> cases{
        {{"--colour"}, "unknown option '--colour'"},
        {{"stray"}, "stray: no such file"},
        {{"stray\xE9"}, "stray\xE9: no such file"},
        {{"--drive"}, "needs a path"},
        {{"--drive", "/no/such/disc.cue"}, "/no/such/disc.cue: no such file"},
        {{"--drive", disc.path("backwards.cue")}, "damaged"},
        {{disc.path("backwards.cue")}, "damaged"},
        {{"-platform"}, "-platform"},
        {{"--drive", "/dev/null"}, "not a CD drive"},
    };
    for (const Case& c : cases) {
        const Parsed r = run(c.args);
        EXPECT_EQ(r.line.exitStatus, 2) << c.args[0];
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(r.err.rfind("tonalia: ", 0), 0u) << r.err;
        EXPECT_TRUE(r.out.empty());
    }
    // The disc is named as the user named it: with the option only when it was typed.
    const std::string sheet = disc.path("backwards.cue");
    EXPECT_EQ(run({"--drive", sheet}).err.rfind("tonalia: --drive " + sheet + ": ", 0), 0u);
    EXPECT_EQ(run({sheet}).err.rfind("tonalia: " + sheet + ": ", 0), 0u) << run({sheet}).err;
}

TEST(DriveChoice, FallsBackToTheDemoDiscWithoutADrive) {
    char** drives = cdio_get_devices(DRIVER_DEVICE);
    const bool machineHasDrive = drives != nullptr && drives[0] != nullptr;
    cdio_free_device_list(drives);
    if (machineHasDrive) {
        GTEST_SKIP() << "this machine has a CD drive";
    }
    const std::string demo = findDemoDisc();
    ASSERT_FALSE(demo.empty());
    EXPECT_TRUE(std::filesystem::exists(demo));
    EXPECT_EQ(findDefaultDrive(), demo);
    EXPECT_EQ(checkCdDrive(demo), "");
}
