// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include "platform/locale/our_text.h"
#include "platform/media/cd/cd_device.h"
#include "platform/media/system_devices.h"
#include "platform/paths/launch_argument.h"
#include "platform/paths/outside_name.h"
#include "program_version.h"

#include <QCommandLineParser>
#include <QStringList>

#include <algorithm>
#include <cctype>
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

// The command line's texts are made before the application exists: ourText loads our
// translation for the user's locale itself. The program's name and the options stay as typed.
constexpr const char* kContext = "CommandLine";

void printHelp(std::ostream& out) {
    out << ourText(
        kContext,
        QT_TRANSLATE_NOOP(
            "CommandLine",
            "Usage: tonalia [--drive PATH] [--no-lookup] [--new-instance] [FILE]\n"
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
            "-display DISPLAY, -geometry GEOMETRY, -qwindowgeometry GEOMETRY, -qwindowtitle "
            "TITLE,\n"
            "-qwindowicon FILE, -platformtheme NAME, -platformpluginpath PATH, -plugin NAME,\n"
            "-session ID, -reverse, -widgetcount.\n"),
        {});
}

// A second byte that continues a well-formed UTF-8 sequence after the lead byte (RFC 3629: no
// overlong form, no surrogate, nothing past U+10FFFF).
bool continuesUtf8(unsigned char lead, unsigned char second) {
    switch (lead) {
    case 0xE0:
        return second >= 0xA0 && second <= 0xBF;
    case 0xED:
        return second >= 0x80 && second <= 0x9F;
    case 0xF0:
        return second >= 0x90 && second <= 0xBF;
    case 0xF4:
        return second >= 0x80 && second <= 0x8F;
    default:
        return second >= 0x80 && second <= 0xBF;
    }
}

// The length of the well-formed UTF-8 sequence at the start of bytes; 0 when there is none.
std::size_t utf8Length(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    const std::size_t length = lead < 0x80                    ? 1
                               : lead >= 0xC2 && lead <= 0xDF ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    if (length <= 1) {
        return length;
    }
    if (bytes.size() < length || !continuesUtf8(lead, static_cast<unsigned char>(bytes[1]))) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        const auto next = static_cast<unsigned char>(bytes[i]);
        if (next < 0x80 || next > 0xBF) {
            return 0;
        }
    }
    return length;
}

// An argument as text the parser reads without losing a byte: a file name need not be UTF-8
// (one made under a Latin-1 locale), and QString::fromLocal8Bit would turn such a byte into
// U+FFFD. Each byte outside well-formed UTF-8 becomes the lone surrogate U+DC80..U+DCFF, which no
// UTF-8 decodes to; argumentBytes() gives the bytes back.
QString argumentText(std::string_view bytes) {
    QString text;
    while (!bytes.empty()) {
        const std::size_t length = utf8Length(bytes);
        if (length == 0) {
            text += QChar(char16_t(0xDC00 + static_cast<unsigned char>(bytes[0])));
            bytes.remove_prefix(1);
        } else {
            text += QString::fromUtf8(bytes.data(), static_cast<qsizetype>(length));
            bytes.remove_prefix(length);
        }
    }
    return text;
}

std::string argumentBytes(const QString& text) {
    std::string bytes;
    QString run; // text that is UTF-8 again
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            run += text[i];
            run += text[++i];
        } else if (unit >= 0xDC80 && unit <= 0xDCFF) {
            bytes += run.toStdString();
            run.clear();
            bytes += static_cast<char>(unit - 0xDC00);
        } else {
            run += text[i];
        }
    }
    return bytes + run.toStdString();
}

const char* const kDriveNeedsAPath =
    QT_TRANSLATE_NOOP("CommandLine", "option '--drive' needs a path");

CommandLine fail(std::ostream& err, const std::string& message) {
    err << "tonalia: " << message << "\n"
        << ourText(kContext,
                   QT_TRANSLATE_NOOP("CommandLine", "Try 'tonalia --help' for more information."),
                   {})
        << "\n";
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
            return argumentBytes(arg);
        }
    }
    return "--" + argumentBytes(name);
}

// A name from the command line with why it cannot be taken: "NAME: why".
std::string refusedName(const std::string& shown, const std::string& why) {
    //: %1 is a file, drive or URL as it was named on the command line, %2 why it cannot be
    //: opened
    return ourText(kContext, QT_TRANSLATE_NOOP("CommandLine", "%1: %2"), {shown, why});
}

// Why a name from the command line cannot be taken: what reading it as a URL or path found, else
// what the system would refuse in it; empty when it can be taken.
std::string nameProblem(const LaunchName& named) {
    return named.problem.empty() ? outside_name::problem(named.path) : named.problem;
}

