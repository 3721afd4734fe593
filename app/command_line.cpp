// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include "platform/media/cd/cd_device.h"
#include "platform/media/system_devices.h"
#include "platform/paths/launch_argument.h"

#include <QCommandLineParser>
#include <QStringList>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string_view>

namespace {

constexpr int kUsageError = 2;

// The toolkit's options that take a value; the application reads them from argv itself.
const QStringList kToolkitValueOptions{
    QStringLiteral("platform"),        QStringLiteral("platformpluginpath"),
    QStringLiteral("platformtheme"),   QStringLiteral("plugin"),
    QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowicon"),
    QStringLiteral("qwindowtitle"),    QStringLiteral("style"),
    QStringLiteral("stylesheet"),      QStringLiteral("display"),
    QStringLiteral("geometry"),        QStringLiteral("session")};
const QStringList kToolkitFlagOptions{QStringLiteral("reverse"), QStringLiteral("widgetcount")};

void printHelp(std::ostream& out) {
    out << "Usage: tonalia [--drive PATH] [--no-lookup] [--new-instance] [FILE]\n"
           "A small player for audio CDs and media files.\n"
           "\n"
           "  --drive PATH   play the CD in the drive PATH (such as /dev/sr0) or the disc image\n"
           "                 PATH (.cue, .toc, .nrg or .iso); without it the first CD drive, or\n"
           "                 the demo disc when the machine has none\n"
           "  FILE           a disc image or drive (as --drive), a cdda:// or file:// URL, or a\n"
           "                 media file to play in file mode\n"
           "  --no-lookup    do not look up the titles of a disc without CD-Text on\n"
           "                 MusicBrainz (which sends the disc's ID to the server)\n"
           "  --new-instance start a player of its own even when one is running\n"
           "  --help         show this help and exit\n"
           "  --version      show the version and exit\n"
           "\n"
           "The toolkit's options are taken too: -platform NAME, -style NAME, -stylesheet FILE,\n"
           "-display DISPLAY, -geometry GEOMETRY, -qwindowgeometry GEOMETRY, -qwindowtitle TITLE,\n"
           "-qwindowicon FILE, -platformtheme NAME, -platformpluginpath PATH, -plugin NAME,\n"
           "-session ID, -reverse, -widgetcount.\n";
}

CommandLine fail(std::ostream& err, const std::string& message) {
    err << "tonalia: " << message << "\nTry 'tonalia --help' for more information.\n";
    return {{}, {}, false, false, kUsageError};
}

// The argument as the user typed it for an option the parser did not know.
std::string typedOption(const QStringList& args, const QString& name) {
    for (const QString& arg : args) {
        QString bare = arg;
        while (bare.startsWith(QLatin1Char('-'))) {
            bare.remove(0, 1);
        }
        if (bare.section(QLatin1Char('='), 0, 0) == name) {
            return arg.toStdString();
        }
    }
    return "--" + name.toStdString();
}

} // namespace

CommandLine parseCommandLine(int argc, char** argv, std::ostream& out, std::ostream& err) {
    QStringList args;
    for (int i = 0; i < argc; ++i) {
        // What the menu entry's --drive=%u leaves when a desktop starts it with no file: the
        // default drive, as with no option.
        if (i > 0 && std::string_view(argv[i]) == "--drive=") {
            continue;
        }
        args << QString::fromLocal8Bit(argv[i]);
    }
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("help"), QStringLiteral("h")});
    const QCommandLineOption version(QStringLiteral("version"));
    const QCommandLineOption drive(QStringLiteral("drive"), {}, QStringLiteral("PATH"));
    const QCommandLineOption noLookup(QStringLiteral("no-lookup"));
    const QCommandLineOption newInstance(QStringLiteral("new-instance"));
    parser.addOptions({help, version, drive, noLookup, newInstance});
    for (const QString& name : kToolkitValueOptions) {
        parser.addOption(QCommandLineOption(name, {}, QStringLiteral("VALUE")));
    }
    for (const QString& name : kToolkitFlagOptions) {
        parser.addOption(QCommandLineOption(name));
    }
    parser.addPositionalArgument(QStringLiteral("FILE"), {});
    if (!parser.parse(args)) {
        if (!parser.unknownOptionNames().isEmpty()) {
            return fail(err, "unknown option '" +
                                 typedOption(args.mid(1), parser.unknownOptionNames().first()) +
                                 "'");
        }
        if (parser.errorText().contains(QStringLiteral("drive"))) {
            return fail(err, "option '--drive' needs a path");
        }
        return fail(err, parser.errorText().toStdString());
    }
    if (parser.isSet(help)) {
        printHelp(out);
        return {{}, {}, false, false, 0};
    }
    if (parser.isSet(version)) {
        out << "Tonalia 3.0\n";
        return {{}, {}, false, false, 0};
    }
    CommandLine line;
    line.noLookup = parser.isSet(noLookup);
    line.newInstance = parser.isSet(newInstance);
    bool haveDrive = false;
    if (parser.isSet(drive)) {
        line.drive = parser.value(drive).toStdString();
        if (line.drive.empty()) {
            return fail(err, "option '--drive' needs a path");
        }
        line.drive = driveFromLaunchArgument(line.drive);
        haveDrive = true;
    }
    // One player plays one thing: the first FILE is what it opens.
    const QStringList files = parser.positionalArguments();
    if (!files.isEmpty() && !haveDrive) {
        const std::string named = driveFromLaunchArgument(files.first().toStdString());
        if (named.empty()) {
            return fail(err, "unexpected argument ''");
        }
        if (hasDiscImageName(named) || checkCdDrive(named).empty()) {
            line.drive = named;
            haveDrive = true;
        } else if (std::filesystem::is_regular_file(named)) {
            line.mediaFile = named;
        } else if (!std::filesystem::exists(named)) {
            return fail(err, named + ": no such file");
        } else {
            return fail(err, "unexpected argument '" + named + "'");
        }
    }
    if (haveDrive) {
        const std::string problem = checkCdDrive(line.drive);
        if (!problem.empty()) {
            err << "tonalia: --drive " << line.drive << ": " << problem << "\n";
            return {{}, {}, false, false, kUsageError};
        }
    }
    return line;
}
