// SPDX-License-Identifier: GPL-3.0-or-later
// Why a name from outside is refused (the command line's lines on stderr, the reasons of the
// file mode's error box) in the user's language: German where German is loaded, and the written
// English, to the character, where nothing is. Each name lands in the translated text as given.
#include "app/command_line.h"
#include "platform/media/file/file_messages.h"
#include "platform/paths/outside_name.h"
#include "support/german_texts.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Each text in the written English and as the German translation has it.
struct Said {
    std::string english;
    std::string german;
};

class RefusalTexts : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        if (german()) {
            ASSERT_TRUE(germanTexts_.emplace().ours())
                << "no German translation in " << ourTranslationsFolder().toStdString();
        }
        folder_ = dir_.path().toStdString();
    }
    static bool german() { return std::string(GetParam()) == "de"; }
    static const std::string& expected(const Said& said) {
        return german() ? said.german : said.english;
    }
    std::string path(const std::string& name) const { return folder_ + "/" + name; }

private:
    std::optional<GermanTexts> germanTexts_;
    QTemporaryDir dir_;
    std::string folder_;
};

// What parseCommandLine writes to stderr for args.
std::string refusalOf(std::vector<std::string> args) {
    args.insert(args.begin(), "tonalia");
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    std::ostringstream out, err;
    parseCommandLine(static_cast<int>(argv.size()), argv.data(), out, err);
    return err.str();
}

TEST_P(RefusalTexts, NamesTheSystemCannotTake) {
    const std::string tooLong(5000, 'a');
    const std::string partTooLong = "/music/" + std::string(300, 'a') + ".wav";
    const std::vector<std::pair<std::string, Said>> cases{
        {"", {"no file is named", "es ist keine Datei angegeben"}},
        {std::string("a\0b.wav", 7),
         {"the name holds a NUL byte, which no file name can hold",
          "der Name enthält ein NUL-Byte, das kein Dateiname enthalten kann"}},
        {tooLong,
         {"the name is 5000 bytes long, longer than the system allows (" +
              std::to_string(PATH_MAX - 1) + ")",
          "der Name ist 5000 Byte lang, länger als das System erlaubt (" +
              std::to_string(PATH_MAX - 1) + ")"}},
        {partTooLong,
         {"a part of the name is 304 bytes long, longer than the system allows (" +
              std::to_string(NAME_MAX) + ")",
          "ein Teil des Namens ist 304 Byte lang, länger als das System erlaubt (" +
              std::to_string(NAME_MAX) + ")"}},
    };
    for (const auto& [name, said] : cases) {
        EXPECT_EQ(outside_name::problem(name), expected(said)) << name.substr(0, 40);
    }
}

TEST_P(RefusalTexts, WhatANameIsOnDisk) {
    std::filesystem::create_symlink(path("b.wav"), path("a.wav"));
    std::filesystem::create_symlink(path("a.wav"), path("b.wav"));
    EXPECT_EQ(outside_name::lookAt(path("a.wav")).problem,
              expected({"its path goes round a loop of symbolic links",
                        "sein Pfad führt im Kreis durch symbolische Verknüpfungen"}));
    const std::vector<std::pair<outside_name::Kind, Said>> kinds{
        {outside_name::Kind::Folder, {"a folder", "ein Ordner"}},
        {outside_name::Kind::NamedPipe, {"a named pipe", "eine benannte Pipe"}},
        {outside_name::Kind::Socket, {"a socket", "ein Socket"}},
        {outside_name::Kind::Device, {"a device", "ein Gerät"}},
        {outside_name::Kind::BlockDevice, {"a device", "ein Gerät"}},
    };
    for (const auto& [kind, said] : kinds) {
        EXPECT_EQ(outside_name::kindText(kind), expected(said));
    }
}

