// SPDX-License-Identifier: GPL-3.0-or-later
// Why a disc image is refused, or stops while playing, in the user's language: the error box's
// text for damaged sheets and files, in the written English (the C locale every suite runs in)
// and under German, with the line, the track and the file's name filled in where the
// translation puts them.
#include "cd_images.h"

#include "platform/media/cd/disc_source.h"
#include "platform/media/cd/image_source.h"
#include "platform/media/media_device.h"
#include "support/german_texts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace cd_test;

namespace {

// audio.bin holds 363 sectors (00:04:63).
const std::string kCueStart = "FILE \"audio.bin\" BINARY\n  TRACK 01 AUDIO\n";

struct Case {
    const char* what;
    std::string name;    // the file opened, written with...
    std::string content; // ...this
    std::string english; // the reason after "Cannot open <path>: "
    std::string german;  // and after "<path> kann nicht geöffnet werden: "
};

const std::vector<Case> kCases{
    {"a line with a bad time", "time.cue", kCueStart + "    INDEX 01 00:61:00\n",
     "not a valid cue sheet: line 3: track 1 in 'audio.bin': '00:61:00' is not a time: seconds "
     "run from 0 to 59",
     "kein gültiges Cue-Sheet: Zeile 3: Titel 1 in „audio.bin“: „00:61:00“ ist keine Zeit: "
     "Sekunden gehen von 0 bis 59"},
    {"a table of contents with a bad time", "time.toc",
     "CD_DA\nTRACK AUDIO\nFILE \"audio.bin\" 0 00:00:100\n",
     "not a valid table of contents: line 3: track 1 in 'audio.bin': '00:00:100' is not a time: "
     "frames run from 0 to 74 (75 to a second)",
     "kein gültiges Inhaltsverzeichnis: Zeile 3: Titel 1 in „audio.bin“: „00:00:100“ ist keine "
     "Zeit: Frames gehen von 0 bis 74 (75 pro Sekunde)"},
    {"a track past its file's end", "past.cue",
     kCueStart + "    INDEX 01 00:00:00\n  TRACK 02 AUDIO\n    INDEX 01 00:05:00\n",
     "not a valid cue sheet: line 5: track 2 lies past the end of its file 'audio.bin', which "
     "holds 00:04:63",
     "kein gültiges Cue-Sheet: Zeile 5: Titel 2 liegt hinter dem Ende seiner Datei „audio.bin“, "
     "die 00:04:63 enthält"},
    {"a missing audio file", "absent.cue",
     "FILE \"absent.flac\" WAVE\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n",
     "the audio file 'absent.flac' named by the cue sheet is missing",
     "die Audiodatei „absent.flac“, die das Cue-Sheet nennt, fehlt"},
    {"a missing data file of a table of contents", "absent.toc",
     "CD_DA\nTRACK AUDIO\nFILE \"absent.bin\" 0\n",
     "the data file 'absent.bin' named by the table of contents is missing",
     "die Datendatei „absent.bin“, die das Inhaltsverzeichnis nennt, fehlt"},
    {"indexes running backwards", "backwards.cue",
     kCueStart + "    INDEX 01 00:02:00\n  TRACK 02 AUDIO\n    INDEX 01 00:01:00\n",
     "the disc image is damaged: line 5: the cue sheet's indexes run backwards at track 2",
     "das CD-Abbild ist beschädigt: Zeile 5: die Indexe des Cue-Sheets laufen bei Titel 2 "
     "rückwärts"},
    {"an empty file", "empty.cue", "", "the file is empty", "die Datei ist leer"},
    {"a sheet's name on a file that is no sheet", "notes.cue", "hello\n",
     "not a valid cue sheet: line 1: 'hello' is not a cue sheet keyword",
     "kein gültiges Cue-Sheet: Zeile 1: „hello“ ist kein Schlüsselwort eines Cue-Sheets"},
    {"a file that is no image", "notes.txt", "hello\n",
     "not a CD drive or a disc image (.cue, .toc, .nrg, .iso)",
     "weder ein CD-Laufwerk noch ein CD-Abbild (.cue, .toc, .nrg, .iso)"},
    {"a .bin without its sheet", "lonely.bin", std::string(2352, '\0'),
     "a .bin image is played through its cue sheet, and 'lonely.cue' is missing",
     "ein .bin-Abbild wird über sein Cue-Sheet abgespielt, und „lonely.cue“ fehlt"},
};

std::string errorBoxText(const std::string& path) {
    try {
        openCdDevice(path);
    } catch (const DeviceOpenError& e) {
        return e.what();
    }
    return "(opened)";
}

std::string write(const ImageCopies& disc, const Case& c) {
    std::ofstream(disc.path(c.name), std::ios::binary) << c.content;
    return disc.path(c.name);
}

TEST(ImageReasonsInTheUsersLanguage, ADamagedImageIsRefusedInEnglishAndInGerman) {
    ImageCopies disc({"audio.bin"});
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const std::string path = write(disc, c);
        EXPECT_EQ(errorBoxText(path), "Cannot open " + path + ": " + c.english);
    }
    const GermanTexts german;
    ASSERT_TRUE(german.ours());
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const std::string path = disc.path(c.name);
        EXPECT_EQ(errorBoxText(path), path + " kann nicht geöffnet werden: " + c.german);
    }
}

// A file that shrinks under the image while it plays: the reason the read gives.
TEST(ImageReasonsInTheUsersLanguage, AFileCutShortWhilePlayingSaysSoInGerman) {
    ImageCopies disc({"audio.bin"});
    std::ofstream(disc.path("short.cue")) << "FILE \"audio.bin\" BINARY\n  TRACK 01 AUDIO\n"
                                             "    INDEX 01 00:00:00\n";
    const GermanTexts german;
    ASSERT_TRUE(german.ours());
    const auto source = cd::openImage(disc.path("short.cue"), false);
    ASSERT_EQ(::truncate(disc.path("audio.bin").c_str(), 0), 0);
    std::vector<std::uint8_t> sector(2352);
    EXPECT_FALSE(source->readAudio(source->readToc().tracks[0].lba, 1, sector.data()));
    EXPECT_EQ(source->readError(),
              "die Datendatei „audio.bin“ endet vor den abgespielten Sektoren");
}

} // namespace
