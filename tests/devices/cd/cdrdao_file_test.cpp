// SPDX-License-Identifier: GPL-3.0-or-later
// cdrdao tables of contents (.toc) that libcdio reads oddly or cannot read: their data files are
// found beside the table whatever the current folder, and the tables libcdio would crash on,
// wait for ever on, or refuse while keeping files open, are refused with a clear message and
// leave no file open (a refused image is opened again every second while the player waits).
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

// audio.bin holds 363 sectors; a track without a length runs to the end of its file (and one
// without a start, as libcdio reads it, starts at sector 0).
constexpr std::int32_t kAudioBinSectors = 363;
constexpr std::int32_t kAudioBinEnd = 150 + kAudioBinSectors;

// Runs in another folder, which holds an audio.bin of its own, for as long as it lives.
class ElsewhereWithADecoy {
public:
    ElsewhereWithADecoy() : decoy_(std::vector<std::string>{}), old_(fs::current_path()) {
        std::ofstream(decoy_.path("audio.bin"), std::ios::binary) << std::string(10 * 2352, '\0');
        fs::current_path(decoy_.dir());
    }
    ~ElsewhereWithADecoy() { fs::current_path(old_); }
    ElsewhereWithADecoy(const ElsewhereWithADecoy&) = delete;
    ElsewhereWithADecoy& operator=(const ElsewhereWithADecoy&) = delete;

private:
    ImageCopies decoy_;
    fs::path old_;
};

// A table of `count` tracks of three sectors each, one after the other in audio.bin (100 of
// them would need 300 of its 363 sectors).
std::string tracksOfThreeSectors(int count) {
    std::string text = "CD_DA\n";
    for (int i = 0; i < count; ++i) {
        const int start = 3 * i;
        text += "TRACK AUDIO\nFILE \"audio.bin\" 00:" + std::to_string(start / 75) + ":" +
                std::to_string(start % 75) + " 00:00:03\n";
    }
    return text;
}

std::string writeToc(const ImageCopies& disc, const std::string& text) {
    const std::string path = disc.path("test.toc");
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

TEST(CdrdaoFiles, FindTheirDataFilesBesideThemWhateverTheCurrentFolder) {
    ImageCopies disc({"audio.bin"});
    const ElsewhereWithADecoy elsewhere;
    // Lines whose name libcdio, left to itself, would look for in the current folder.
    for (const std::string line :
         {"FILE \"audio.bin\" 0", "FILE\r\"audio.bin\" 0", "\rFILE \"audio.bin\" 0",
          "\tFILE\t\"audio.bin\"\t0", "FILE \"audio.bin", "AUDIOFILE \"audio.bin\" 0 // note"}) {
        SCOPED_TRACE(line);
        const auto source =
            cd::openImage(writeToc(disc, "CD_DA\nTRACK AUDIO\n" + line + "\n"), false);
        const cd::CdToc toc = source->readToc();
        ASSERT_EQ(toc.tracks.size(), 1u);
        EXPECT_EQ(toc.leadoutLba - toc.tracks[0].lba, kAudioBinSectors);
    }
}

TEST(CdrdaoFiles, RefuseWhatLibcdioCannotReadSafelyAndKeepNoFileOpen) {
    ImageCopies disc({"audio.bin"});
    ASSERT_EQ(::mkfifo(disc.path("pipe").c_str(), 0600), 0);
    fs::create_directory(disc.path("folder"));
    struct Case {
        std::string body; // after CD_DA and the first TRACK line's keyword
        std::string message;
    };
    const std::vector<Case> cases{
        // libcdio would wait for a writer for ever.
        {" AUDIO\nFILE \"pipe\" 0\n", "'pipe' named by the table of contents is not a file"},
        {" AUDIO\nDATAFILE \"folder\"\n", "'folder' named by the table of contents is not a file"},
        // libcdio would divide by a sector size of zero.
        {"\nFILE \"audio.bin\" 0\n", "has a track without a mode"},
        {" MODE2\nFILE \"audio.bin\" 0\n", "track of mode 'MODE2', which the player cannot"},
        {" MODE2_FORM1\nSILENCE 00:00:10\n", "track of mode 'MODE2_FORM1'"},
        // libcdio would refuse it and keep audio.bin open.
        {" AUDIO\nFILE \"audio.bin\" 0 00:04:64\n",
         "'audio.bin' is shorter than the table of contents says"},
        {" AUDIO\nFILE \"audio.bin\" 0\nTRACK AUDIO\nFILE \"audio.bin\" 0 00:05:00\n",
         "'audio.bin' is shorter"},
        // libcdio would keep the first file open for good.
        {" AUDIO\nFILE \"audio.bin\" 0 00:01:00\nFILE \"audio.bin\" 00:01:00 00:01:00\n",
         "track 1 of the table of contents is made of more than one data file"},
        // libcdio would read the rest of the line as a line of its own.
        {" AUDIO\n// " + std::string(520, 'x') + "\nFILE \"audio.bin\" 0\n",
         "a line longer than 511 characters"},
        // libcdio would write past its table of tracks.
        {tracksOfThreeSectors(100).substr(std::string("CD_DA\nTRACK").size()),
         "holds more than 99 tracks"},
        // libcdio refuses it after opening audio.bin: refused before, and its reason kept.
        {" AUDIO\nFILE \"audio.bin\" 0\nTRACK AUDIO\nFILE \"audio.bin\" 0 00:00:10 extra\n",
         "test.toc line 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        const std::string toc = writeToc(disc, "CD_DA\nTRACK" + c.body);
        const int handles = test_support::openHandleCount();
        for (int attempt = 0; attempt < 3; ++attempt) {
            try {
                cd::openImage(toc, false);
                ADD_FAILURE() << "opened";
            } catch (const cd::SourceError& error) {
                EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
                    << error.what();
            }
        }
        EXPECT_EQ(test_support::openHandleCount(), handles);
    }
}

TEST(CdrdaoFiles, OpenWithAsManyTracksAsADiscHolds) {
    ImageCopies disc({"audio.bin"});
    const auto source = cd::openImage(writeToc(disc, tracksOfThreeSectors(99)), false);
    const cd::CdToc toc = source->readToc();
    ASSERT_EQ(toc.tracks.size(), 99u);
    EXPECT_EQ(toc.tracks[98].lba - toc.tracks[97].lba, 3);
    EXPECT_EQ(toc.leadoutLba - toc.tracks[98].lba, 3);
}

// libcdio loses the memory of a repeated catalogue number or ISRC (LeakSanitizer, in the
// sanitizer build, sees it); the table still opens.
TEST(CdrdaoFiles, OpenWithRepeatedCatalogueNumbersAndIsrcs) {
    ImageCopies disc({"audio.bin"});
    const auto source =
        cd::openImage(writeToc(disc, "CATALOG \"0123456789012\"\nCATALOG \"0123456789013\"\nCD_DA\n"
                                     "TRACK AUDIO\nISRC \"USABC9900001\"\nISRC \"USABC9900002\"\n"
                                     "FILE \"audio.bin\" 0\n"),
                      false);
    EXPECT_EQ(source->readToc().leadoutLba, kAudioBinEnd);
}

} // namespace
