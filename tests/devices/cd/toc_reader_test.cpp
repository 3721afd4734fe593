// SPDX-License-Identifier: GPL-3.0-or-later
// cdrdao tables of contents (.toc) read by our own reader as cdrdao's manual page defines them,
// on the shared disc layout: cdrdao's own kinds of test table (silence, zeros, pregaps, data
// tracks of every mode, CD-Text) give the track starts and disc ends of cdrdao's `show-toc`
// listings; the tables people have (read-toc's pregaps, albums cut from one file, enhanced CDs,
// sample counts, byte offsets, WAVE files, SWAP) give their tracks and their sound to the byte;
// broken ones are refused naming the line, with the same text a cue sheet gets for the same
// fault, and leave no file open.
#include "cd_images.h"
#include "support/open_handles.h"

#include "platform/media/cd/disc_source.h"
#include "platform/media/cd/image_source.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

using namespace cd_test;

namespace {

namespace fs = std::filesystem;

constexpr std::int32_t kSector = 2352;
constexpr std::int32_t kAudioBinSectors = 363; // audio.bin: audio.cue's three tracks

std::string writeFile(const ImageCopies& disc, const std::string& name, const std::string& text) {
    const std::string path = disc.path(name);
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// Each 16-bit sample's bytes swapped: raw sound as cdrdao takes it.
std::string swapped(std::string sound) {
    for (std::size_t i = 0; i + 1 < sound.size(); i += 2) {
        std::swap(sound[i], sound[i + 1]);
    }
    return sound;
}

std::string errorOpening(const std::string& path) {
    try {
        cd::openImage(path, false);
    } catch (const cd::SourceError& e) {
        return e.what();
    }
    return "(opened)";
}

// A disc as cdrdao's show-toc lists it: where each track starts (its INDEX 01, in sectors from
// the start of the program area) and where the last one ends.
struct Listing {
    std::string name;
    std::string toc;
    std::vector<std::int32_t> starts;
    std::vector<bool> audio;
    std::int32_t end;
};

void expectListing(const cd::CdToc& toc, const Listing& l) {
    ASSERT_EQ(toc.tracks.size(), l.starts.size());
    for (std::size_t i = 0; i < l.starts.size(); ++i) {
        EXPECT_EQ(toc.tracks[i].lba - 150, l.starts[i]) << "track " << i + 1;
        EXPECT_EQ(toc.tracks[i].audio, l.audio[i]) << "track " << i + 1;
    }
    EXPECT_EQ(toc.leadoutLba - 150, l.end);
}

} // namespace

// Tables of the kinds cdrdao's own tests hold (made of silence and zeros, so they need no data
// file); the figures are those of cdrdao's listings of its test tables, and for the two pregap
// tables that have none, what the manual's definition of START and PREGAP gives.
TEST(TocReader, LaysOutCdrdaosTestTablesAsItsListingsDo) {
    const std::vector<bool> a1{true}, a2{true, true}, d1{false};
    const std::string silence = "TRACK AUDIO\nNO COPY\nSILENCE 1:0:0\n";
    const std::vector<Listing> listings{
        {"one track of silence", "// a comment\n\n" + silence, {0}, a1, 4500},
        {"a pregap in track 1", silence + "START 0:10:0  // ten seconds\n", {750}, a1, 4500},
        {"two tracks", silence + "\n" + silence, {0, 4500}, a2, 9000},
        {"flags",
         "TRACK AUDIO\nCOPY\nPRE_EMPHASIS\nFOUR_CHANNEL_AUDIO\nSILENCE 1:0:0\n",
         {0},
         a1,
         4500},
        {"a catalogue number", "CATALOG \"1234567890123\"\n" + silence, {0}, a1, 4500},
        {"an ISRC", "TRACK AUDIO\nNO COPY\nISRC \"DEMUA9800001\"\nSILENCE 1:0:0\n", {0}, a1, 4500},
        {"a pregap in track 2",
         silence + "TRACK AUDIO\nISRC \"DEMUA9800001\"\nSILENCE 1:0:0\n"
                   "START 0:5:0\n",
         {0, 4875},
         a2,
         9000},
        {"index marks",
         "TRACK AUDIO\nSILENCE 3:0:0\nINDEX 1:0:0\nINDEX 2:0:0\n" + silence + "START 0:5:0\n",
         {0, 13875},
         a2,
         18000},
        {"five tracks with pregaps",
         "CD_DA\nCATALOG \"0724385356926\"\nTRACK AUDIO\nISRC \"USEM39600078\"\nCOPY\n"
         "SILENCE 0:10:0\nSTART 0:5:0\nTRACK AUDIO\nSILENCE 0:10:0\nSTART 0:2:0\nTRACK AUDIO\n"
         "SILENCE 0:10:0\nSTART 0:1:30\nTRACK AUDIO\nSTART 0:0:0\nSILENCE 0:10:0\nTRACK AUDIO\n"
         "SILENCE 0:6:1\nSTART 0:2:1\n",
         {375, 900, 1605, 2250, 3151},
         {true, true, true, true, true},
         3451},
        {"a MODE1 track", "CD_ROM\nTRACK MODE1\nZERO 1:0:0\n", {0}, d1, 4500},
        {"MODE1 then audio",
         "CD_ROM\nTRACK MODE1\nZERO 1:0:0\nTRACK AUDIO\nPREGAP 0:2:0\n"
         "SILENCE 1:0:0\n",
         {0, 4650},
         {false, true},
         9150},
        {"audio then MODE1",
         "CD_ROM\nTRACK AUDIO\nSILENCE 1:0:0\nTRACK MODE1\nPREGAP 0:2:0\n"
         "ZERO 1:0:0\n",
         {0, 4650},
         {true, false},
         9150},
        {"MODE1, audio, MODE1",
         "CD_ROM\nTRACK MODE1\nZERO 1:0:0\nTRACK AUDIO\nPREGAP 0:2:0\n"
         "SILENCE 1:0:0\nTRACK MODE1\nPREGAP 0:2:0\nZERO 1:0:0\n",
         {0, 4650, 9300},
         {false, true, false},
         13800},
        {"an XA disc",
         "CD_ROM_XA\nTRACK MODE2_FORM2\nZERO 1:0:0\nTRACK MODE2_FORM1\n"
         "PREGAP 0:2:0\nZERO 2:0:0\n",
         {0, 4650},
         {false, false},
         13650},
        {"a MODE2 track", "CD_ROM\nTRACK MODE2\nZERO 1:0:0\n", {0}, d1, 4500},
        {"a video CD",
         "CD_ROM_XA\nTRACK MODE1 // its file system\nZERO 1:0:0\n"
         "TRACK MODE2_FORM_MIX\nPREGAP 0:2:0\nZERO 1:0:0\n",
         {0, 4650},
         {false, false},
         9150},
        {"packed sub-channel data", "CD_DA\nTRACK MODE1 RW\nZERO 10:0:0\n", {0}, d1, 45000},
        {"raw sub-channel data", "CD_DA\nTRACK MODE1 RW_RAW\nZERO 10:0:0\n", {0}, d1, 45000},
        {"START before the silence",
         "CD_DA\nTRACK AUDIO\nSILENCE 00:10:00\nTRACK AUDIO\n"
         "START 00:02:00\nSILENCE 00:10:00\n",
         {0, 900},
         a2,
         1500},
        {"PREGAP before the silence",
         "CD_DA\nTRACK AUDIO\nSILENCE 00:10:00\nTRACK AUDIO\n"
         "PREGAP 00:02:00\nSILENCE 00:10:00\n",
         {0, 900},
         a2,
         1650},
    };
    ImageCopies disc({});
    for (const Listing& l : listings) {
        SCOPED_TRACE(l.name);
        const auto source = cd::openImage(writeFile(disc, "test.toc", l.toc), false);
        expectListing(source->readToc(), l);
    }
}

// CD-Text blocks as cdrdao writes them: a LANGUAGE_MAP in each form (`0 : EN`, `0: 9`, several
// on a line), items of binary data, empty strings, character sets; the lowest language's title
// and performer are kept, escapes and Latin-1 bytes read as text.
TEST(TocReader, ReadsCdTextInEveryFormCdrdaoWrites) {
    struct Case {
        std::string name;
        std::string toc;
        cd::CdText text;
        std::int32_t end;
    };
    const std::string trackText = "CD_TEXT {\n  LANGUAGE 0 {\n    TITLE \"Track \\\"Title\\\"\"\n"
                                  "    PERFORMER \"Performer\"\n    ISRC \"US-XX1-98-01234\"\n"
                                  "    ARRANGER \"\"\n  }\n}\n";
    const std::vector<Case> cases{
        {"a map to EN, and empty items",
         "CD_DA\nCD_TEXT {\n  LANGUAGE_MAP {\n    0 : EN  // English\n  }\n  LANGUAGE 0 {\n"
         "    TITLE \"CD Title\"\n    PERFORMER \"Perf\\\\ormer\"\n    DISC_ID \"XY12345\"\n"
         "    UPC_EAN \"\" // usually empty\n    GENRE { 0, 10, 255 }\n  }\n}\nTRACK AUDIO\n" +
             trackText + "SILENCE 1:0:0\n",
         {{"CD Title", "Perf\\\\ormer"}, {{"Track \"Title\"", "Performer"}}},
         4500},
        {"three languages and their character sets",
         "CD_DA\nCD_TEXT {\n  LANGUAGE_MAP {\n    0: 9\n    1: 15\n    2: 105\n  }\n"
         "  LANGUAGE 1 {\n    TITLE \"L'humidit\\351 de l'eau\"\n  }\n  LANGUAGE 0 {\n"
         "    ENCODING_ASCII\n    TITLE \"The Water\"\n    PERFORMER \"Jeanne\"\n  }\n"
         "  LANGUAGE 2 {\n    ENCODING_MS_JIS\n    TITLE \"\xE6\xB9\xBF\"\n  }\n}\n"
         "TRACK AUDIO\nCD_TEXT {\n  LANGUAGE 1 {\n    TITLE \"Canicule\"\n  }\n"
         "  LANGUAGE 0 {\n    TITLE \"Heat Wave\"\n    PERFORMER \"Jeanne\"\n  }\n}\n"
         "SILENCE 01:00:00\nTRACK AUDIO\nSILENCE 01:00:00\n",
         {{"The Water", "Jeanne"}, {{"Heat Wave", "Jeanne"}, {}}},
         9000},
        {"a map on one line, and Latin-1 text",
         "CD_TEXT { LANGUAGE_MAP { 0 : 9 1 : EN } LANGUAGE 0 { TITLE \"Caf\\351\" } }\n"
         "TRACK AUDIO SILENCE 0:4:0\n",
         {{"Caf\xC3\xA9", ""}, {{}}},
         300},
    };
    ImageCopies disc({});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto source = cd::openImage(writeFile(disc, "test.toc", c.toc), false);
        const cd::CdToc toc = source->readToc();
        EXPECT_EQ(toc.text, c.text);
        EXPECT_EQ(toc.leadoutLba - 150, c.end);
    }
}

