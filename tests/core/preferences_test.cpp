// SPDX-License-Identifier: GPL-3.0-or-later
// The options, skin, colour and volume commands of the player core, with a real settings file.
#include "support/core_fixture.h"

#include "support/deadline.h"
#include "support/german_texts.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstring>
#include <optional>

namespace {

class CorePreferences : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        disc().tracks = FakeDisc::audioDisc({60000, 30000, 90000});
        disc().positionMs = 2000;
        sound->volumes[5] = 0x2000'6000;
        ASSERT_TRUE(files_.isValid());
    }
    QString writeFile(const QString& name, const QByteArray& bytes) {
        const QString path = files_.path() + QLatin1Char('/') + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path;
    }

private:
    QTemporaryDir files_;
};

TEST_F(CorePreferences, AFreshInstallShowsShowInfoTickedAndOkSwitchesItOn) {
    PlayerCore& core = start();
    core.options();
    EXPECT_TRUE(window.optionsShown);
    Preferences expected;
    expected.showInfoInTitle = true;
    expected.toolTips = true;
    EXPECT_EQ(shown().preferences, expected);
    EXPECT_FALSE(state().showInfoInTitle); // the running player does not show it yet

    core.applyPreferences(shown().preferences);
    EXPECT_FALSE(window.optionsShown);
    EXPECT_TRUE(state().showInfoInTitle);
    const std::pair<const char*, const char*> storedValues[] = {
        {"StopCD", "0"},   {"StayOnTop", "0"}, {"AutoPlay", "0"},    {"ShowInfo", "1"},
        {"ToolTips", "1"}, {"Secunde", "20"},  {"SoundSource", "5"},
    };
    for (const auto& [name, value] : storedValues) {
        EXPECT_EQ(stored(name), value) << name;
    }
}

TEST_F(CorePreferences, OkAppliesEveryChoiceToTheRunningPlayer) {
    PlayerCore& core = start();
    tick();
    core.options();
    Preferences chosen = shown().preferences;
    chosen.stopCdOnExit = true;
    chosen.autoPlay = true;
    chosen.showInfoInTitle = false;
    chosen.toolTips = false;
    chosen.stayOnTop = true;
    chosen.stepSeconds = 45;
    chosen.soundSource = 2;
    PlayerCoreTestAccess::display(core).title = "Track [1] 0:00   0%";
    PlayerCoreTestAccess::display(core).selected = -1; // the style change lost the selection
    core.applyPreferences(chosen);
    EXPECT_TRUE(shown().stayOnTop);
    EXPECT_EQ(shown().selected, 0); // the current track is selected again
    EXPECT_EQ(shown().title, "Tonalia 3.0");
    EXPECT_FALSE(shown().hintsShown);
    EXPECT_FALSE(window.optionsShown);
    EXPECT_EQ(stored("Secunde"), "45");
    EXPECT_EQ(stored("SoundSource"), "2");
    EXPECT_EQ(stored("StopCD"), "1");

    // The new step length at the next fast-forward, the new sound source at the next movement.
    PlayerCoreTestAccess::mediaPlayer(core).setWait(true);
    disc().positionMs = 10000;
    disc().clearCalls();
    core.fastForward();
    EXPECT_EQ(disc().calls, (Calls{"seek 55000"}));
    core.setVolume(1000);
    ASSERT_EQ(sound->sets.size(), 1u);
    EXPECT_EQ(sound->sets[0], (std::pair<std::int32_t, std::uint32_t>{2, 1000u * 65537u}));
    EXPECT_EQ(core.volume(), 1000);

    // A restart reads the stored choices.
    start();
    EXPECT_TRUE(shown().stayOnTop);
    EXPECT_FALSE(shown().hintsShown);
    EXPECT_TRUE(state().autoPlay);
    EXPECT_EQ(state().stepSeconds, 45);
}

TEST_F(CorePreferences, TheNumbersAreTakenFromThePlayerIntoTheirRanges) {
    const std::pair<const char*, std::int16_t> steps[] = {{"0", 1}, {"61", 60}, {"7", 7}};
    for (const auto& [secunde, expected] : steps) {
        useFreshSettingsFolder();
        store("Secunde", secunde);
        store("SoundSource", "9");
        PlayerCore& core = start();
        core.options();
        EXPECT_EQ(shown().preferences.stepSeconds, expected) << secunde;
        EXPECT_EQ(shown().preferences.soundSource, 5);
    }
}

