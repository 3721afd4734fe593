// SPDX-License-Identifier: GPL-3.0-or-later
// The disc's identity: the MusicBrainz and FreeDB IDs of published reference tables of
// contents, and of the tables every kind of disc image gives through the real CD device.
#include "platform/titles/disc_id.h"

#include "platform/media/cd/cue_sheet.h"
#include "platform/media/cd/disc_layout.h"

#include "devices/cd/cd_images.h"
#include "support/fake_devices.h"
#include "titles/title_answers.h"

#include <QByteArray>
#include <QCryptographicHash>

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

// Tables of contents as gtest shows them when they differ.
void PrintTo(const DiscSectors& disc, std::ostream* out) {
    *out << "{";
    for (const DiscSectors::Track& track : disc.tracks) {
        *out << track.start << (track.audio ? " " : "(data) ");
    }
    *out << "lead-out " << disc.leadout << ", first track " << disc.firstTrack
         << ", first session to " << disc.firstSessionEnd << "}";
}

namespace {

// A disc of audio tracks starting at these sectors, then the lead-out.
DiscSectors audioDisc(const std::vector<std::int32_t>& starts, std::int32_t leadout) {
    DiscSectors disc;
    for (const std::int32_t start : starts) {
        disc.tracks.push_back({start, true});
    }
    disc.leadout = leadout;
    return disc;
}

// The MusicBrainz disc ID as its documentation defines it (SHA-1 of the hex table, in base64
// with ".", "_" and "-" for "+", "/" and "="), computed here independently of libdiscid, for
// the tables no published vector covers.
std::string referenceId(int first, int last, std::int32_t leadout,
                        const std::vector<std::int32_t>& offsets) {
    std::string text;
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02X%02X%08X", first, last,
                  static_cast<unsigned>(leadout));
    text += buffer;
    for (int i = 0; i < 99; ++i) {
        const unsigned offset = i < static_cast<int>(offsets.size())
                                    ? static_cast<unsigned>(offsets[static_cast<std::size_t>(i)])
                                    : 0U;
        std::snprintf(buffer, sizeof buffer, "%08X", offset);
        text += buffer;
    }
    QByteArray id =
        QCryptographicHash::hash(QByteArray::fromStdString(text), QCryptographicHash::Sha1)
            .toBase64();
    id.replace('+', '.').replace('/', '_').replace('=', '-');
    return id.toStdString();
}

// The published reference discs: libdiscid's own test table, and the enhanced CD of its Python
// binding's tests (15 audio tracks; its data track left out there, put back here).
const std::vector<std::int32_t> kLibdiscidTable{
    150,    9700,   25887,  39297,  53795,  63735,  77517,  94877,  107270, 123552, 135522,
    148422, 161197, 174790, 192022, 205545, 218010, 228700, 239590, 255470, 266932, 288750};
const std::vector<std::int32_t> kEnhancedAudio{150,    17510,  33275,  45910,  57805,
                                               78310,  94650,  109580, 132010, 149160,
                                               165115, 177710, 203325, 215555, 235590};

