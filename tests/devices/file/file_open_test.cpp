// SPDX-License-Identifier: GPL-3.0-or-later
// Opening files through the component: the broken ones say what is wrong (a missing file and one
// that is no media file by their names, others in GStreamer's own words) and leave no device
// open; a good one is stopped at 0 as track 1 of its whole length.

#include "devices/file/file_test_support.h"
#include "support/german_texts.h"

#include <gst/gst.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

namespace {

using namespace file_test;

struct BrokenFile {
    const char* name;
    const char* says; // after the quoted name; empty: GStreamer's own text of the error below
    GQuark (*domain)();
    gint code;
};

const BrokenFile kBrokenFiles[] = {
    {"missing.wav", " is missing: there is no file of that name", nullptr, 0},
    {"text.wav", " is not a media file that can be played", nullptr, 0},
    {"truncated.wav", "", gst_stream_error_quark, GST_STREAM_ERROR_WRONG_TYPE},
};

class BrokenFileTest : public testing::TestWithParam<BrokenFile> {};

TEST_P(BrokenFileTest, SaysWhatIsWrongAndLeavesNoDeviceOpen) {
    gst_init(nullptr, nullptr);
    std::string text = "\"" + media(GetParam().name) + "\"" + GetParam().says;
    if (GetParam().domain != nullptr) {
        gchar* expected = gst_error_get_message(GetParam().domain(), GetParam().code);
        text = expected;
        g_free(expected);
    }

    auto player = filePlayer();
    player->openFile(media("tone.wav"));
    ASSERT_TRUE(player->isOpen());

    try {
        player->openFile(media(GetParam().name));
        FAIL() << "opened " << GetParam().name;
    } catch (const DeviceOpenError& error) {
        EXPECT_EQ(error.what(), text);
    }
    EXPECT_FALSE(player->isOpen());
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenFileTest, testing::ValuesIn(kBrokenFiles),
                         [](const testing::TestParamInfo<BrokenFile>& param) {
                             std::string name = param.param.name;
                             return name.substr(0, name.find('.'));
                         });

TEST(FileOpen, OpensStoppedAtTheStartAsTrackOne) {
    auto player = filePlayer();
    player->openFile(media("tone.wav"));
    EXPECT_EQ(player->mode(), DeviceMode::Stopped);
    EXPECT_EQ(player->position(), 0);
    EXPECT_EQ(player->length(), 4000);
    EXPECT_EQ(player->tracks(), 1);
    EXPECT_EQ(player->trackPosition(1), 0);
    EXPECT_EQ(player->trackLength(1), 4000);
    EXPECT_TRUE(player->trackIsAudio(1));
    EXPECT_TRUE(player->lastError().empty());
}

TEST(FileOpen, OtherTracksGiveTheUndefinedAnswer) {
    auto player = filePlayer();
    player->openFile(media("tone.wav"));
    for (std::int32_t n : {0, 2, 99, -1}) {
        player->trackPosition(n);
        EXPECT_FALSE(player->lastError().empty()) << n;
        player->trackLength(n);
        EXPECT_FALSE(player->lastError().empty()) << n;
        EXPECT_FALSE(player->trackIsAudio(n)) << n;
    }
    EXPECT_EQ(player->trackLength(1), 4000);
    EXPECT_EQ(player->mode(), DeviceMode::Stopped);
}

TEST(FileOpen, MidiFilesOpenWithTheirLength) {
    for (const char* name : {"tune.mid", "tune.rmi"}) {
        auto player = filePlayer();
        player->openFile(media(name));
        EXPECT_NEAR(player->length(), 4000, 100) << name;
        EXPECT_TRUE(player->trackIsAudio(1)) << name;
    }
}

// Takes elements out of GStreamer's choice while it lives (rank none, as decodebin sees an
// element that is not installed), as on a machine without the plugin set that holds them.
class HiddenElements {
public:
    explicit HiddenElements(std::initializer_list<const char*> names) {
        gst_init(nullptr, nullptr);
        for (const char* name : names) {
            GstPluginFeature* feature = gst_registry_lookup_feature(gst_registry_get(), name);
            if (feature != nullptr) {
                hidden_.emplace_back(feature, gst_plugin_feature_get_rank(feature));
                gst_plugin_feature_set_rank(feature, GST_RANK_NONE);
            }
        }
    }
    ~HiddenElements() {
        for (auto [feature, rank] : hidden_) {
            gst_plugin_feature_set_rank(feature, rank);
            gst_object_unref(feature);
        }
    }
    HiddenElements(const HiddenElements&) = delete;
    HiddenElements& operator=(const HiddenElements&) = delete;

private:
    std::vector<std::pair<GstPluginFeature*, guint>> hidden_;
};

// Without the MIDI elements of the bad plugin set (a recommended package), a MIDI file is
// refused with GStreamer's text, the decoder it lacks, and the packages that hold decoders.
TEST(FileOpen, NamesTheMissingPluginWhenNoElementDecodesTheFile) {
    struct Case {
        std::initializer_list<const char*> hidden;
        const char* missing;
    };
    const Case cases[] = {
        {{"midiparse", "fluiddec", "wildmididec"}, "Missing: audio/midi decoder."},
        {{"fluiddec", "wildmididec"}, "Missing: audio/x-midi-event decoder."},
    };
    gst_init(nullptr, nullptr);
    gchar* missingPlugin = gst_error_get_message(GST_CORE_ERROR, GST_CORE_ERROR_MISSING_PLUGIN);
    const std::string gstreamerText = missingPlugin;
    g_free(missingPlugin);
    for (const Case& c : cases) {
        const HiddenElements hidden(c.hidden);
        auto player = filePlayer();
        try {
            player->openFile(media("tune.mid"));
            ADD_FAILURE() << "opened tune.mid without " << c.missing;
        } catch (const DeviceOpenError& error) {
            const std::string text = error.what();
            EXPECT_EQ(text.rfind(gstreamerText + " " + c.missing + " ", 0), 0u) << text;
            EXPECT_NE(text.find("gstreamer1.0-plugins-bad"), std::string::npos) << text;
        }
        EXPECT_FALSE(player->isOpen());
    }
    // And with the elements back, the file plays again.
    auto player = filePlayer();
    player->openFile(media("tune.mid"));
    EXPECT_TRUE(player->isOpen());
}

// Under German the explanation is German around GStreamer's own text and the decoder it names.
TEST(FileOpen, NamesTheMissingPluginInTheUsersLanguage) {
    const GermanTexts german;
    ASSERT_TRUE(german.ours()) << "no German translation in "
                               << ourTranslationsFolder().toStdString();
    gst_init(nullptr, nullptr);
    gchar* missingPlugin = gst_error_get_message(GST_CORE_ERROR, GST_CORE_ERROR_MISSING_PLUGIN);
    const std::string gstreamerText = missingPlugin;
    g_free(missingPlugin);
    const HiddenElements hidden({"midiparse", "fluiddec", "wildmididec"});
    auto player = filePlayer();
    try {
        player->openFile(media("tune.mid"));
        ADD_FAILURE() << "opened tune.mid without its decoders";
    } catch (const DeviceOpenError& error) {
        EXPECT_EQ(std::string(error.what()),
                  gstreamerText +
                      " Es fehlt: audio/midi decoder. Die meisten Decoder sind in den Paketen "
                      "gstreamer1.0-plugins-bad, gstreamer1.0-plugins-ugly und "
                      "gstreamer1.0-libav enthalten.");
    }
}

// A file's tags are known once it is open; the device tells them as a disc of one track, and a
// file without tags as a disc without text, also while it plays.
TEST(FileOpen, TellsTheFilesTagsAsADiscOfOneTrack) {
    DiscText expected;
    expected.disc.title = "Late Songs";
    expected.tracks.push_back({"Night Train", "The Quiet Hours"});
    const std::pair<const char*, DiscText> cases[] = {{"tagged.wav", expected},
                                                      {"tone.wav", DiscText()}};
    for (const auto& [name, text] : cases) {
        auto player = filePlayer();
        player->openFile(media(name));
        EXPECT_EQ(player->discText(), text) << name;
        player->play(AtTheEnd::Stay);
        ASSERT_TRUE(waitUntil([&] { return player->position() >= 300; }, milliseconds(3000)));
        EXPECT_EQ(player->discText(), text) << name;
    }
}

TEST(FileOpen, TheFileHasNoTray) {
    auto player = filePlayer();
    player->openFile(media("tone.wav"));
    player->eject();
    EXPECT_EQ(player->mode(), DeviceMode::Stopped);
    player->closeTray();
    EXPECT_EQ(player->mode(), DeviceMode::Stopped);
}

} // namespace
