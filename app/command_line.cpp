// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include "platform/media/cd/cd_device.h"
#include "platform/paths/launch_argument.h"

#include <string_view>

namespace {

constexpr int kUsageError = 2;

void printHelp(std::ostream& out) {
    out << "Usage: tonalia [--drive PATH] [--no-lookup]\n"
           "A small player for audio CDs and media files.\n"
           "\n"
           "  --drive PATH   play the CD in the drive PATH (such as /dev/sr0) or the disc image\n"
           "                 PATH (.cue, .toc, .nrg or .iso); without it the first CD drive, or\n"
           "                 the demo disc when the machine has none\n"
           "  --no-lookup    do not look up the titles of a disc without CD-Text on\n"
           "                 MusicBrainz (which sends the disc's ID to the server)\n"
           "  --help         show this help and exit\n"
           "  --version      show the version and exit\n";
}

CommandLine fail(std::ostream& err, const std::string& message) {
    err << "tonalia: " << message << "\nTry 'tonalia --help' for more information.\n";
    return {{}, kUsageError};
}

} // namespace

CommandLine parseCommandLine(int argc, char** argv, std::ostream& out, std::ostream& err) {
    CommandLine line;
    bool haveDrive = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            printHelp(out);
            return {{}, 0};
        }
        if (arg == "--version") {
            out << "Tonalia 3.0\n";
            return {{}, 0};
        }
        if (arg == "--no-lookup") {
            line.noLookup = true;
            continue;
        }
        if (arg == "--drive" || arg.starts_with("--drive=")) {
            if (arg == "--drive") {
                if (i + 1 >= argc) {
                    return fail(err, "option '--drive' needs a path");
                }
                line.drive = argv[++i];
            } else {
                if (arg.size() == 8) {
                    // What the menu entry's --drive=%u leaves when a desktop starts it with no
                    // file: the default drive, as with no option.
                    continue;
                }
                line.drive = std::string(arg.substr(8));
            }
            if (line.drive.empty()) {
                return fail(err, "option '--drive' needs a path");
            }
            line.drive = driveFromLaunchArgument(line.drive);
            haveDrive = true;
            continue;
        }
        if (arg.starts_with("-")) {
            return fail(err, "unknown option '" + std::string(arg) + "'");
        }
        return fail(err, "unexpected argument '" + std::string(arg) + "'");
    }
    if (haveDrive) {
        const std::string problem = checkCdDrive(line.drive);
        if (!problem.empty()) {
            err << "tonalia: --drive " << line.drive << ": " << problem << "\n";
            return {{}, kUsageError};
        }
    }
    return line;
}
