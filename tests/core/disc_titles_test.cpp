// SPDX-License-Identifier: GPL-3.0-or-later
// A disc's titles (its CD-Text) in the track selector: the dropped-down list shows each track's
// number and title, the hint names the current track's title and performer, and a disc without
// titles shows exactly the plain numbers and hint.
#include "support/core_fixture.h"

namespace {

const QString kPlainHint = QStringLiteral("Select track");

struct TitleCase {
    const char* name;
    DiscText text;
    QStringList listed;   // the dropped-down list; empty: the plain numbers
    QStringList hints;    // the hint on tracks 1, 2 and 3 in turn
    QString album, title; // what the core reports for the disc and for track 1
};

const DiscText kFullText{{"Night Songs", "The Quiet Hours"},
                         {{"Dusk", "Ann Lee"}, {"Train", ""}, {"", ""}, {"Dawn", "Bo"}}};

const TitleCase kTitleCases[] = {
    {"NoCdText", {}, {}, {kPlainHint, kPlainHint, kPlainHint}, "", ""},
    {"TitlesAndPerformers",
     kFullText,
     {"1  Dusk", "2  Train", "3", "4  Dawn"},
     {"Select track\nDusk - Ann Lee", "Select track\nTrain - The Quiet Hours",
      "Select track\nThe Quiet Hours"},
     "Night Songs",
     "Dusk"},
    {"OnlyTheDiscsNames",
     {{"Night Songs", "The Quiet Hours"}, {}},
     {},
     {"Select track\nThe Quiet Hours", "Select track\nThe Quiet Hours",
      "Select track\nThe Quiet Hours"},
     "Night Songs",
     ""},
    {"BlankTexts",
     {{" ", "  "}, {{"  ", ""}, {"", " "}, {"", ""}, {"", ""}}},
     {},
     {kPlainHint, kPlainHint, kPlainHint},
     "",
     ""},
    {"LineBreaksInNamesShowAsOneLine",
     {{"Night\r\nSongs", "The Quiet\nHours"},
      {{"Dusk\u2028Falls", "Ann\u2029Lee"}, {"Train\r", ""}, {"\n", ""}}},
     {"1  Dusk Falls", "2  Train", "3", "4"},
     {"Select track\nDusk Falls - Ann Lee", "Select track\nTrain - The Quiet Hours",
      "Select track\nThe Quiet Hours"},
     "Night Songs",
     "Dusk Falls"},
    {"FewerEntriesThanTracks",
     {{}, {{"Dusk", ""}}},
     {"1  Dusk", "2", "3", "4"},
     {"Select track\nDusk", kPlainHint, kPlainHint},
     "",
     "Dusk"},
};

class CoreDiscTitles : public CoreFixture, public testing::WithParamInterface<TitleCase> {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        disc().tracks = FakeDisc::audioDisc({60000, 30000, 90000, 8000});
        disc().positionMs = 2000;
    }
};

TEST_P(CoreDiscTitles, ListAndHintFollowTheCurrentTrack) {
    const TitleCase& c = GetParam();
    disc().text = c.text;
    PlayerCore& core = start();
    tick();
    // The closed box shows the numbers whatever the disc's text.
    EXPECT_EQ(shown().selectorItems, QStringList({"1", "2", "3", "4"}));
    EXPECT_EQ(shown().selectorListItems, c.listed);
    EXPECT_EQ(shown().selected, 0);
    EXPECT_EQ(shown().selectorHint, c.hints[0]);
    EXPECT_EQ(disc_titles::discTitle(core.discText()), c.album);
    EXPECT_EQ(disc_titles::trackTitle(core.discText(), 1), c.title);

    core.nextTrack();
    tick();
    EXPECT_EQ(shown().selected, 1);
    EXPECT_EQ(shown().selectorHint, c.hints[1]);

    core.pickTrack(2);
    second();
    EXPECT_EQ(shown().selected, 2);
    EXPECT_EQ(shown().selectorHint, c.hints[2]);

    // The tray opens: no items, no titles, the plain hint.
    core.eject();
    EXPECT_TRUE(shown().selectorItems.isEmpty());
    EXPECT_TRUE(shown().selectorListItems.isEmpty());
    EXPECT_EQ(shown().selectorHint, kPlainHint);
    tick();
    EXPECT_EQ(shown().selectorHint, kPlainHint);
    EXPECT_EQ(core.discText(), DiscText());
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("; ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Discs, CoreDiscTitles, testing::ValuesIn(kTitleCases),
                         [](const testing::TestParamInfo<TitleCase>& param) {
                             return std::string(param.param.name);
                         });

class CoreDiscTitleChanges : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        disc().tracks = FakeDisc::audioDisc({60000, 30000, 90000, 8000});
        disc().positionMs = 2000;
        disc().text = kFullText;
    }
};

TEST_F(CoreDiscTitleChanges, ADiscPutInBringsItsOwnTitles) {
    PlayerCore& core = start();
    tick();
    core.eject(); // the tray opens
    tick();
    disc().discAfterClose = FakeDisc::audioDisc({40000, 50000});
    disc().text = {{"Other", "Someone"}, {{"First", ""}, {"Second", ""}}};
    core.eject(); // and closes on another disc
    tick();
    EXPECT_EQ(shown().selectorItems, QStringList({"1", "2"}));
    EXPECT_EQ(shown().selectorListItems, QStringList({"1  First", "2  Second"}));
    EXPECT_EQ(shown().selectorHint, "Select track\nFirst - Someone");

    // A disc without titles after one with: everything plain again.
    core.eject();
    tick();
    disc().discAfterClose = FakeDisc::audioDisc({40000, 50000, 10000});
    disc().text = {};
    core.eject();
    tick();
    EXPECT_EQ(shown().selectorItems, QStringList({"1", "2", "3"}));
    EXPECT_TRUE(shown().selectorListItems.isEmpty());
    EXPECT_EQ(shown().selectorHint, kPlainHint);
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("; ").toStdString();
}

TEST_F(CoreDiscTitleChanges, FileModeDropsTheTitlesAndTheWayBackBringsThem) {
    PlayerCore& core = start();
    tick();
    core.switchMode();
    EXPECT_TRUE(shown().selectorListItems.isEmpty());
    EXPECT_EQ(shown().selectorHint, kPlainHint);
    EXPECT_EQ(core.discText(), DiscText());
    core.switchMode();
    tick();
    EXPECT_EQ(shown().selectorListItems, QStringList({"1  Dusk", "2  Train", "3", "4  Dawn"}));
    EXPECT_EQ(shown().selectorHint, "Select track\nDusk - Ann Lee");
}

} // namespace
