// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as a screen reader sees it: every control named, the main ones with the role
// and description a reader announces, and the values that follow the player: the position bar,
// the volume slider, the lamp's state in words, the labels' texts and the selector's tracks.
#include "accessibility/screen_reader_view.h"
#include "support/form_fixture.h"

#include <QAbstractItemView>

#include <functional>
#include <tuple>
#include <utility>

namespace {

// Four tracks: starts 2000, 62000, 92000, 182000; the disc ends at 190000.
class MainWindowAccessibility : public FormFixture {
protected:
    void SetUp() override {
        FormFixture::SetUp();
        disc().tracks = FakeDisc::audioDisc({60000, 30000, 90000, 8000});
        disc().positionMs = 2000;
        aux->volumes[5] = 0x3000'1000; // the slider starts at the mean, 0x2000
    }
    MainWindow& start() {
        makeForm();
        PlayerCoreTestAccess::discPollTick(form().core());
        return form();
    }
    // The drive in a mode at a position, and the tick that shows it.
    void arrange(std::uint8_t mode, std::int32_t position) {
        disc().mode = mode;
        disc().positionMs = position;
        ps(form()).trackDirty = true;
        PlayerCoreTestAccess::discPollTick(form().core());
    }
    QAccessibleInterface* seen(const char* name) { return nodeNamed(&form(), name); }
    QString valueOf(const char* name) {
        QAccessibleInterface* node = seen(name);
        return node ? node->text(QAccessible::Value) : QStringLiteral("(no node)");
    }
};

TEST_F(MainWindowAccessibility, NoControlIsUnnamedInAnyState) {
    start();
    const std::pair<const char*, std::function<void()>> states[] = {
        {"a stopped disc", [] {}},
        {"playing", [this] { arrange(2, 92000 + 36000); }},
        {"no disc", [this] { arrange(6, 0); }},
        {"file mode", [this] { form().core().switchMode(); }},
    };
    for (const auto& [state, reach] : states) {
        SCOPED_TRACE(state);
        reach();
        const std::vector<SeenNode> tree = walkTree(&form());
        // The window, the caption bar, the client area and its nineteen controls at least.
        EXPECT_GE(tree.size(), 22u);
        for (const SeenNode& node : tree) {
            if (!isDecoration(node.node)) {
                EXPECT_FALSE(node.node->text(QAccessible::Name).trimmed().isEmpty())
                    << node.path.toStdString();
            }
        }
    }
}

// Names say what a control does; the description is its hint, also when hints are switched off.
TEST_F(MainWindowAccessibility, TheMainControlsByNameRoleAndDescription) {
    for (const bool tips : {true, false}) {
        SCOPED_TRACE(tips ? "hints on" : "hints off");
        storeRaw("ToolTips", tips ? "1" : "0");
        start();
        const MainWindowControls& c = ui();
        const std::tuple<const char*, QWidget*, QAccessible::Role, const char*> rows[] = {
            {"Play", c.playButton, QAccessible::Button, "Play"},
            {"Pause", c.pauseButton, QAccessible::Button, "Pause"},
            {"Stop", c.stopButton, QAccessible::Button, "Stop"},
            {"Eject", c.ejectButton, QAccessible::Button, "Eject"},
            {"Rewind", c.rewindButton, QAccessible::Button, "Rew"},
            {"Fast forward", c.fastForwardButton, QAccessible::Button, "Fast Forward"},
            {"Previous track", c.previousTrackButton, QAccessible::Button, "Previous Track"},
            {"Next track", c.nextTrackButton, QAccessible::Button, "Next Track"},
            {"Mode", c.modeButton, QAccessible::Button, "Change Mode"},
            {"Track", c.trackSelector, QAccessible::ComboBox, "Select track"},
            {"Time", c.timeLabel, QAccessible::StaticText, "Click to change mode"},
            {"Status lamp", c.lamp, QAccessible::StatusBar, "Minimize Window"},
            {"Position", c.positionBar, QAccessible::ProgressBar, "Click to change position"},
            {"Volume", c.volumeSlider, QAccessible::Slider, "Drag slider to change volume"},
            {"Track information", c.trackLine, QAccessible::StaticText, ""},
            {"Track count", c.trackCountLabel, QAccessible::StaticText, ""},
            {"Total play time", c.totalTimeLabel, QAccessible::StaticText, ""},
            {"Skin", c.skin, QAccessible::Graphic, ""},
        };
        for (const auto& [name, control, role, description] : rows) {
            SCOPED_TRACE(name);
            QAccessibleInterface* node = seen(name);
            ASSERT_NE(node, nullptr);
            EXPECT_EQ(node->object(), control);
            EXPECT_EQ(roleName(node->role()), roleName(role));
            EXPECT_EQ(node->text(QAccessible::Description), description);
        }
        // The hints themselves follow the choice.
        EXPECT_EQ(c.playButton->toolTip(), tips ? "Play" : "");
    }
}

TEST_F(MainWindowAccessibility, TheWindowIsNamedByItsTitleAndItsCaptionBarByTheCaption) {
    storeRaw("ShowInfo", "1");
    start();
    arrange(2, 92000 + 36000);
    // The window's title is the taskbar's text, here the mirrored player information.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form());
    EXPECT_TRUE(window->text(QAccessible::Name).startsWith("Track [3] 0:36"))
        << window->text(QAccessible::Name).toStdString();
    std::vector<QString> titleBars;
    for (const SeenNode& node : walkTree(&form())) {
        if (node.node->role() == QAccessible::TitleBar) {
            titleBars.push_back(node.node->text(QAccessible::Name));
        }
    }
    EXPECT_EQ(titleBars, std::vector<QString>{"Tonalia 3.0"});
}

TEST_F(MainWindowAccessibility, ThePositionBarIsAProgressBarThatFollowsThePlayer) {
    start();
    QAccessibleInterface* bar = seen("Position");
    ASSERT_NE(bar, nullptr);
    QAccessibleValueInterface* value = bar->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->minimumValue().toInt(), 0);
    EXPECT_EQ(value->maximumValue().toInt(), 100);
    EXPECT_EQ(value->currentValue().toInt(), 0);

