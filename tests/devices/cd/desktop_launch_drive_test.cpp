// SPDX-License-Identifier: GPL-3.0-or-later
// The command line as a desktop's menu entry gives it (--drive=%u): a file:// URL names the disc
// image, and an empty value, which a start from the menu leaves, is the default drive.
#include "cd_images.h"

#include "app/command_line.h"

#include <QUrl>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

using namespace cd_test;

namespace {

CommandLine parse(std::vector<std::string> args, std::string* err = nullptr) {
    args.insert(args.begin(), "tonalia");
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    std::ostringstream out, errors;
    const CommandLine line =
        parseCommandLine(static_cast<int>(argv.size()), argv.data(), out, errors);
    if (err != nullptr) {
        *err = errors.str();
    }
    return line;
}

} // namespace

TEST(DesktopLaunch, OpensADiscImageGivenAsAFileUrl) {
    ImageCopies disc({});
    // A folder name a URL has to escape.
    const std::filesystem::path folder = disc.dir() / "live #1 100%";
    std::filesystem::create_directory(folder);
    for (const char* file : {"audio.cue", "audio.bin"}) {
        std::filesystem::copy_file(imagesDir() / file, folder / file);
    }
    const std::string cue = (folder / "audio.cue").string();
    const QUrl asUrl = QUrl::fromLocalFile(QString::fromStdString(cue));
    // As GIO passes it (every blank escaped), and as some desktops show it (blanks as they are).
    const std::string encoded = asUrl.toString(QUrl::FullyEncoded).toStdString();
    const std::string pretty = asUrl.toString().toStdString();
    ASSERT_NE(encoded.find("%20"), std::string::npos) << encoded;

    for (const std::vector<std::string>& args : {std::vector<std::string>{"--drive=" + encoded},
                                                 std::vector<std::string>{"--drive", encoded},
                                                 std::vector<std::string>{"--drive=" + pretty}}) {
        std::string err;
        const CommandLine line = parse(args, &err);
        EXPECT_FALSE(line.exitStatus.has_value()) << args.back() << ": " << err;
        EXPECT_EQ(line.drive, cue) << args.back();
    }
}

TEST(DesktopLaunch, AnEmptyDriveFromTheMenuIsTheDefaultDrive) {
    const CommandLine line = parse({"--drive="});
    EXPECT_FALSE(line.exitStatus.has_value());
    EXPECT_EQ(line.drive, "");

    // A file URL to nothing is refused like the path it names.
    std::string err;
    const CommandLine missing = parse({"--drive=file:///no/such/disc.cue"}, &err);
    EXPECT_EQ(missing.exitStatus, 2);
    EXPECT_NE(err.find("/no/such/disc.cue: no such file"), std::string::npos) << err;
}
