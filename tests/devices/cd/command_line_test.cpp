// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: help, version, --drive checked before any window, errors with status 2.
#include "cd_images.h"

#include "app/command_line.h"
#include "platform/media/cd/cd_device.h"
#include "platform/media/cd/drive_choice.h"

#include <cdio/cdio.h>
#include <gtest/gtest.h>

#include <sstream>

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
        {{cue, media, "/no/such/file"}, cue, "", leftOut(media) + leftOut("/no/such/file")},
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