TEST_F(CorePreferences, AStoreFailureDuringOkEndsItThereAndTheDialogStays) {
    PlayerCore& core = start();
    core.options();
    Preferences chosen = shown().preferences;
    chosen.autoPlay = true;
    chosen.stepSeconds = 33;
    QFile::remove(settingsPath());
    ASSERT_TRUE(QDir().mkpath(settingsPath())); // nothing can be written
    core.applyPreferences(chosen);
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_TRUE(dialogs.errors[0].startsWith("Failed to set data for 'StopCD'"));
    EXPECT_TRUE(window.optionsShown);
    EXPECT_TRUE(state().autoPlay); // taken before the writes
    EXPECT_EQ(state().stepSeconds, 33);
    ASSERT_TRUE(QDir(settingsPath()).removeRecursively());
    core.applyPreferences(chosen);
    EXPECT_FALSE(window.optionsShown);
    EXPECT_EQ(stored("Secunde"), "33");
}

TEST_F(CorePreferences, AFailedWriteDuringOkKeepsTheValuesBeforeItAndWritesNoneAfter) {
    // The seven values in the order OK writes them, and what this choice stores.
    const std::pair<const char*, const char*> order[] = {
        {"StopCD", "1"},   {"StayOnTop", "1"}, {"AutoPlay", "1"},    {"ShowInfo", "0"},
        {"ToolTips", "0"}, {"Secunde", "33"},  {"SoundSource", "2"},
    };
    for (int failing = 1; failing <= 7; ++failing) {
        SCOPED_TRACE(failing);
        useFreshSettingsFolder();
        dialogs.errors.clear();
        PlayerCore& core = start();
        core.options();
        Preferences chosen = shown().preferences;
        chosen.stopCdOnExit = true;
        chosen.stayOnTop = true;
        chosen.autoPlay = true;
        chosen.showInfoInTitle = false;
        chosen.toolTips = false;
        chosen.stepSeconds = 33;
        chosen.soundSource = 2;
        {
            const SettingsWriteFault fault(failing);
            core.applyPreferences(chosen);
            EXPECT_EQ(fault.writes(), failing); // none tried after the failure
        }
        ASSERT_EQ(dialogs.errors.size(), 1);
        EXPECT_EQ(dialogs.errors[0], QStringLiteral("Failed to set data for '%1'")
                                         .arg(QLatin1String(order[failing - 1].first)));
        EXPECT_TRUE(window.optionsShown);
        EXPECT_EQ(state().stepSeconds, 33); // the running player took every choice
        EXPECT_EQ(state().soundSource, 2);
        for (int n = 1; n <= 7; ++n) {
            const auto& [name, value] = order[n - 1];
            if (n < failing) {
                EXPECT_EQ(stored(name), value) << name;
            } else {
                EXPECT_FALSE(isStored(name)) << name;
            }
        }
    }
}

TEST_F(CorePreferences, AValueThatIsNotTextStopsFillingTheDialog) {
    store("StopCD", "1");
    store("AutoPlay", "@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x1)");
    PlayerCore& core = start();
    dialogs.errors.clear();
    core.options();
    EXPECT_EQ(dialogs.errors, QStringList{"Invalid data type for 'AutoPlay'"});
    EXPECT_FALSE(window.optionsShown);
    EXPECT_TRUE(shown().preferences.stopCdOnExit); // read before the failing value
}