TEST(DiscId, PublishedReferenceTablesGiveTheirPublishedIds) {
    struct Case {
        const char* name;
        DiscSectors disc;
        const char* musicBrainz;
        const char* freedb;
        const char* toc;
    };
    DiscSectors enhanced = audioDisc(kEnhancedAudio, 0);
    enhanced.tracks.push_back({258725 + kSessionGapSectors, false}); // the data session
    enhanced.leadout = 258725 + kSessionGapSectors + 30000;
    const Case cases[] = {
        {"libdiscid's 22 tracks", audioDisc(kLibdiscidTable, 303602),
         "xUp1F2NkfP8s8jaeFn_Av3jNEI4-", "370fce16", nullptr},
        {"the enhanced CD's audio alone", audioDisc(kEnhancedAudio, 258725),
         "TqvKjMu7dMliSfmVEBtrL7sBSno-", "b60d770f",
         "1 15 258725 150 17510 33275 45910 57805 78310 94650 109580 132010 149160 165115 "
         "177710 203325 215555 235590"},
        {"the enhanced CD with its data track", enhanced, "TqvKjMu7dMliSfmVEBtrL7sBSno-",
         "b60d770f", nullptr},
        {"the web service's own test disc", titles_test::aerialSectors(),
         "IeldkVfIh1wep_M8CMuDvA0nQ7Q-", nullptr,
         "1 9 189343 150 6614 32287 54041 61236 88129 92729 115276 153877"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<DiscIdentity> identity = identifyDisc(c.disc);
        ASSERT_TRUE(identity);
        EXPECT_EQ(identity->musicBrainzId, c.musicBrainz);
        if (c.freedb != nullptr) {
            EXPECT_EQ(identity->freedbId, c.freedb);
        }
        if (c.toc != nullptr) {
            EXPECT_EQ(identity->toc, c.toc);
        }
    }
}

TEST(DiscId, HiddenPregapsSingleTracksAndDataFirstDiscsMatchTheDefinition) {
    struct Case {
        const char* name;
        DiscSectors disc;
        int first;
        int last;
        std::int32_t leadout;
        std::vector<std::int32_t> offsets; // from track 1; 0 for a track not counted
    };
    DiscSectors dataFirst = audioDisc({150, 20000, 40000}, 60000);
    dataFirst.tracks[0].audio = false;
    const Case cases[] = {
        // A hidden track before track 1: the ID counts from track 1's INDEX 01.
        {"hidden pregap",
         audioDisc({150 + 2250, 20000, 41000}, 70000),
         1,
         3,
         70000,
         {2400, 20000, 41000}},
        {"single track", audioDisc({150}, 18000), 1, 1, 18000, {150}},
        {"data before the audio", dataFirst, 2, 3, 60000, {0, 20000, 40000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<DiscIdentity> identity = identifyDisc(c.disc);
        ASSERT_TRUE(identity);
        EXPECT_EQ(identity->musicBrainzId, referenceId(c.first, c.last, c.leadout, c.offsets));
        EXPECT_EQ(identity->firstTrack, c.first);
        EXPECT_EQ(identity->lastTrack, c.last);
    }
}

TEST(DiscId, TablesThatAreNoAudioDiscHaveNoIdentity) {
    DiscSectors dataOnly = audioDisc({150}, 5000);
    dataOnly.tracks[0].audio = false;
    DiscSectors hundredTracks;
    for (int i = 0; i < 100; ++i) {
        hundredTracks.tracks.push_back({150 + i * 100, true});
    }
    hundredTracks.leadout = 150 + 100 * 100;
    const struct {
        const char* name;
        DiscSectors disc;
    } cases[] = {
        {"no disc", DiscSectors{}},
        {"data only", dataOnly},
        {"starts not rising", audioDisc({150, 900, 900}, 2000)},
        {"track inside the lead-in", audioDisc({0, 900}, 2000)},
        {"lead-out before the last track", audioDisc({150, 900}, 900)},
        {"more than 99 tracks", hundredTracks},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(identifyDisc(c.disc)) << c.name;
    }
}

// Every kind of image of the same disc reports the same table through the real CD device, and
// so the same identity.
TEST(DiscId, EveryKindOfDiscImageGivesItsTableInSectors) {
    const DiscSectors audio = audioDisc({150, 310, 423}, 513);
    struct Case {
        std::vector<std::string> files; // the first is opened
        DiscSectors expected;
    };
    DiscSectors mixed = audioDisc({150, 270}, 450);
    mixed.tracks.push_back({370, false});
    mixed.firstSessionEnd = 370; // the image keeps its data track right after the audio
    const std::vector<Case> cases{
        {{"audio.cue", "audio.bin"}, audio},
        {{"audio.toc", "audio.bin"}, audio},
        // Written track at once: each track after a two-second gap, as on such a disc.
        {{"audio.nrg"}, audioDisc({150, 460, 723}, 813)},
        {{"album.cue", "Album (Disc 1).bin"}, audio},
        {{"motorola.cue", "motorola.raw"}, audio},
        {{"wave.cue", "wave.wav"}, audio},
        {{"gaps.cue", "gaps 01.wav", "gaps 02.wav", "gaps 03.wav"}, audio},
        {{"sheets/pertrack.cue", "bins/track 01.bin", "bins/track 02.bin", "bins/track 03.bin"},
         audioDisc({150, 310, 573}, 663)},
        {{"single.cue", "single.bin"}, audioDisc({150}, 300)},
        {{"mixed.cue", "mixed.bin"}, mixed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.files.front());
        cd_test::ImageCopies copies(c.files);
        const std::unique_ptr<MediaDevice> device = openCdDevice(copies.path(c.files.front()));
        EXPECT_EQ(device->discSectors(), c.expected);
    }
    // A hidden track before track 1 (its INDEX 00 at the start of the file, INDEX 01 after
    // it): track 1 starts at its INDEX 01, as a drive reports it.
    {
        cd_test::ImageCopies copies({"audio.bin"});
        std::ofstream(copies.path("hidden.cue"))
            << "FILE \"audio.bin\" BINARY\n  TRACK 01 AUDIO\n    INDEX 00 00:00:00\n"
               "    INDEX 01 00:00:30\n  TRACK 02 AUDIO\n    INDEX 01 00:02:10\n"
               "  TRACK 03 AUDIO\n    INDEX 01 00:03:48\n";
        const std::unique_ptr<MediaDevice> device = openCdDevice(copies.path("hidden.cue"));
        EXPECT_EQ(device->discSectors(), audioDisc({180, 310, 423}, 513));
    }
    const std::optional<DiscIdentity> identity = identifyDisc(audio);
    ASSERT_TRUE(identity);
    EXPECT_EQ(identity->toc, "1 3 513 150 310 423");
    EXPECT_EQ(identity->musicBrainzId, referenceId(1, 3, 513, {150, 310, 423}));
    // The enhanced CD image keeps no gap between its sessions: its audio ends at the data.
    const std::optional<DiscIdentity> enhanced = identifyDisc(mixed);
    ASSERT_TRUE(enhanced);
    EXPECT_EQ(enhanced->toc, "1 2 370 150 270");
}

// The fake drive of the window tests reports its disc in sectors as the real device does.
TEST(DiscId, TheFakeDriveReportsItsDiscInSectors) {
    auto disc = std::make_shared<FakeDisc>();
    disc->tracks = FakeDisc::audioDisc({4000, 6000});
    FakeDevice drive(disc);
    EXPECT_EQ(drive.discSectors(), audioDisc({150, 450}, 900));
    disc->mode = 6;
    EXPECT_EQ(drive.discSectors(), DiscSectors{});
    FakeDevice file(disc, FakeDevice::Kind::File);
    disc->mode = 1;
    EXPECT_EQ(file.discSectors(), DiscSectors{});
}

// Enhanced CDs whose MusicBrainz IDs whipper's tests state (Ladyhawke's 12 audio tracks and
// the data track after them; Capital Cities' 11, the first after a hidden pregap), as a drive
// reports them and as the sheets rippers write of them: Exact Audio Copy's, with the data track
// not ripped (one file, or a file a track), cdrdao's toc2cue with the data track straight after
// the audio in one file, and one that marks the sessions with REM lines. Each gives the ID
// MusicBrainz knows for the pressed disc.
TEST(DiscId, EnhancedCdImagesGiveThePressedDiscsId) {
    struct Disc {
        const char* name;
        std::vector<std::int32_t> starts; // audio tracks
        std::int32_t audioLeadout;
        const char* musicBrainz;
    };
    const Disc discs[] = {
        {"Ladyhawke",
         {150, 15687, 31841, 51016, 66616, 81352, 99559, 116070, 133243, 149997, 161710, 177832},
         195856,
         "KnpGsLhvH.lPrNc1PBL21lb9Bg4-"},
        {"Capital Cities",
         {24320, 44855, 64090, 77885, 88095, 104020, 118245, 129255, 141765, 164487, 181780},
         197850,
         "MAj3xXf6QMy7G.BIFOyHyq4MySE-"},
    };
    const auto msf = [](std::int32_t sectors) {
        char text[16];
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", sectors / 4500, sectors / 75 % 60,
                      sectors % 75);
        return std::string(text);
    };
    for (const Disc& d : discs) {
        SCOPED_TRACE(d.name);
        const std::size_t count = d.starts.size();
        const std::string data = std::to_string(count + 1);
        // As the drive reports it: the data session 11,400 sectors after the audio's lead-out.
        DiscSectors drive = audioDisc(d.starts, 0);
        drive.tracks.push_back({d.audioLeadout + kSessionGapSectors, false});
        drive.leadout = d.audioLeadout + kSessionGapSectors + 3000;
        // The sheets, each with the lengths of its files in sectors.
        std::string single = "FILE \"image.wav\" WAVE\n";
        std::string perTrack;
        for (std::size_t i = 0; i < count; ++i) {
            single += "  TRACK " + std::to_string(i + 1) + " AUDIO\n";
            if (i == 0 && d.starts[0] > 150) {
                single += "    INDEX 00 00:00:00\n";
            }
            single += "    INDEX 01 " + msf(d.starts[i] - 150) + "\n";
            perTrack += "FILE \"" + std::to_string(i + 1) + ".wav\" WAVE\n  TRACK " +
                        std::to_string(i + 1) + " AUDIO\n";
            perTrack += i == 0 && d.starts[0] > 150
                            ? "    INDEX 00 00:00:00\n    INDEX 01 " + msf(d.starts[0] - 150) + "\n"
                            : std::string("    INDEX 01 00:00:00\n");
        }
        const std::int32_t audioSectors = d.audioLeadout - 150;
        const std::string binary = "FILE \"image.bin\" BINARY" + single.substr(single.find('\n'));
        struct Sheet {
            const char* name;
            std::string text;
            std::vector<std::int64_t> fileSectors;
        };
        std::vector<std::int64_t> trackFiles;
        for (std::size_t i = 0; i < count; ++i) {
            trackFiles.push_back((i + 1 < count ? d.starts[i + 1] : d.audioLeadout) - d.starts[i]);
        }
        trackFiles[0] += d.starts[0] - 150; // a hidden pregap before track 1 is in its file
        const std::vector<Sheet> sheets{
            {"one file, the data track left out",
             single + "  TRACK " + data + " MODEx/2xxx\n    INDEX 00 " + msf(audioSectors) + "\n",
             {audioSectors}},
            {"a file a track, the data track left out",
             perTrack + "  TRACK " + data + " MODEx/2xxx\n    INDEX 00 " +
                 msf(static_cast<std::int32_t>(trackFiles.back())) + "\n",
             trackFiles},
            {"the data track straight after the audio",
             binary + "  TRACK " + data + " MODE1/2352\n    INDEX 01 " + msf(audioSectors) + "\n",
             {audioSectors + 3000}},
            {"the sessions marked",
             "REM SESSION 01\n" + binary +
                 "REM LEAD-OUT 01:30:00\nREM SESSION 02\nREM LEAD-IN 01:00:00\n  TRACK " + data +
                 " MODE1/2352\n    PREGAP 00:02:00\n    INDEX 01 " + msf(audioSectors) + "\n",
             {audioSectors + 3000}},
        };
        const std::optional<DiscIdentity> fromDrive = identifyDisc(drive);
        ASSERT_TRUE(fromDrive);
        EXPECT_EQ(fromDrive->musicBrainzId, d.musicBrainz);
        for (const Sheet& sheet : sheets) {
            SCOPED_TRACE(sheet.name);
            const cd::DiscLayout layout =
                cd::layOutDisc(cd::parseCueSheet(sheet.text),
                               [&](std::size_t i) { return sheet.fileSectors[i] * 2352; });
            DiscSectors disc; // as the CD device reports an image's table
            for (const cd::CdTrack& track : layout.toc.tracks) {
                disc.tracks.push_back({track.lba, track.audio});
            }
            disc.leadout = layout.toc.leadoutLba;
            disc.firstTrack = layout.toc.firstTrack;
            disc.firstSessionEnd = layout.toc.firstSessionEnd;
            ASSERT_EQ(disc.tracks.size(), count + 1);
            EXPECT_FALSE(disc.tracks.back().audio);
            const std::optional<DiscIdentity> identity = identifyDisc(disc);
            ASSERT_TRUE(identity);
            EXPECT_EQ(identity->musicBrainzId, d.musicBrainz);
            EXPECT_EQ(identity->toc, fromDrive->toc);
        }
    }
}

// A disc that starts at track 4 is identified by its own numbers.
TEST(DiscId, ADiscThatStartsAtAnotherTrackCountsFromIt) {
    DiscSectors disc = audioDisc({150, 300}, 513);
    disc.firstTrack = 4;
    const std::optional<DiscIdentity> identity = identifyDisc(disc);
    ASSERT_TRUE(identity);
    EXPECT_EQ(identity->toc, "4 5 513 150 300");
    EXPECT_EQ(identity->firstTrack, 1); // where the counted tracks are in the disc's list
    EXPECT_EQ(identity->lastTrack, 2);
    disc.firstTrack = 99; // a number no disc of two tracks can start at
    EXPECT_FALSE(identifyDisc(disc));
}

} // namespace