    arrange(2, 92000 + 36000); // 36 s into the 90-second third track
    EXPECT_EQ(value->currentValue().toInt(), 40);
    EXPECT_EQ(bar->text(QAccessible::Value), "40%");
    arrange(2, 92000 + 81000);
    EXPECT_EQ(value->currentValue().toInt(), 90);

    // A reader cannot move it: the player's place is what it shows.
    value->setCurrentValue(10);
    EXPECT_EQ(value->currentValue().toInt(), 90);
    EXPECT_EQ(ui().positionBar->position(), 90);

    arrange(6, 0);
    EXPECT_EQ(value->currentValue().toInt(), 0);
}

TEST_F(MainWindowAccessibility, TheVolumeSliderTellsItsValueRangeAndStep) {
    start();
    QAccessibleInterface* slider = seen("Volume");
    ASSERT_NE(slider, nullptr);
    QAccessibleValueInterface* value = slider->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toInt(), 0x2000);
    EXPECT_EQ(value->minimumValue().toInt(), 0);
    EXPECT_EQ(value->maximumValue().toInt(), 65535);
    EXPECT_EQ(value->minimumStepSize().toInt(), 150);

    // Read as a percentage of the full volume.
    EXPECT_EQ(slider->text(QAccessible::Value), "13%");

    // A reader moving it moves the volume, as the user's hand does.
    value->setCurrentValue(30000);
    EXPECT_EQ(slider->text(QAccessible::Value), "46%");
    EXPECT_EQ(ui().volumeSlider->value(), 30000);
    ASSERT_FALSE(aux->sets.empty());
    EXPECT_EQ(aux->sets.back(), (std::pair<std::int32_t, std::uint32_t>{5, 30000u * 65537u}));
}

TEST_F(MainWindowAccessibility, TheLampSaysThePlayersStateInWords) {
    const auto lampText = [this] {
        QAccessibleInterface* lamp = seen("Status lamp");
        if (lamp == nullptr || lamp->textInterface() == nullptr) {
            return QStringLiteral("(no lamp text)");
        }
        // The value and the text a reader reads agree.
        EXPECT_EQ(lamp->text(QAccessible::Value),
                  lamp->textInterface()->text(0, lamp->textInterface()->characterCount()));
        return lamp->text(QAccessible::Value);
    };
    start();
    EXPECT_EQ(lampText(), "stopped");
    ui().playButton->click();
    EXPECT_EQ(lampText(), "playing");
    arrange(2, 30000);
    EXPECT_EQ(lampText(), "playing");
    ui().pauseButton->click();
    EXPECT_EQ(lampText(), "paused");
    disc().mode = 5;
    PlayerCoreTestAccess::discPollTick(form().core());
    EXPECT_EQ(lampText(), "paused");
    // A tick that re-reads the track while paused (after a rewind, say) turns the lamp lime; the
    // words go by the disc, which is still paused.
    arrange(5, 40000);
    EXPECT_EQ(ui().lamp->brushColor(), colorFromValue(LampColour::Playing));
    EXPECT_EQ(lampText(), "paused");
    ui().stopButton->click();
    EXPECT_EQ(lampText(), "stopped");
    // The tray opens: the lamp stays navy, and now means there is no disc.
    arrange(6, 0);
    EXPECT_EQ(lampText(), "no disc");
    // A disc comes in and plays.
    disc().mode = 1;
    PlayerCoreTestAccess::discPollTick(form().core());
    EXPECT_EQ(lampText(), "stopped");
    ui().playButton->click();
    EXPECT_EQ(lampText(), "playing");
    // File mode stops the disc; no file is open, and the lamp says so.
    form().core().switchMode();
    EXPECT_EQ(lampText(), "stopped");
}