// The tables people have, over audio.bin (363 sectors) and files made from it: each gives its
// tracks, and each track's sound is audio.bin's, whatever byte order or form its file has.
TEST(TocReader, PlaysTheTablesPeopleHaveWithTheirFilesSound) {
    ImageCopies disc({"audio.bin", "wave.wav"});
    const std::string sound = readAll(disc.path("audio.bin"));
    writeFile(disc, "big-endian.bin", swapped(sound));
    // audio.bin big-endian after a header of 1000 bytes, as some writers leave one.
    writeFile(disc, "header.raw", std::string(1000, '\x7F') + swapped(sound));
    // Raw sectors with 96 bytes of sub-channel data after each (read-cd --read-subchan rw_raw).
    std::string withSubChannel;
    for (std::size_t s = 0; s < kAudioBinSectors; ++s) {
        withSubChannel += swapped(sound.substr(s * kSector, kSector)) + std::string(96, '\x5A');
    }
    writeFile(disc, "subchannel.bin", withSubChannel);
    writeFile(disc, "data.bin", std::string(40 * 2048, '\x01'));

    struct Case {
        std::string name;
        std::string toc;
        Listing listing;
        // For each audio track, the sector of audio.bin its INDEX 01 holds.
        std::vector<std::int32_t> fileSectors;
    };
    const std::vector<Case> cases{
        {"read-toc's pregap: SILENCE, FILE, START",
         "CD_DA\nTRACK AUDIO\nSILENCE 00:01:00\nFILE \"big-endian.bin\" 0 00:02:10\n"
         "START 00:01:00\nTRACK AUDIO\nFILE \"big-endian.bin\" 00:02:10 00:01:23\n"
         "START 00:00:30\nTRACK AUDIO\nFILE \"big-endian.bin\" 00:03:33\n",
         {"", "", {75, 265, 333}, {true, true, true}, 75 + kAudioBinSectors},
         {0, 190, 258}},
        {"an album cut from one file, little-endian with SWAP",
         "CD_DA\nTRACK AUDIO\nAUDIOFILE \"audio.bin\" SWAP 0 00:02:10\nTRACK AUDIO\n"
         "AUDIOFILE \"audio.bin\" SWAP 00:02:10 00:01:38\nTRACK AUDIO\n"
         "AUDIOFILE \"audio.bin\" SWAP 00:03:48 0\n",
         {"", "", {0, 160, 273}, {true, true, true}, kAudioBinSectors},
         {0, 160, 273}},
        {"a WAVE file, a track made of two pieces, and sample counts",
         "CD_DA\nTRACK AUDIO\nFILE \"wave.wav\" 0 94080\nFILE \"wave.wav\" 00:02:00 00:00:10\n"
         "TRACK AUDIO\nFILE \"wave.wav\" 94080 0\n",
         {"", "", {0, 170}, {true, true}, 170 + kAudioBinSectors - 160},
         {0, 160}},
        {"a byte offset past a header",
         "CD_DA\nTRACK AUDIO\nFILE \"header.raw\" #1000 0 00:04:00\nTRACK AUDIO\n"
         "FILE \"header.raw\" #1000 00:04:00\n",
         {"", "", {0, 300}, {true, true}, kAudioBinSectors},
         {0, 300}},
        {"an enhanced CD: audio tracks, then data in a DATAFILE",
         "CD_ROM\nTRACK AUDIO\nFILE \"big-endian.bin\" 0 00:03:48\nTRACK AUDIO\n"
         "FILE \"big-endian.bin\" 00:03:48\nTRACK MODE1\nPREGAP 00:02:00\nDATAFILE \"data.bin\"\n",
         {"", "", {0, 273, 363 + 150}, {true, true, false}, 363 + 150 + 40},
         {0, 273}},
        {"raw sectors with sub-channel data",
         "CD_DA\nTRACK AUDIO RW_RAW\nDATAFILE \"subchannel.bin\"\n",
         {"", "", {0}, {true}, kAudioBinSectors},
         {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto source = cd::openImage(writeFile(disc, "test.toc", c.toc), false);
        const cd::CdToc toc = source->readToc();
        expectListing(toc, c.listing);
        for (std::size_t i = 0; i < c.fileSectors.size(); ++i) {
            std::string got(10 * kSector, '\0');
            ASSERT_TRUE(source->readAudio(toc.tracks[i].lba, 10,
                                          reinterpret_cast<std::uint8_t*>(got.data())))
                << source->readError();
            EXPECT_TRUE(got == sound.substr(std::size_t(c.fileSectors[i]) * kSector, got.size()))
                << "track " << i + 1 << " is not audio.bin's sound";
        }
        if (!toc.tracks.back().audio) {
            // Data is never played; where it lies in an audio track's span, it is silence.
            std::string sector(kSector, '\x55');
            EXPECT_TRUE(source->readAudio(toc.tracks.back().lba, 1,
                                          reinterpret_cast<std::uint8_t*>(sector.data())));
            EXPECT_EQ(sector, std::string(kSector, '\0'));
        }
    }
}

TEST(TocReader, FindsItsFilesBesideItWhateverTheCurrentFolder) {
    ImageCopies disc({"audio.bin"});
    ImageCopies elsewhere({});
    writeFile(elsewhere, "audio.bin", std::string(10 * kSector, '\0')); // a decoy
    const fs::path old = fs::current_path();
    fs::current_path(elsewhere.dir());
    for (const std::string line :
         {"FILE \"audio.bin\" 0", "FILE\r\"audio.bin\" 0", "\tFILE\t\"audio.bin\"\t0\r",
          "AUDIOFILE \"audio.bin\" 0 // a note", "DATAFILE \"audio.bin\""}) {
        SCOPED_TRACE(line);
        const auto source =
            cd::openImage(writeFile(disc, "test.toc", "CD_DA\nTRACK AUDIO\n" + line + "\n"), false);
        EXPECT_EQ(source->readToc().leadoutLba, 150 + kAudioBinSectors);
    }
    fs::current_path(old);
}

// The same fault reads the same in a table of contents and in a cue sheet, but for the name of
// the sheet; each names the line.
TEST(TocReader, RefusesBrokenTablesNamingTheLineAsACueSheetWould) {
    ImageCopies disc({"audio.bin"});
    struct Case {
        std::string toc;
        std::string cue;
        std::string says;
    };
    const std::string cueStart = "FILE \"audio.bin\" BINARY\n  TRACK 01 AUDIO\n";
    const std::vector<Case> cases{
        {"CD_DA\nTRACK AUDIO\nFILE \"audio.bin\" 00:05:00 00:01:00\n",
         cueStart + "    INDEX 01 00:05:00\n",
         "line 3: track 1 lies past the end of its file 'audio.bin', which holds 00:04:63"},
        {"CD_DA\nTRACK AUDIO\nFILE \"audio.bin\" 0 00:00:100\n",
         cueStart + "    INDEX 01 00:00:100\n",
         "line 3: track 1 in 'audio.bin': '00:00:100' is not a time: frames run from 0 to 74 "
         "(75 to a second)"},
        {"CD_DA\nTRACK AUDIO\nFILE \"audio.bin\" 0 00:01:00\nSILENCE 00:61:00\n",
         cueStart + "    INDEX 00 00:00:00\n    INDEX 01 00:61:00\n",
         "line 4: track 1 in 'audio.bin': '00:61:00' is not a time: seconds run from 0 to 59"},
        {"CD_DA\nTRACK AUDIO\nFILE \"audio.bin\" 0\nINDEX -00:02:00\n",
         cueStart + "    INDEX 01 00:00:00\n  TRACK 02 AUDIO\n    INDEX 01 -00:02:00\n",
         "'-00:02:00' is a negative time"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        const std::string toc = errorOpening(writeFile(disc, "test.toc", c.toc));
        const std::string cue = errorOpening(writeFile(disc, "test.cue", c.cue));
        EXPECT_EQ(toc.substr(0, toc.find(':')), "not a valid table of contents");
        EXPECT_EQ(cue.substr(0, cue.find(':')), "not a valid cue sheet");
        EXPECT_NE(toc.find(c.says.substr(c.says.find(':'))), std::string::npos) << toc;
        EXPECT_NE(cue.find(c.says.substr(c.says.find(':'))), std::string::npos) << cue;
        if (c.says.rfind("line", 0) == 0) {
            EXPECT_EQ(toc.substr(toc.find(": ") + 2), c.says);
            EXPECT_EQ(cue.substr(cue.find(": ") + 2), c.says);
        }
    }
}

// A time's fields may have any number of digits, leading zeros counting for nothing: a table
// of contents and a cue sheet place a track at the same sector for the same time as written.
TEST(TocReader, ReadsATimeOfAnyDigitsAsACueSheetDoes) {
    ImageCopies disc({"audio.bin"});
    struct Case {
        std::string time;
        std::int32_t sectors;
    };
    const std::vector<Case> cases{
        {"00:02:00", 150}, {"00:002:00", 150}, {"0:2:0", 150}, {"000:0002:0074", 224}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        const auto toc =
            cd::openImage(writeFile(disc, "test.toc",
                                    "CD_DA\nTRACK AUDIO\nFILE \"audio.bin\" 0 " + c.time +
                                        "\nTRACK AUDIO\nFILE \"audio.bin\" " + c.time + "\n"),
                          false);
        const auto cue = cd::openImage(writeFile(disc, "test.cue",
                                                 "FILE \"audio.bin\" BINARY\n  TRACK 01 AUDIO\n"
                                                 "    INDEX 01 00:00:00\n  TRACK 02 AUDIO\n"
                                                 "    INDEX 01 " +
                                                     c.time + "\n"),
                                       false);
        EXPECT_EQ(toc->readToc().tracks.at(1).lba, 150 + c.sectors);
        EXPECT_EQ(cue->readToc().tracks.at(1).lba, 150 + c.sectors);
    }
}

TEST(TocReader, RefusesWhatItCannotPlayWithAClearMessageAndKeepsNoFileOpen) {
    ImageCopies disc({"audio.bin"});
    ASSERT_EQ(::mkfifo(disc.path("pipe").c_str(), 0600), 0);
    fs::create_directory(disc.path("folder"));
    std::string manyTracks = "CD_DA\n";
    for (int i = 0; i < 100; ++i) {
        manyTracks +=
            "TRACK AUDIO\nFILE \"audio.bin\" 00:00:0" + std::to_string(i % 3) + " 00:00:01\n";
    }
    struct Case {
        std::string toc;
        std::string says;
    };
    const std::vector<Case> cases{
        {"CD_DA\nTRACK AUDIO\nFILE \"pipe\" 0\n",
         "the data file 'pipe' named by the table of contents is not a file"},
        {"CD_DA\nTRACK AUDIO\nDATAFILE \"folder\"\n", "'folder' named by the table of contents "
                                                      "is not a file"},
        {"CD_DA\nTRACK AUDIO\nFILE \"absent.bin\" 0\n",
         "the data file 'absent.bin' named by the table of contents is missing"},
        {"CD_DA\nTRACK AUDIO\nFIFO \"pipe\" 00:01:00\n", "line 3: FIFO reads from a named pipe"},
        {"CD_DA\nTRACK\nFILE \"audio.bin\" 0\n", "line 2: 'FILE' is not a track mode"},
        {"CD_ROM\nTRACK MODE7\nZERO 00:01:00\n", "line 2: 'MODE7' is not a track mode"},
        {"CD_ROM\nTRACK MODE1\nSILENCE 00:01:00\n", "line 3: SILENCE is for audio tracks"},
        {"CD_DA\nTRACK AUDIO\nFILE \"audio.bin\" 0 00:00:10\nSTART 00:00:10\n",
         "line 4: START lies at or past the end of track 1"},
        {"CD_DA\nTRACK AUDIO\nFILE \"audio.bin\" 0\nTRACK AUDIO\nFILE \"audio.bin\" 0 00:00:10 "
         "extra\n",
         "line 5: 'extra' is out of place in a track"},
        {"CD_DA\nTRACK AUDIO\nFILE \"audio.bin 0\n", "line 3: a string is not closed"},
        {"CD_DA\nCD_TEXT {\n  LANGUAGE 0 {\n    TITLE \"Nothing\"\n  }\n}\n", "holds no tracks"},
        {manyTracks, "more than 99 tracks"},
        {"CD_DA\nTRACK AUDIO\nSILENCE 9999999999:00:00\n", "longer than the player can count"},
        {std::string("CD_DA\nTRACK AUDIO\0\x01", 20), "line 2: the file holds a byte that is not "
                                                      "text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toc);
        const std::string toc = writeFile(disc, "test.toc", c.toc);
        const int handles = test_support::openHandleCount();
        for (int attempt = 0; attempt < 3; ++attempt) {
            const std::string error = errorOpening(toc);
            EXPECT_NE(error.find(c.says), std::string::npos) << error;
        }
        EXPECT_EQ(test_support::openHandleCount(), handles);
    }
}

TEST(TocReader, OpensWithAsManyTracksAsADiscHolds) {
    ImageCopies disc({"audio.bin"});
    std::string text = "CD_DA\n";
    for (int i = 0; i < 99; ++i) {
        text += "TRACK AUDIO\nFILE \"audio.bin\" " + std::to_string(3 * i * 588) + " 00:00:03\n";
    }
    const auto source = cd::openImage(writeFile(disc, "test.toc", text), false);
    const cd::CdToc toc = source->readToc();
    ASSERT_EQ(toc.tracks.size(), 99u);
    EXPECT_EQ(toc.tracks[98].lba - toc.tracks[97].lba, 3);
    EXPECT_EQ(toc.leadoutLba - toc.tracks[98].lba, 3);
}

// A disc image without audio, of whatever mode and form, is a data disc: one track the device
// reports, not audio, that cannot be played ("Data Disk" in the window).
TEST(TocReader, DataOnlyImagesOfEveryModeAreADataDisc) {
    ImageCopies disc({"data.iso", "datasheet.cue"});
    writeFile(disc, "raw.bin", std::string(40 * kSector, '\x01'));
    writeFile(disc, "graphics.bin", std::string(40 * (kSector + 96), '\x02'));
    const std::vector<std::pair<std::string, std::string>> images{
        {"data.iso", ""},
        {"datasheet.cue", ""},
        {"mode2.cue", "FILE \"raw.bin\" BINARY\n  TRACK 01 MODE2/2352\n    INDEX 01 00:00:00\n"},
        {"cdg.cue", "FILE \"graphics.bin\" BINARY\n  TRACK 01 CDG\n    INDEX 01 00:00:00\n"},
        {"unknown.cue", "FILE \"raw.bin\" BINARY\n  TRACK 01 MODEx/2xxx\n    INDEX 01 00:00:00\n"
                        "  TRACK 02 MODE1/2352\n    INDEX 01 00:00:20\n"},
        {"form1.toc", "CD_ROM_XA\nTRACK MODE2_FORM1\nDATAFILE \"raw.bin\" 00:00:20\n"
                      "TRACK MODE2_FORM2\nZERO 00:00:20\n"},
        {"mode1.toc", "CD_ROM\nTRACK MODE1_RAW\nDATAFILE \"raw.bin\"\n"},
    };
    for (const auto& [name, text] : images) {
        SCOPED_TRACE(name);
        if (!text.empty()) {
            writeFile(disc, name, text);
        }
        auto device = openCdDevice(disc.path(name));
        EXPECT_EQ(device->trackCount(), 1);
        EXPECT_FALSE(device->isAudioTrack(1));
        EXPECT_THROW(device->play(), MediaDeviceFailure);
    }
}

// A sheet whose name does not say what it is is known by its text, through our own readers.
TEST(TocReader, KnowsASheetWithoutAnExtensionByItsText) {
    ImageCopies disc({"audio.cue", "audio.toc", "audio.bin"});
    fs::copy_file(disc.path("audio.cue"), disc.path("a sheet"));
    fs::copy_file(disc.path("audio.toc"), disc.path("a table"));
    writeFile(disc, "a note", "TRACK 01 AUDIO is the best\n");
    for (const char* name : {"a sheet", "a table"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(cd::openImage(disc.path(name), false)->readToc().tracks.size(), 3u);
    }
    EXPECT_EQ(errorOpening(disc.path("a note")),
              "not a CD drive or a disc image (.cue, .toc, .nrg, .iso)");
}
