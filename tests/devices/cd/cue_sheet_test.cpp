// SPDX-License-Identifier: GPL-3.0-or-later
// Disc images from cue sheets in every layout rippers write: one BINARY file of any name, one
// file per track in another folder, MOTOROLA samples, one WAV or FLAC for the whole disc, one
// file per track with the gaps at the end of the file before, and a data track. All hold the
// same sound as audio.bin, so every read is checked against it to the byte.
#include "cd_images.h"

#include "platform/media/cd/cd_device.h"
#include "platform/media/cd/image_source.h"
#include "platform/media/media_player.h"

#include <QString>
#include <gst/gst.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

using namespace cd_test;

namespace {

constexpr std::int32_t kBytesPerSector = 2352;

struct Layout {
    std::string sheet;
    std::vector<std::string> files;
};

// The layouts with audio.cue's table of contents and sound.
const std::vector<Layout> kSameDisc{
    {"album.cue", {"album.cue", "Album (Disc 1).bin"}},
    {"motorola.cue", {"motorola.cue", "motorola.raw"}},
    {"wave.cue", {"wave.cue", "wave.wav"}},
    {"flac.cue", {"flac.cue", "wave.wav"}},
    {"gaps.cue", {"gaps.cue", "gaps 01.wav", "gaps 02.wav", "gaps 03.wav"}},
};

// Encodes a WAV file as FLAC, the way a lossless rip is made.
void encodeFlac(const std::string& wav, const std::string& flac) {
    gst_init(nullptr, nullptr);
    GError* error = nullptr;
    GstElement* pipeline = gst_parse_launch(
        ("filesrc location=\"" + wav +
         "\" ! wavparse ! audioconvert ! flacenc ! filesink location=\"" + flac + "\"")
            .c_str(),
        &error);
    ASSERT_NE(pipeline, nullptr) << (error != nullptr ? error->message : "");
    gst_element_set_state(pipeline, GST_STATE_PLAYING);
    GstBus* bus = gst_element_get_bus(pipeline);
    GstMessage* done = gst_bus_timed_pop_filtered(
        bus, 30 * GST_SECOND, static_cast<GstMessageType>(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(GST_MESSAGE_TYPE(done), GST_MESSAGE_EOS);
    gst_message_unref(done);
    gst_object_unref(bus);
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(pipeline);
}

// Copies of a layout's files, with the FLAC made when the layout needs it.
std::unique_ptr<ImageCopies> copiesOf(const Layout& layout) {
    auto copies = std::make_unique<ImageCopies>(layout.files);
    if (layout.sheet == "flac.cue") {
        encodeFlac(copies->path("wave.wav"), copies->path("wave.flac"));
        std::filesystem::remove(copies->path("wave.wav")); // the FLAC alone is played
    }
    return copies;
}

// The sound of sectors [lba, lba + count) as audio.bin holds it.
std::string original(const std::string& bin, std::int32_t lba, std::int32_t count) {
    return bin.substr(static_cast<std::size_t>(lba - 150) * kBytesPerSector,
                      static_cast<std::size_t>(count) * kBytesPerSector);
}

std::string read(cd::DiscSource& source, std::int32_t lba, std::int32_t count) {
    std::string out(static_cast<std::size_t>(count) * kBytesPerSector, '\x55');
    EXPECT_TRUE(source.readAudio(lba, count, reinterpret_cast<std::uint8_t*>(out.data())))
        << "sectors " << lba << " + " << count << ": " << source.readError();
    return out;
}

std::string errorOpening(const std::string& path) {
    try {
        openCdDevice(path);
    } catch (const DeviceOpenError& e) {
        return e.what();
    }
    return "(opened)";
}

} // namespace

TEST(CueSheets, GiveEveryLayoutTheDiscsTableOfContents) {
    for (const Layout& layout : kSameDisc) {
        SCOPED_TRACE(layout.sheet);
        const auto disc = copiesOf(layout);
        auto device = openCdDevice(disc->path(layout.sheet));
        ASSERT_EQ(device->trackCount(), 3);
        for (int n = 1; n <= 3; ++n) {
            EXPECT_EQ(device->trackPosition(n), kStarts[n - 1]) << n;
            EXPECT_EQ(device->trackLength(n), kLengths[n - 1]) << n;
            EXPECT_TRUE(device->isAudioTrack(n));
        }
        EXPECT_EQ(device->length(), kDiscLength);
    }
}

TEST(CueSheets, PlayABinGivenAloneThroughTheSheetBesideIt) {
    ImageCopies disc({"audio.cue", "audio.bin", "Album (Disc 1).bin"});
    EXPECT_EQ(openCdDevice(disc.path("audio.bin"))->trackCount(), 3);
    EXPECT_NE(checkCdDrive(disc.path("Album (Disc 1).bin")).find("'Album (Disc 1).cue' is missing"),
              std::string::npos)
        << checkCdDrive(disc.path("Album (Disc 1).bin"));
}

TEST(CueSheets, ReadTheSameSoundInEveryLayoutToTheByte) {
    const std::string bin = readAll(imagesDir() / "audio.bin");
    for (const Layout& layout : kSameDisc) {
        SCOPED_TRACE(layout.sheet);
        const auto disc = copiesOf(layout);
        auto source = cd::openImage(disc->path(layout.sheet), false);
        // Track starts, the ends of files and tracks, blocks across them, the last sector; out
        // of order, so a decoded file seeks back and forth.
        const std::vector<std::pair<std::int32_t, std::int32_t>> reads{
            {150, 15}, {310, 15}, {423, 15}, {300, 15}, {295, 30}, {415, 15},
            {512, 1},  {200, 7},  {150, 1},  {498, 15}, {305, 10}, {151, 300}};
        for (const auto& [lba, count] : reads) {
            const std::string got = read(*source, lba, count);
            const std::string want = original(bin, lba, count);
            std::size_t at = 0;
            while (at < got.size() && got[at] == want[at]) {
                ++at;
            }
            EXPECT_EQ(at, got.size()) << "sectors " << lba << " + " << count << ": differs from "
                                      << "sample " << at / 4;
        }
        std::string out(kBytesPerSector, '\0');
        EXPECT_FALSE(source->readAudio(513, 1, reinterpret_cast<std::uint8_t*>(out.data())));
    }
}

TEST(CueSheets, PlaceAPregapOfSilenceAndReadFilesFromAnotherFolder) {
    const std::string bin = readAll(imagesDir() / "audio.bin");
    ImageCopies disc(
        {"sheets/pertrack.cue", "bins/track 01.bin", "bins/track 02.bin", "bins/track 03.bin"});
    auto device = openCdDevice(disc.path("sheets/pertrack.cue"));
    ASSERT_EQ(device->trackCount(), 3);
    EXPECT_EQ(device->trackPosition(2), kStarts[1]);
    EXPECT_EQ(device->trackLength(2), 3507); // 113 frames and the 150 of track 3's pregap
    EXPECT_EQ(device->trackPosition(3), 7640);
    EXPECT_EQ(device->trackLength(3), kLengths[2]);
    EXPECT_EQ(device->length(), 8840);
    device.reset();

    // The same sheet as Windows rippers write it: backslashes, and names in another case.
    std::ofstream(disc.path("sheets/windows.cue"))
        << "FILE \"..\\BINS\\Track 01.BIN\" BINARY\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n"
           "FILE \"..\\bins\\TRACK 02.bin\" BINARY\n  TRACK 02 AUDIO\n    INDEX 01 00:00:00\n";
    EXPECT_EQ(openCdDevice(disc.path("sheets/windows.cue"))->trackCount(), 2);

    auto source = cd::openImage(disc.path("sheets/pertrack.cue"), false);
    EXPECT_TRUE(read(*source, 300, 20) == original(bin, 300, 20)); // across two files
    EXPECT_TRUE(read(*source, 423, 150) == std::string(150 * kBytesPerSector, '\0'));
    EXPECT_TRUE(read(*source, 570, 10) ==
                std::string(3 * kBytesPerSector, '\0') + original(bin, 423, 7));
}

TEST(CueSheets, PlayOnAcrossFilesWithoutAGap) {
    const Layout& gaps = kSameDisc.back();
    const auto disc = copiesOf(gaps);
    auto device = openCdDevice(disc->path(gaps.sheet));
    device->seekTo(kStarts[1] - 300, true);
    device->play();
    expectRealTimePace(*device, 800);
    EXPECT_TRUE(waitUntil([&] { return device->position() > kStarts[1]; }, 2000));
    EXPECT_EQ(device->mode(), DeviceMode::Playing);
}

TEST(CueSheets, KeepTheDiscsTextWithItsTable) {
    ImageCopies disc({"album.cue", "Album (Disc 1).bin", "audio.toc", "audio.bin"});
    struct Case {
        std::string image;
        cd::CdText text;
    };
    const std::vector<Case> cases{
        {"album.cue",
         {{"Layouts", "The Test Band"},
          {{"One", "Player 1"}, {"Two", "Player 2"}, {"Three", "Player 3"}}}},
        {"audio.toc",
         {{"Test Audio", "Tonalia"},
          {{"One", "Tonalia"}, {"Two", "Tonalia"}, {"Three", "Tonalia"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.image);
        auto device = openCdDevice(disc.path(c.image));
        EXPECT_EQ(device->discText(), c.text);
        device->openDoor(true);
        EXPECT_EQ(device->discText(), cd::CdText{}); // no disc, no text
    }
}

TEST(CueSheets, TakeASheetWithoutAudioAsADataDisc) {
    ImageCopies disc({"datasheet.cue", "data.iso"});
    auto device = openCdDevice(disc.path("datasheet.cue"));
    EXPECT_EQ(device->trackCount(), 1);
    EXPECT_FALSE(device->isAudioTrack(1));
    EXPECT_EQ(device->length(), 2534); // 190 sectors
    EXPECT_THROW(device->play(), MediaDeviceFailure);
}

TEST(CueSheets, RefuseBrokenSheetsWithAClearMessage) {
    ImageCopies disc(
        {"missing-wave.cue", "garbage.cue", "garbage.wav", "backwards.cue", "audio.bin"});
    const auto write = [&](const std::string& name, const std::string& text) {
        std::ofstream(disc.path(name), std::ios::binary) << text;
        return disc.path(name);
    };
    std::string manyTracks = "FILE \"audio.bin\" BINARY\n";
    for (int n = 1; n <= 3000; ++n) {
        manyTracks += "  TRACK " + std::to_string(n) +
                      " AUDIO\n    INDEX 01 00:00:" + std::to_string(n % 75) + "\n";
    }
    // A sheet a little over a mebibyte, read to past its limit in pieces.
    std::string longSheet = "FILE \"audio.bin\" BINARY\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n";
    while (longSheet.size() <= (1 << 20)) {
        longSheet += "REM " + std::string(95, 'x') + "\n";
    }
    // A sparse file as long as 400 GB of sectors: more than the device's positions can count.
    {
        std::ofstream(disc.path("huge.bin")) << "";
        ASSERT_EQ(::truncate(disc.path("huge.bin").c_str(), 400LL * 1000 * 1000 * 1000), 0);
    }
    std::filesystem::create_symlink(disc.path("loop-a.bin"), disc.path("loop-b.bin"));
    std::filesystem::create_symlink(disc.path("loop-b.bin"), disc.path("loop-a.bin"));
    // Opening a named pipe waits for a writer that never comes.
    ASSERT_EQ(::mkfifo(disc.path("pipe.bin").c_str(), 0600), 0);
    struct Case {
        std::string path;
        std::string says;
    };
    const std::vector<Case> cases{
        {disc.path("missing-wave.cue"), "the audio file 'absent.flac' named by the cue sheet is "
                                        "missing"},
        {disc.path("garbage.cue"), "cannot decode the audio file 'garbage.wav': "},
        {disc.path("backwards.cue"), "damaged"},
        {write("binary.cue", std::string("FILE \"audio.bin\" BINARY\n\0\x01\xFF\x7F", 29)),
         "not a valid cue sheet"},
        {write("many.cue", manyTracks), "more than 99 tracks"},
        {write("long.cue", longSheet), "too long"},
        {write("far.cue", "FILE \"audio.bin\" BINARY\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n"
                          "  TRACK 02 AUDIO\n    INDEX 01 9999999:00:00\n"),
         "longer than the player can count"},
        {write("huge.cue", "FILE \"huge.bin\" BINARY\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n"),
         "longer than the player can count"},
        {write("loop.cue", "FILE \"loop-a.bin\" BINARY\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n"),
         "cannot read the data file 'loop-a.bin'"},
        {write("long-name.cue", "FILE \"" + std::string(300, 'x') +
                                    ".bin\" BINARY\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n"),
         "cannot read the data file"},
        {write("pipe.cue", "FILE \"pipe.bin\" BINARY\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n"),
         "the data file 'pipe.bin' named by the cue sheet is not a file"},
        {write("no-index.cue", "FILE \"audio.bin\" BINARY\n  TRACK 01 AUDIO\n"),
         "not a valid cue sheet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_NE(checkCdDrive(c.path).find(c.says), std::string::npos) << checkCdDrive(c.path);
        const std::string error = errorOpening(c.path);
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
    // GStreamer's own words follow the file's name.
    const std::string garbage = errorOpening(disc.path("garbage.cue"));
    EXPECT_GT(garbage.size(), garbage.find("': ") + 5) << garbage;
}

// Sheets as people have them: a file named by two FILE lines is read from its start at each;
// modes libcue does not know (EAC's MODEx/2xxx, CDG) are data tracks, listed and never played;
// keywords in any case, CRLF lines, lines of CD-Text and catalogue data nothing here uses. And
// libcue never has a word to say on standard error, for these or for hostile sheets.
TEST(CueSheets, ReadSheetsAsPeopleHaveThem) {
    ImageCopies disc({"audio.bin"});
    const std::string bin = readAll(disc.path("audio.bin"));
    std::ofstream(disc.path("graphics.bin"), std::ios::binary) << std::string(40 * 2448, '\x11');
    struct Case {
        std::string name;
        std::string sheet;
        std::vector<std::int32_t> starts; // sectors
        std::vector<bool> audio;
        std::int32_t leadout;
    };
    const std::string threeTracks = "  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n  TRACK 02 AUDIO\n"
                                    "    INDEX 01 00:02:10\n";
    const std::vector<Case> cases{
        {"the same file named twice",
         "FILE \"audio.bin\" BINARY\n" + threeTracks +
             "FILE \"audio.bin\" BINARY\n  TRACK 03 AUDIO\n    INDEX 01 00:00:00\n",
         {150, 310, 513},
         {true, true, true},
         876},
        {"EAC's unknown data mode",
         "FILE \"audio.bin\" BINARY\n" + threeTracks +
             "  TRACK 03 MODEx/2xxx\n"
             "    INDEX 01 00:03:48\n",
         {150, 310, 423},
         {true, true, false},
         513},
        {"a CD+G track",
         "FILE \"graphics.bin\" BINARY\n  TRACK 01 CDG\n    INDEX 01 00:00:00\n",
         {150},
         {false},
         190},
        {"keywords in lower case, CRLF, and lines not used",
         "\xEF\xBB\xBFrem GENRE Rock\r\ncatalog 0724385356926\r\ntitle \"Lower\"\r\n"
         "file \"audio.bin\" binary\r\n  track 01 audio\r\n    flags DCP\r\n    isrc "
         "USEM39600078\r\n    index 01 00:00:00\r\n  Track 02 Audio\r\n    Index 00 00:02:00\r\n"
         "    Index 01 00:02:10\r\n",
         {150, 310},
         {true, true},
         513},
    };
    testing::internal::CaptureStderr();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(disc.path("test.cue"), std::ios::binary) << c.sheet;
        const auto source = cd::openImage(disc.path("test.cue"), false);
        const cd::CdToc toc = source->readToc();
        ASSERT_EQ(toc.tracks.size(), c.starts.size());
        for (std::size_t i = 0; i < c.starts.size(); ++i) {
            EXPECT_EQ(toc.tracks[i].lba, c.starts[i]) << i + 1;
            EXPECT_EQ(toc.tracks[i].audio, c.audio[i]) << i + 1;
        }
        EXPECT_EQ(toc.leadoutLba, c.leadout);
        if (c.audio.back()) {
            // The last track's start: audio.bin's sector 0 when it is read again, else its own.
            const std::int32_t inFile = c.starts.back() == 513 ? 0 : c.starts.back() - 150;
            EXPECT_TRUE(read(*source, c.starts.back(), 5) == original(bin, 150 + inFile, 5));
        } else {
            std::string out(kBytesPerSector, '\x55');
            EXPECT_TRUE(
                source->readAudio(c.starts.back(), 1, reinterpret_cast<std::uint8_t*>(out.data())));
            EXPECT_EQ(out, std::string(kBytesPerSector, '\0')); // data is muted
        }
    }
    // Hostile sheets: refused with a message, not a line from libcue.
    for (const std::string& hostile :
         {std::string("FILE \"a.bin\" BINARY\n  TRACK 01 AUDIO\n  TRACK 02 AUDIO\n"),
          std::string("FILE \"a.bin\" BINARY\n  TRACK 01 AUDIO\n    INDEX 01 00:00:100\n"),
          std::string("FILE \"a.bin\" BINARY\n  TRACK 01 AUDIO\n    INDEX 01 -00:00:01\n"),
          std::string("FILE \"a.bin\" BINARY\n  TRACK 01 AUDIO\n    BOGUS 01\n"),
          std::string("TRACK 01 AUDIO\n    INDEX 01 00:00:00\n"),
          "FILE \"audio.bin\" BINARY\n" + threeTracks + "  TRACK 03 AUDIO\n    INDEX 01 00:02:10\n",
          std::string("FILE \"a.bin BINARY\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n")}) {
        std::ofstream(disc.path("test.cue"), std::ios::binary) << hostile;
        EXPECT_NE(errorOpening(disc.path("test.cue")).find("not a valid cue sheet: line "),
                  std::string::npos)
            << errorOpening(disc.path("test.cue"));
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// A disc is as long as its files hold, never more: an index past the end of its file is a
// broken sheet, refused naming the track, the file and where it ends; a sheet whose indexes lie
// inside a short file plays what it holds.
TEST(CueSheets, RefuseAnIndexPastTheEndOfItsFileAndPlayWhatAShortFileHolds) {
    ImageCopies disc({"truncated.cue", "truncated.bin"});
    EXPECT_EQ(checkCdDrive(disc.path("truncated.cue")),
              "not a valid cue sheet: line 13: track 3 lies past the end of its file "
              "'truncated.bin', which holds 00:02:50");
    std::string sheet = readAll(disc.path("truncated.cue"));
    sheet.erase(sheet.find("  TRACK 03"));
    std::ofstream(disc.path("two.cue")) << sheet;
    MediaPlayer player(std::make_shared<SingleDrive>(disc.path("two.cue")));
    player.openCdAudio();
    player.setTimeFormat(TimeFormat::Milliseconds);
    ASSERT_EQ(player.tracks(), 2);
    EXPECT_EQ(player.trackPosition(2), kStarts[1]);
    EXPECT_EQ(player.length(), 4667); // the file's 200 whole sectors
    player.seekTo(player.length() - 300);
    player.play(AtTheEnd::Stay);
    ASSERT_TRUE(waitUntil([&] { return player.mode() == DeviceMode::Stopped; }, 8000));
    EXPECT_EQ(player.lastError(), "");
}

// A Nero image of the same three tracks, written track at once: libcdio places each track after
// a two-second gap, and each track's sound is audio.bin's.
TEST(NeroImages, ReadsAndPlaysANeroImage) {
    const std::string bin = readAll(imagesDir() / "audio.bin");
    ImageCopies disc({"audio.nrg"});
    {
        auto source = cd::openImage(disc.path("audio.nrg"), false);
        const cd::CdToc toc = source->readToc();
        ASSERT_EQ(toc.tracks.size(), 3u);
        const std::int32_t fileSector[] = {0, 160, 273};
        for (std::size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(toc.tracks[i].audio);
            const std::int32_t lba = toc.tracks[i].lba;
            EXPECT_TRUE(read(*source, lba, 10) == original(bin, 150 + fileSector[i], 10));
        }
    }
    auto device = openCdDevice(disc.path("audio.nrg"));
    ASSERT_EQ(device->trackCount(), 3);
    EXPECT_EQ(device->trackPosition(1), kStarts[0]);
    device->play();
    ASSERT_TRUE(waitUntil([&] { return device->position() > kStarts[0] + 300; }, 5000));
    EXPECT_EQ(device->mode(), DeviceMode::Playing);
}

namespace {

// The table of contents an image gives, and its reads, for the cases below.
struct ImageTable {
    std::vector<std::int32_t> starts;
    std::vector<bool> audio;
    std::int32_t leadout;
};

void expectTable(const cd::CdToc& toc, const ImageTable& want) {
    ASSERT_EQ(toc.tracks.size(), want.starts.size());
    for (std::size_t i = 0; i < want.starts.size(); ++i) {
        EXPECT_EQ(toc.tracks[i].lba, want.starts[i]) << "track " << i + 1;
        EXPECT_EQ(toc.tracks[i].audio, want.audio[i]) << "track " << i + 1;
    }
    EXPECT_EQ(toc.leadoutLba, want.leadout);
}

std::string utf16(const std::string& utf8, bool bigEndian) {
    std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t unit : QString::fromUtf8(utf8).toStdU16String()) {
        const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
        out += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return out;
}

} // namespace

// Sheets as Windows writes them: UTF-8 with or without a byte-order mark, UTF-16 with one, the
// system's code page (Windows-1252), and any line ends. Titles read as written; a file is found
// by its name as written, and by that name in UTF-8 (a file copied to this system from Windows
// has its name in UTF-8 since).
TEST(CueSheets, ReadTextAndFileNamesAsTheSheetWasWritten) {
    ImageCopies disc({"audio.bin"});
    std::filesystem::copy_file(disc.path("audio.bin"), disc.path("Café.bin"));
    std::filesystem::copy_file(disc.path("audio.bin"), disc.path("Se\xF1"
                                                                 "al.bin"));
    const std::string sheet =
        "PERFORMER \"\xE2\x80\x9CNo\xC3\xABl\xE2\x80\x9D \xE2\x80\x93 "
        "Zo\xC3\xAB\"\nTITLE \"Caf\xC3\xA9 cr\xC3\xA8me\"\n"
        "FILE \"Café.bin\" BINARY\n  TRACK 01 AUDIO\n    TITLE \"Se\xC3\xB1or\"\n"
        "    INDEX 01 00:00:00\n  TRACK 02 AUDIO\n    INDEX 01 00:02:10\n";
    // The same in Windows-1252, byte for byte.
    const std::string cp1252 = "PERFORMER \"\x93No\xEBl\x94 \x96 Zo\xEB\"\nTITLE \"Caf\xE9 "
                               "cr\xE8me\"\nFILE \"Caf\xE9.bin\" BINARY\n  TRACK 01 AUDIO\n"
                               "    TITLE \"Se\xF1or\"\n    INDEX 01 00:00:00\n  TRACK 02 AUDIO\n"
                               "    INDEX 01 00:02:10\n";
    const auto withLineEnds = [](std::string text, const std::string& end) {
        std::string out;
        for (const char c : text) {
            out += c == '\n' ? end : std::string(1, c);
        }
        return out;
    };
    struct Case {
        const char* name;
        std::string bytes;
    };
    const std::vector<Case> cases{
        {"UTF-8", sheet},
        {"UTF-8 with a byte-order mark and CRLF", "\xEF\xBB\xBF" + withLineEnds(sheet, "\r\n")},
        {"UTF-16 LE", utf16(sheet, false)},
        {"UTF-16 BE with CRLF", utf16(withLineEnds(sheet, "\r\n"), true)},
        {"Windows-1252, the file's name now in UTF-8", cp1252},
        {"the old Macintosh's CR alone", withLineEnds(sheet, "\r")},
    };
    const cd::CdText text{
        {"Caf\xC3\xA9 cr\xC3\xA8me", "\xE2\x80\x9CNo\xC3\xABl\xE2\x80\x9D \xE2\x80\x93 Zo\xC3\xAB"},
        {{"Se\xC3\xB1or", ""}, {"", ""}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(disc.path("test.cue"), std::ios::binary | std::ios::trunc) << c.bytes;
        const auto source = cd::openImage(disc.path("test.cue"), false);
        const cd::CdToc toc = source->readToc();
        expectTable(toc, {{150, 310}, {true, true}, 513});
        EXPECT_EQ(toc.text, text);
    }
    // Scripts Windows-1252 cannot write, in their code pages (Shift-JIS, Windows-1251): read in
    // them, the file found by its name in UTF-8.
    struct Script {
        const char* name;
        std::string bytes;
        std::string file;
        cd::CdText text;
    };
    const std::vector<Script> scripts{
        {"Shift-JIS",
         "TITLE \"\x93\x8C\x8B\x9E\x8E\x96\x95\xCF\"\nFILE \"\x93\x8C\x8B\x9E.bin\" BINARY\n"
         "  TRACK 01 AUDIO\n    TITLE \"\x8F"
         "C\x97\x85\x8F\xEA\"\n    INDEX 01 00:00:00\n",
         "\xE6\x9D\xB1\xE4\xBA\xAC.bin",
         {{"\xE6\x9D\xB1\xE4\xBA\xAC\xE4\xBA\x8B\xE5\xA4\x89", ""},
          {{"\xE4\xBF\xAE\xE7\xBE\x85\xE5\xA0\xB4", ""}}}},
        {"Windows-1251",
         "TITLE \"\xCA\xE8\xED\xEE \x96 \xC3\xF0\xF3\xEF\xEF\xE0 \xEA\xF0\xEE\xE2\xE8\"\n"
         "FILE \"\xCA\xE8\xED\xEE.bin\" BINARY\n  TRACK 01 AUDIO\n    TITLE \"\xC7\xE2\xE5\xE7\xE4"
         "\xE0 \xEF\xEE \xE8\xEC\xE5\xED\xE8 \xD1\xEE\xEB\xED\xF6\xE5\"\n    INDEX 01 00:00:00\n",
         "\xD0\x9A\xD0\xB8\xD0\xBD\xD0\xBE.bin",
         {{"\xD0\x9A\xD0\xB8\xD0\xBD\xD0\xBE \xE2\x80\x93 \xD0\x93\xD1\x80\xD1\x83\xD0\xBF"
           "\xD0\xBF\xD0\xB0 \xD0\xBA\xD1\x80\xD0\xBE\xD0\xB2\xD0\xB8",
           ""},
          {{"\xD0\x97\xD0\xB2\xD0\xB5\xD0\xB7\xD0\xB4\xD0\xB0 \xD0\xBF\xD0\xBE \xD0\xB8\xD0"
            "\xBC\xD0\xB5\xD0\xBD\xD0\xB8 \xD0\xA1\xD0\xBE\xD0\xBB\xD0\xBD\xD1\x86\xD0\xB5",
            ""}}}},
    };
    for (const Script& c : scripts) {
        SCOPED_TRACE(c.name);
        std::filesystem::copy_file(disc.path("audio.bin"), disc.path(c.file));
        std::ofstream(disc.path("test.cue"), std::ios::binary | std::ios::trunc) << c.bytes;
        const auto source = cd::openImage(disc.path("test.cue"), false);
        EXPECT_EQ(source->readToc().text, c.text);
    }
    // A Windows-1252 sheet whose file kept its name's bytes: found as written.
    std::string asWritten = cp1252;
    asWritten.replace(asWritten.find("Caf\xE9.bin"), 8,
                      "Se\xF1"
                      "al.bin");
    std::ofstream(disc.path("test.cue"), std::ios::binary | std::ios::trunc) << asWritten;
    EXPECT_EQ(checkCdDrive(disc.path("test.cue")), "");
    // A name found nowhere is named in the message as the sheet shows it, in UTF-8.
    std::filesystem::remove(disc.path("Café.bin"));
    std::ofstream(disc.path("test.cue"), std::ios::binary | std::ios::trunc) << cp1252;
    EXPECT_EQ(checkCdDrive(disc.path("test.cue")),
              "the data file 'Café.bin' named by the cue sheet is missing");
}

// Enhanced CDs as Windows rippers leave them: the audio tracks in their files and the data track
// not ripped. Exact Audio Copy writes the data track with only its INDEX 00 (where the audio
// session ends), or names a data file it never wrote, or gives the data track no index at all
// (a data track before the audio). The audio plays; the data track is a data track of the disc,
// shown and never played, as long as the sheet's indexes say, or one sector where they say
// nothing.
TEST(CueSheets, PlayEnhancedCdsWhoseDataTrackWasNotRipped) {
    ImageCopies disc({"audio.bin"});
    const std::string audio = "FILE \"audio.bin\" BINARY\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n"
                              "  TRACK 02 AUDIO\n    INDEX 01 00:02:10\n";
    struct Case {
        const char* name;
        std::string sheet;
        ImageTable table;
        std::int32_t firstSessionEnd;
    };
    const std::vector<Case> cases{
        {"only an INDEX 00, at the end of the audio file (whipper's kanye.cue)",
         audio + "  TRACK 03 MODEx/2xxx\n    TITLE \"Data Track\"\n    INDEX 00 00:04:63\n",
         {{150, 310, 513}, {true, true, false}, 514},
         513},
        {"only an INDEX 00, inside the audio file (mktoc's 49.cue)",
         audio + "  TRACK 03 MODEx/2xxx\n    INDEX 00 00:03:48\n",
         {{150, 310, 423}, {true, true, false}, 513},
         423},
        {"a data file that is not there, before the audio (CUETools' Headcandy)",
         "FILE \"<Filename>.iso\" BINARY\n  TRACK 01 MODEx/2xxx\n    INDEX 01 00:00:00\n"
         "  TRACK 02 AUDIO\n    INDEX 00 00:10:00\nFILE \"audio.bin\" BINARY\n"
         "    INDEX 01 00:00:00\n  TRACK 03 AUDIO\n    INDEX 01 00:02:10\n",
         {{150, 900, 1060}, {false, true, true}, 1263},
         0},
        {"no index at all, in a data file that is not there (CUETools' Circuitry)",
         "FILE \"<Filename>.iso\" BINARY\n  TRACK 01 MODEx/2xxx\nFILE \"audio.bin\" BINARY\n"
         "  TRACK 02 AUDIO\n    INDEX 01 00:00:00\n",
         {{150, 151}, {false, true}, 514},
         0},
        {"two data tracks, the second with only an INDEX 00 (CUETools' Les Mysterieuses Cites)",
         "FILE \"<Filename>.iso\" BINARY\n  TRACK 01 MODEx/2xxx\n    INDEX 01 00:00:00\n"
         "  TRACK 02 MODEx/2xxx\n    INDEX 00 00:07:02\nFILE \"audio.bin\" BINARY\n"
         "  TRACK 03 AUDIO\n    PREGAP 00:03:00\n    INDEX 01 00:00:00\n",
         {{150, 677, 903}, {false, false, true}, 1266},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(disc.path("test.cue"), std::ios::trunc) << c.sheet;
        {
            const auto source = cd::openImage(disc.path("test.cue"), false);
            const cd::CdToc toc = source->readToc();
            expectTable(toc, c.table);
            EXPECT_EQ(toc.firstSessionEnd, c.firstSessionEnd);
            for (std::size_t i = 0; i < toc.tracks.size(); ++i) {
                if (!toc.tracks[i].audio) { // a data track reads as silence, never as data
                    EXPECT_EQ(read(*source, toc.tracks[i].lba, 1),
                              std::string(kBytesPerSector, '\0'));
                }
            }
        }
        auto device = openCdDevice(disc.path("test.cue"));
        const int last = static_cast<int>(c.table.starts.size());
        EXPECT_EQ(device->trackCount(), last);
        const int firstAudio = c.table.audio[0] ? 1 : last == 2 ? 2 : c.table.audio[1] ? 2 : 3;
        device->seekTo(device->trackPosition(firstAudio), true);
        device->play();
        ASSERT_TRUE(waitUntil(
            [&] { return device->position() > device->trackPosition(firstAudio) + 300; }, 5000));
        EXPECT_EQ(device->mode(), DeviceMode::Playing);
        EXPECT_EQ(device->discSectors().firstSessionEnd, c.firstSessionEnd);
    }
    // An audio track is never taken as left out: one without INDEX 01 is refused as before.
    std::ofstream(disc.path("test.cue"), std::ios::trunc)
        << audio + "  TRACK 03 AUDIO\n    INDEX 00 00:03:48\n";
    EXPECT_EQ(checkCdDrive(disc.path("test.cue")),
              "not a valid cue sheet: line 6: track 3 has no INDEX 01");
}

// A track with both a PREGAP and an INDEX 00 has both gaps, the PREGAP's silence first (as the
// CDRWIN definition says: the pregap is generated, the INDEX 00 gap is in the file); so the
// track before it is as long as the two gaps say, and every later start is where it should be.
TEST(CueSheets, CountAPregapBesideAnIndex00SilenceFirst) {
    ImageCopies disc({"audio.bin"});
    const std::string bin = readAll(disc.path("audio.bin"));
    std::ofstream(disc.path("test.cue"))
        << "FILE \"audio.bin\" BINARY\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n"
           "  TRACK 02 AUDIO\n    PREGAP 00:01:00\n    INDEX 00 00:02:00\n    INDEX 01 00:02:10\n"
           "  TRACK 03 AUDIO\n    INDEX 01 00:03:48\n";
    const auto source = cd::openImage(disc.path("test.cue"), false);
    expectTable(source->readToc(), {{150, 385, 498}, {true, true, true}, 588});
    EXPECT_TRUE(read(*source, 299, 1) == original(bin, 299, 1)); // track 1 to INDEX 00
    EXPECT_TRUE(read(*source, 300, 75) == std::string(75 * kBytesPerSector, '\0')); // PREGAP
    EXPECT_TRUE(read(*source, 375, 10) == original(bin, 300, 10)); // INDEX 00 to 01
    EXPECT_TRUE(read(*source, 385, 5) == original(bin, 310, 5));   // track 2 itself
}

// Track numbers are the sheet's own, as a drive reports a disc that starts at another than 1
// (libcdio's cdda_4_5.cue): the table keeps the first number, and the disc's identity counts
// from it. A number no disc can have is refused, saying so.
TEST(CueSheets, KeepTheSheetsOwnTrackNumbers) {
    ImageCopies disc({"audio.bin"});
    std::ofstream(disc.path("test.cue"))
        << "FILE \"audio.bin\"  BINARY\n  TRACK 04 AUDIO\n    FLAGS DCP\n    INDEX 01 00:00:00\n"
           "  TRACK 05 AUDIO\n    FLAGS DCP\n    INDEX 01 00:02:00\n";
    auto device = openCdDevice(disc.path("test.cue"));
    ASSERT_EQ(device->trackCount(), 2);
    EXPECT_EQ(device->trackPosition(1), 2000);
    EXPECT_EQ(device->discSectors().firstTrack, 4);
    struct Case {
        std::string sheet;
        std::string says;
    };
    const std::vector<Case> cases{
        {"FILE \"audio.bin\" BINARY\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n  TRACK 100 AUDIO\n"
         "    INDEX 01 00:01:00\n",
         "not a valid cue sheet: line 4: track 100: a disc numbers its tracks from 1 to 99"},
        {"FILE \"audio.bin\" BINARY\n  TRACK 00 AUDIO\n    INDEX 01 00:00:00\n",
         "not a valid cue sheet: line 2: track 00: a disc numbers its tracks from 1 to 99"},
        // The name is the quoted one; the word after the type is named as the sheet has it.
        {"FILE \"audio.bin\" BINARY trailingchars\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n",
         "not a valid cue sheet: line 1: the FILE line has a word after the type BINARY: "
         "'trailingchars'"},
    };
    for (const Case& c : cases) {
        std::ofstream(disc.path("test.cue"), std::ios::trunc) << c.sheet;
        EXPECT_EQ(checkCdDrive(disc.path("test.cue")), c.says);
    }
}