TEST_F(MainWindowAccessibility, AStartWithoutADiscSaysNoDisc) {
    disc().tracks.clear();
    disc().mode = 6;
    start();
    QAccessibleInterface* lamp = seen("Status lamp");
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->text(QAccessible::Value), "no disc");
}

TEST_F(MainWindowAccessibility, TheLabelsKeepTheirNamesAndTellTheirTextsAsValues) {
    start();
    arrange(2, 92000 + 36000);
    EXPECT_EQ(valueOf("Time"), "0:36");
    EXPECT_EQ(valueOf("Track count"), "4 Tracks");
    EXPECT_EQ(valueOf("Total play time"), "Total Play : 3:10");
    // The line's "Track: " is read with the number the selector beside it shows.
    EXPECT_EQ(valueOf("Track information"), "Track: 3");
    QAccessibleInterface* time = seen("Time");
    ASSERT_NE(time, nullptr);
    ASSERT_NE(time->textInterface(), nullptr);
    EXPECT_EQ(time->textInterface()->text(0, 4), "0:36");

    // The time label's click is its press action: the time view turns to the time remaining.
    ASSERT_NE(time->actionInterface(), nullptr);
    ASSERT_TRUE(
        time->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    time->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    PlayerCoreTestAccess::discPollTick(form().core());
    EXPECT_EQ(valueOf("Time"), "0:54");
}

TEST_F(MainWindowAccessibility, TheTrackSelectorsChildrenAreItsTracks) {
    const auto tracksSeen = [this] {
        QStringList names;
        QAccessibleInterface* selector = seen("Track");
        if (selector == nullptr || selector->childCount() != 1) {
            return QStringList{QStringLiteral("(no list)")};
        }
        QAccessibleInterface* list = selector->child(0);
        for (int i = 0; i < list->childCount(); ++i) {
            names << list->child(i)->text(QAccessible::Name);
        }
        return names;
    };
    start();
    EXPECT_EQ(tracksSeen(), (QStringList{"1", "2", "3", "4"}));
    arrange(2, 92000 + 36000);
    EXPECT_EQ(valueOf("Track"), "3");
    arrange(6, 0);
    EXPECT_EQ(tracksSeen(), QStringList{});
}

// With titles, the items are read as the list shows them, and the current one is selected.
TEST_F(MainWindowAccessibility, TheTrackSelectorsItemsAreReadAsShownWithTheCurrentSelected) {
    disc().text = {{"Night Songs", ""}, {{"Dusk", ""}, {"Train", ""}, {"Lanterns", ""}}};
    start();
    arrange(2, 92000 + 36000);
    QAccessibleInterface* selector = seen("Track");
    ASSERT_NE(selector, nullptr);
    ASSERT_EQ(selector->childCount(), 1);
    EXPECT_EQ(selector->text(QAccessible::Value), "3");
    QAccessibleInterface* list = selector->child(0);
    ASSERT_EQ(list->childCount(), 4);
    QStringList names;
    QList<bool> selected;
    for (int i = 0; i < list->childCount(); ++i) {
        names << list->child(i)->text(QAccessible::Name);
        selected << bool(list->child(i)->state().selected);
    }
    EXPECT_EQ(names, (QStringList{"1  Dusk", "2  Train", "3  Lanterns", "4"}));
    EXPECT_EQ(selected, (QList<bool>{false, false, true, false}));
    EXPECT_EQ(valueOf("Track information"), "Track: 3");
}

TEST_F(MainWindowAccessibility, InFileModeTheEjectButtonIsNamedForWhatItDoes) {
    start();
    form().core().switchMode();
    QAccessibleInterface* open = seen("Open file");
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->object(), ui().ejectButton);
    EXPECT_EQ(open->text(QAccessible::Description), "Open File");
    form().core().switchMode();
    QAccessibleInterface* eject = seen("Eject");
    ASSERT_NE(eject, nullptr);
    EXPECT_EQ(eject->object(), ui().ejectButton);
}

} // namespace