// The file mode names what it got instead of a file in one whole sentence for each kind, the
// same in English as before its kind was passed as a word.
TEST_P(RefusalTexts, TheFileModeSaysWhatIsNotAFile) {
    const std::string name = "/music/caf\xE9.wav"; // Latin-1: the name's bytes stay
    const std::vector<std::pair<outside_name::Kind, Said>> kinds{
        {outside_name::Kind::Folder,
         {"\"" + name + "\" is a folder, not a media file that can be played",
          "„" + name + "“ ist ein Ordner, keine abspielbare Mediendatei"}},
        {outside_name::Kind::NamedPipe,
         {"\"" + name + "\" is a named pipe, not a media file that can be played",
          "„" + name + "“ ist eine benannte Pipe, keine abspielbare Mediendatei"}},
        {outside_name::Kind::Socket,
         {"\"" + name + "\" is a socket, not a media file that can be played",
          "„" + name + "“ ist ein Socket, keine abspielbare Mediendatei"}},
        {outside_name::Kind::Device,
         {"\"" + name + "\" is a device, not a media file that can be played",
          "„" + name + "“ ist ein Gerät, keine abspielbare Mediendatei"}},
        {outside_name::Kind::BlockDevice,
         {"\"" + name + "\" is a device, not a media file that can be played",
          "„" + name + "“ ist ein Gerät, keine abspielbare Mediendatei"}},
    };
    for (const auto& [kind, said] : kinds) {
        EXPECT_EQ(file_device::notAFile(name, kind), expected(said));
    }
}

// The first line is what the desktop's box shows, without "tonalia: " and "--drive ": both stay
// as typed in every language.
TEST_P(RefusalTexts, TheCommandLineRefusesInTheUsersLanguage) {
    std::filesystem::create_directory(path("folder.wav"));
    std::ofstream(path("notes.ogg")) << "not a sound";
    const Said tryHelp{"Try 'tonalia --help' for more information.\n",
                       "„tonalia --help“ zeigt weitere Informationen.\n"};
    struct Case {
        std::vector<std::string> args;
        Said said;  // the first line
        bool usage; // followed by the hint at --help
    };
    const std::vector<Case> cases{
        {{"--volume=3"},
         {"tonalia: unknown option '--volume=3'", "tonalia: unbekannte Option „--volume=3“"},
         true},
        {{"--drive"},
         {"tonalia: option '--drive' needs a path",
          "tonalia: die Option „--drive“ braucht einen Pfad"},
         true},
        {{path("caf\xE9.xyz")},
         {"tonalia: " + path("caf\xE9.xyz") + ": no such file",
          "tonalia: " + path("caf\xE9.xyz") + ": keine Datei dieses Namens"},
         true},
        {{path("folder.wav")},
         {"tonalia: " + path("folder.wav") +
              ": a folder, not a CD drive, a disc image or a media file",
          "tonalia: " + path("folder.wav") +
              ": ein Ordner, kein CD-Laufwerk, kein CD-Abbild und keine Mediendatei"},
         true},
        {{"--drive", "http://example.org/disc.cue"},
         {"tonalia: --drive http://example.org/disc.cue: only files on this machine and CD "
          "drives open, not http:// addresses",
          "tonalia: --drive http://example.org/disc.cue: nur Dateien auf diesem Rechner und "
          "CD-Laufwerke lassen sich öffnen, keine http://-Adressen"},
         true},
        {{"file://elsewhere/music/a.ogg"},
         {"tonalia: file://elsewhere/music/a.ogg: names a file on another machine (elsewhere); "
          "only files on this one open",
          "tonalia: file://elsewhere/music/a.ogg: nennt eine Datei auf einem anderen Rechner "
          "(elsewhere); nur Dateien auf diesem lassen sich öffnen"},
         true},
        {{"cdda:///"},
         {"tonalia: cdda:///: names no drive", "tonalia: cdda:///: nennt kein Laufwerk"},
         true},
        {{path("notes.ogg"), path("b\xE9.ogg")},
         {"tonalia: one disc or file plays at a time; '" + path("b\xE9.ogg") + "' is left out",
          "tonalia: es wird immer nur eine CD oder Datei abgespielt; „" + path("b\xE9.ogg") +
              "“ wird ausgelassen"},
         false},
        {{path("notes.ogg"), "b.ogg", "c.ogg", "d.ogg"},
         {"tonalia: one disc or file plays at a time; 'b.ogg' and 2 more are left out",
          "tonalia: es wird immer nur eine CD oder Datei abgespielt; „b.ogg“ wird ausgelassen "
          "(dazu 2 weitere)"},
         false},
    };
    for (const Case& c : cases) {
        const std::string line = expected(c.said) + "\n";
        EXPECT_EQ(refusalOf(c.args), c.usage ? line + expected(tryHelp) : line) << c.args[0];
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, RefusalTexts, testing::Values("C", "de"),
                         [](const testing::TestParamInfo<const char*>& param) {
                             return std::string(param.param) == "de" ? "German" : "English";
                         });

} // namespace