// Takes the FILE given as the disc (a drive, a cdda:// URL, a disc image) or the media file of
// line; false with the reason in refusal when it names neither. Never throws: a name the system
// cannot take is refused before any look at the disk.
bool takeFile(const std::string& given, CommandLine& line, std::string& refusal) {
    const LaunchName named = readLaunchArgument(given);
    const std::string problem = nameProblem(named);
    if (!problem.empty()) {
        refusal = refusedName(given.empty() ? "''" : outside_name::shown(given), problem);
        return false;
    }
    const std::string shown = outside_name::shown(named.path);
    const outside_name::Look look = outside_name::lookAt(named.path);
    // A drive (by URL or its device node) or a disc image is the disc, and its check says what
    // is wrong with it as --drive does.
    if (named.drive || hasDiscImageName(named.path) ||
        look.kind == outside_name::Kind::BlockDevice) {
        line.drive = named.path;
        return true;
    }
    if (!look.problem.empty()) {
        refusal = refusedName(shown, look.problem);
        return false;
    }
    switch (look.kind) {
    case outside_name::Kind::File:
        // A cue sheet or another disc image under another name is the disc.
        if (checkCdDrive(named.path).empty()) {
            line.drive = named.path;
        } else {
            line.mediaFile = named.path;
        }
        return true;
    case outside_name::Kind::Missing:
        //: %1 is a file named on the command line
        refusal = ourText(kContext, QT_TRANSLATE_NOOP("CommandLine", "%1: no such file"), {shown});
        return false;
    default:
        //: %1 is a name given on the command line, %2 what it is ("a folder", "a named pipe",
        //: "a device", "a socket")
        refusal = ourText(kContext,
                          QT_TRANSLATE_NOOP("CommandLine",
                                            "%1: %2, not a CD drive, a disc image or a media file"),
                          {shown, outside_name::kindText(look.kind)});
        return false;
    }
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
        args << argumentText(argv[i]);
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
            //: %1 is the option as it was typed, such as --volume
            return fail(err,
                        ourText(kContext, QT_TRANSLATE_NOOP("CommandLine", "unknown option '%1'"),
                                {typedOption(args.mid(1), parser.unknownOptionNames().first())}));
        }
        if (parser.errorText().contains(QStringLiteral("drive"))) {
            return fail(err, ourText(kContext, kDriveNeedsAPath, {}));
        }
        return fail(err, parser.errorText().toStdString());
    }
    if (parser.isSet(help)) {
        printHelp(out);
        return {{}, {}, false, false, 0};
    }
    if (parser.isSet(version)) {
        out << "Tonalia " TONALIA_VERSION "\n";
        return {{}, {}, false, false, 0};
    }
    CommandLine line;
    line.noLookup = parser.isSet(noLookup);
    line.newInstance = parser.isSet(newInstance);
    bool haveDrive = false;
    if (parser.isSet(drive)) {
        const std::string given = argumentBytes(parser.value(drive));
        if (given.empty()) {
            return fail(err, ourText(kContext, kDriveNeedsAPath, {}));
        }
        const LaunchName named = readLaunchArgument(given);
        const std::string problem = nameProblem(named);
        if (!problem.empty()) {
            return fail(err, "--drive " + refusedName(outside_name::shown(given), problem));
        }
        line.drive = named.path;
        haveDrive = true;
    }
    // One player plays one thing: the first FILE is what it opens (none beside --drive).
    const QStringList files = parser.positionalArguments();
    const qsizetype firstLeftOut = haveDrive ? 0 : 1;
    if (!files.isEmpty() && !haveDrive) {
        std::string refusal;
        if (!takeFile(argumentBytes(files.first()), line, refusal)) {
            return fail(err, refusal);
        }
        haveDrive = !line.drive.empty();
    }
    if (haveDrive) {
        const std::string problem = checkCdDrive(line.drive);
        if (!problem.empty()) {
            // Named as the user named it: with the option only when it was typed.
            err << "tonalia: " << (parser.isSet(drive) ? "--drive " : "")
                << refusedName(outside_name::shown(line.drive), problem) << "\n";
            return {{}, {}, false, false, kUsageError};
        }
    }
    // What it leaves out is said once the start is sure (a refusal's line stays the first, which
    // the desktop's box shows), so that "open with" on many files does not seem to lose them; in
    // one line, however many there are.
    if (firstLeftOut < files.size()) {
        const qsizetype others = files.size() - firstLeftOut - 1;
        const std::string first = outside_name::shown(argumentBytes(files[firstLeftOut]));
        std::string leftOut;
        if (others > 0) {
            //: %1 is the first name left out, %2 how many more are (at least one)
            leftOut = ourText(kContext,
                              QT_TRANSLATE_NOOP("CommandLine", "one disc or file plays at a time; "
                                                               "'%1' and %2 more are left out"),
                              {first, std::to_string(others)});
        } else {
            //: %1 is the one name left out
            leftOut =
                ourText(kContext,
                        QT_TRANSLATE_NOOP("CommandLine",
                                          "one disc or file plays at a time; '%1' is left out"),
                        {first});
        }
        err << "tonalia: " << leftOut << "\n";
    }
    return line;
}
