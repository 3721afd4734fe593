// SPDX-License-Identifier: GPL-3.0-or-later
// --no-lookup: no disc is looked up online; with --drive, in either order, and named in the help.
#include "cd_images.h"

#include "app/command_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

CommandLine parse(std::vector<std::string> args, std::string* out = nullptr) {
    args.insert(args.begin(), "tonalia");
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    std::ostringstream printed, errors;
    const CommandLine line =
        parseCommandLine(static_cast<int>(argv.size()), argv.data(), printed, errors);
    if (out != nullptr) {
        *out = printed.str();
    }
    return line;
}

} // namespace

TEST(NoLookupOption, TurnsTheLookupOffBesideADriveAndIsInTheHelp) {
    EXPECT_FALSE(parse({}).noLookup);
    const CommandLine alone = parse({"--no-lookup"});
    EXPECT_TRUE(alone.noLookup);
    EXPECT_FALSE(alone.exitStatus);
    const cd_test::ImageCopies disc({"audio.cue", "audio.bin"});
    const std::string image = disc.path("audio.cue");
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--no-lookup", "--drive", image},
          std::vector<std::string>{"--drive", image, "--no-lookup"}}) {
        const CommandLine line = parse(args);
        EXPECT_TRUE(line.noLookup);
        EXPECT_EQ(line.drive, image);
        EXPECT_FALSE(line.exitStatus);
    }
    std::string help;
    parse({"--help"}, &help);
    EXPECT_NE(help.find("--no-lookup"), std::string::npos);
}