TEST_F(CorePreferences, LoadingAtStartRaisesNoBoxBeyondStartUpsOwn) {
    // Program start reads the stored "Stop CD on exit" after start-up; a broken value of any
    // option shows at most the box start-up itself raises at its read.
    const QString number = QStringLiteral("@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x1)");
    const struct {
        const char* key;
        QStringList startUpErrors;
    } cases[] = {
        {"AutoPlay", {"Invalid data type for 'AutoPlay'"}},
        {"ShowInfo", {"Invalid data type for 'ShowInfo'"}},
        {"ToolTips", {"Invalid data type for 'ToolTips'"}},
        {"StayOnTop", {"Invalid data type for 'StayOnTop'"}},
        {"StopCD", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        useFreshSettingsFolder();
        store(c.key, number);
        dialogs.errors.clear();
        PlayerCore& core = start();
        core.loadPreferences();
        EXPECT_EQ(dialogs.errors, c.startUpErrors);
        EXPECT_FALSE(shown().preferences.stopCdOnExit);
        dialogs.errors.clear();
        core.options(); // the dialog reports the broken value when it opens
        EXPECT_EQ(dialogs.errors.size(), 1);
    }
}

TEST_F(CorePreferences, StopCdOnExitFollowsTheDialogAsItStands) {
    const struct {
        const char* name;
        bool storedStop;
        bool loaded;                // the dialog was filled at program start
        std::optional<bool> edited; // the box as the user left it, without OK
        bool stops;
    } cases[] = {
        {"stored and loaded", true, true, {}, true},
        {"stored, never loaded", true, false, {}, false},
        {"not stored", false, true, {}, false},
        {"ticked without OK", false, true, true, true},
        {"unticked without OK", true, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        useFreshSettingsFolder();
        store("StopCD", c.storedStop ? "1" : "0");
        PlayerCore& core = start();
        if (c.loaded) {
            core.loadPreferences();
        }
        if (c.edited) {
            Preferences edited = shown().preferences;
            edited.stopCdOnExit = *c.edited;
            core.editPreferences(edited);
        }
        PlayerCoreTestAccess::mediaPlayer(core).setWait(true);
        disc().clearCalls();
        core.shutDown();
        EXPECT_EQ(disc().calls, c.stops ? Calls{"stop"} : Calls{});
        EXPECT_FALSE(PlayerCoreTestAccess::mediaPlayer(core).isOpen());
    }
}

TEST_F(CorePreferences, ResetForgetsTheSkinAndColourOnly) {
    store("Skin", "nil");
    store("Color", "255");
    store("Secunde", "9");
    PlayerCore& core = start();
    core.resetSkinAndColour();
    // Deleted, not emptied: the next start reads no value at all.
    EXPECT_FALSE(isStored("Skin"));
    EXPECT_FALSE(isStored("Color"));
    EXPECT_EQ(stored("Secunde"), "9");
    EXPECT_EQ(shown().windowColour, 255u); // nothing changes on screen
    start();
    EXPECT_EQ(shown().windowColour, 0x989898u);
    EXPECT_FALSE(window.skinCleared);
}

TEST_F(CorePreferences, SkinsThatLoadAndSkinsThatDoNot) {
    PlayerCore& core = start();
    const struct {
        const char* file;
        QByteArray bytes;
        const char* error; // empty: loads
    } cases[] = {
        {"empty.bmp", QByteArray(), ""},
        {"photo.jpg", QByteArray("\xFF\xD8\xFF\xE0", 4), "Unknown picture file extension (.jpg)"},
        {"cut.bmp", QByteArray("BM\x10", 3), "Stream read error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        store("Skin", "");
        const QString path = writeFile(c.file, c.bytes);
        dialogs.files.push_back(path);
        dialogs.errors.clear();
        window.skin.reset();
        core.selectSkin();
        if (QString(c.error).isEmpty()) {
            EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("; ").toStdString();
            ASSERT_TRUE(window.skin.has_value());
            EXPECT_EQ(stored("Skin"), path);
        } else {
            EXPECT_EQ(dialogs.errors, QStringList{c.error});
            EXPECT_FALSE(window.skin.has_value()); // the old picture stays
            EXPECT_EQ(stored("Skin"), "");         // nothing is stored
        }
        EXPECT_EQ(dialogs.fileRequests.back().title, "Select a skin");
        EXPECT_EQ(dialogs.fileRequests.back().filter, "Suported Skins|*.bmp");
    }
}

TEST_F(CorePreferences, RemoveSkinStoresNil) {
    PlayerCore& core = start();
    core.removeSkin();
    EXPECT_TRUE(window.skinCleared);
    EXPECT_EQ(stored("Skin"), "nil");
    start();
    EXPECT_TRUE(window.skinCleared);
}

TEST_F(CorePreferences, AColourColoursTheWindowAndBothBrushesAndIsStored) {
    PlayerCore& core = start();
    dialogs.colours.push_back(0x563412u);
    core.selectColour();
    EXPECT_EQ(dialogs.colourRequests, std::vector<std::uint32_t>{0u}); // black the first time
    EXPECT_EQ(shown().windowColour, 0x563412u);
    EXPECT_EQ(shown().brushColour, 0x563412u);
    EXPECT_EQ(window.focusRequests, 1);
    EXPECT_EQ(stored("Color"), QString::number(0x563412));
    core.selectColour(); // cancelled: nothing changes
    EXPECT_EQ(dialogs.colourRequests.back(), 0x563412u);
    EXPECT_EQ(stored("Color"), QString::number(0x563412));
}

TEST_F(CorePreferences, TheVolumeSetsBothChannelsOfTheChosenSource) {
    PlayerCore& core = start();
    EXPECT_EQ(core.volume(), (0x2000 + 0x6000) / 2);
    for (const auto& [position, value] : std::vector<std::pair<int, std::uint32_t>>{
             {65535, 0xFFFF'FFFFu}, {0, 0u}, {150, 150u * 65537u}}) {
        core.setVolume(position);
        EXPECT_EQ(sound->sets.back(), (std::pair<std::int32_t, std::uint32_t>{5, value}));
    }
}

// The player's own output (source 5) starts at full volume in every run unless the level the user
// set is stored: once the slider rests and when the program ends, not at every step of a drag.
TEST_F(CorePreferences, ThePlayersOwnVolumeIsThereAtTheNextStart) {
    constexpr std::uint32_t kFull = 0xFFFF'FFFFu;
    sound->volumes[5] = kFull;
    PlayerCore& first = start();
    EXPECT_TRUE(sound->sets.empty()); // nothing stored yet: start-up leaves the volume alone
    first.setVolume(12000);
    first.setVolume(20000);
    EXPECT_FALSE(isStored("OutputVolume"));
    first.shutDown();
    EXPECT_EQ(stored("OutputVolume"), "20000");

    // The next run: its output starts at full, start-up sets it back and the slider shows it.
    sound->volumes[5] = kFull;
    sound->sets.clear();
    PlayerCore& second = start();
    EXPECT_EQ(sound->sets,
              (std::vector<std::pair<std::int32_t, std::uint32_t>>{{5, 20000u * 65537u}}));
    EXPECT_EQ(shown().volume, 20000);
    EXPECT_EQ(second.volume(), 20000);

    // With the slider on a mixer control, the output still sounds as left, and the mixer's level
    // is not stored as the player's.
    second.shutDown();
    store("SoundSource", "1");
    sound->volumes[1] = 0x1000'1000;
    sound->volumes[5] = kFull;
    sound->sets.clear();
    PlayerCore& third = start();
    EXPECT_EQ(sound->volumes[5], 20000u * 65537u);
    EXPECT_EQ(shown().volume, 0x1000);
    third.setVolume(300);
    third.shutDown();
    EXPECT_EQ(stored("OutputVolume"), "20000");
    EXPECT_EQ(sound->volumes[1], 300u * 65537u);
}

TEST_F(CorePreferences, TheVolumeIsStoredOnceTheSliderRests) {
    PlayerCore& core = start();
    core.setVolume(700);
    const QDeadlineTimer deadline(1000 * kDeadlineFactor); // the rest is a second
    while (!isStored("OutputVolume") && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    EXPECT_EQ(stored("OutputVolume"), "700");
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

// A full disc at the end: the program still ends, with no box (the window is going) and the file
// as it was.
TEST_F(CorePreferences, AVolumeThatCannotBeStoredAtTheEndLosesNothingElse) {
    store("Color", "255");
    PlayerCore& core = start();
    core.setVolume(900);
    {
        const SettingsWriteFault fault(1);
        core.shutDown();
        EXPECT_EQ(fault.writes(), 1);
    }
    EXPECT_FALSE(isStored("OutputVolume"));
    EXPECT_EQ(stored("Color"), "255");
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

// The one line the end leaves on stderr instead of the box, in the user's language; what the
// store said comes after it.
TEST_F(CorePreferences, AVolumeNotStoredAtTheEndIsToldInTheUsersLanguage) {
    const struct {
        bool german;
        const char* starts;
    } cases[] = {
        {false, "tonalia: the volume is not stored: "},
        {true, "tonalia: die Lautstärke wird nicht gespeichert: "},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.german ? "German" : "C");
        const GermanTexts language(test.german);
        ASSERT_TRUE(language.ready());
        PlayerCore& core = start();
        core.setVolume(900);
        const SettingsWriteFault fault(1);
        testing::internal::CaptureStderr();
        core.shutDown();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_TRUE(said.starts_with(test.starts)) << said;
        EXPECT_GT(said.size(), std::strlen(test.starts) + 1) << "no reason after it: " << said;
    }
}

// What a user or another program may have left in the file: no level the slider can set gives
// the default, full volume, and no error.
TEST_F(CorePreferences, AnOddStoredVolumeGivesFullVolume) {
    const char* const odd[] = {
        "",    "loud",        "-1",      "65536",
        "1e4", "99999999999", "0x1FFFF", "@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x1)"};
    for (const char* value : odd) {
        useFreshSettingsFolder();
        store("OutputVolume", QString::fromLatin1(value));
        sound->volumes[5] = 0xFFFF'FFFFu;
        sound->sets.clear();
        dialogs.errors.clear();
        PlayerCore& core = start();
        EXPECT_TRUE(sound->sets.empty()) << value;
        EXPECT_EQ(core.volume(), 65535) << value;
        EXPECT_TRUE(dialogs.errors.isEmpty()) << value;
    }
    // The edges of the range are levels.
    for (const auto& [value, level] : std::vector<std::pair<const char*, int>>{
             {"0", 0}, {"65535", 65535}, {"0x100", 256}, {" 42", 42}}) {
        useFreshSettingsFolder();
        store("OutputVolume", QString::fromLatin1(value));
        sound->volumes[5] = 0xFFFF'FFFFu;
        EXPECT_EQ(start().volume(), level) << value;
    }
}

} // namespace
