// SPDX-License-Identifier: GPL-3.0-or-later
// A disc's titles on the main window: the selector's items keep the numbers, each carries its
// list text, and the hint names the current track, shown or not as the hints are.
#include "platform/ui/hints.h"
#include "support/form_fixture.h"

namespace {

class TrackTitlesTest : public FormFixture {
protected:
    void SetUp() override {
        FormFixture::SetUp();
        disc().tracks = FakeDisc::audioDisc({60000, 30000, 90000});
        disc().positionMs = 2000;
    }
    QStringList listTexts() {
        QStringList texts;
        for (int i = 0; i < ui().trackSelector->count(); ++i) {
            texts << ui().trackSelector->itemData(i, TrackSelector::kListTextRole).toString();
        }
        return texts;
    }
};

TEST_F(TrackTitlesTest, TheSelectorCarriesTheTitlesAndTheHintNamesTheTrack) {
    disc().text = {{"Night Songs", "The Quiet Hours"}, {{"Dusk", "Ann Lee"}, {"Train", ""}, {}}};
    makeForm();
    PlayerCoreTestAccess::discPollTick(form().core());
    EXPECT_EQ(ui().trackSelector->itemText(0), "1");
    EXPECT_EQ(ui().trackSelector->currentText(), "1");
    EXPECT_EQ(listTexts(), QStringList({"1  Dusk", "2  Train", "3"}));
    EXPECT_EQ(ui().trackSelector->toolTip(), "Select track\nDusk - Ann Lee");

    form().core().nextTrack();
    PlayerCoreTestAccess::discPollTick(form().core());
    EXPECT_EQ(ui().trackSelector->toolTip(), "Select track\nTrain - The Quiet Hours");

    disc().mode = 6; // the tray opens
    PlayerCoreTestAccess::discPollTick(form().core());
    EXPECT_EQ(ui().trackSelector->toolTip(), "Select track");
}

TEST_F(TrackTitlesTest, WithoutCdTextTheSelectorIsAsEver) {
    makeForm();
    PlayerCoreTestAccess::discPollTick(form().core());
    EXPECT_EQ(ui().trackSelector->count(), 3);
    EXPECT_EQ(listTexts(), QStringList({"", "", ""}));
    EXPECT_FALSE(ui().trackSelector->itemData(0, TrackSelector::kListTextRole).isValid());
    EXPECT_EQ(ui().trackSelector->toolTip(), "Select track");
}

TEST_F(TrackTitlesTest, HintsTurnedOffStayOffWhenTheTrackChanges) {
    disc().text = {{}, {{"Dusk", "Ann Lee"}, {"Train", "Bo"}, {}}};
    storeRaw("ToolTips", "0");
    makeForm();
    PlayerCoreTestAccess::discPollTick(form().core());
    form().core().nextTrack();
    PlayerCoreTestAccess::discPollTick(form().core());
    EXPECT_EQ(ui().trackSelector->toolTip(), "");
    hints::show(ui().trackSelector, true);
    EXPECT_EQ(ui().trackSelector->toolTip(), "Select track\nTrain - Bo");
}

} // namespace
