// SPDX-License-Identifier: GPL-3.0-or-later
// The main window draws the player's display: each field, changed on its own, reaches its widget
// at the next news and leaves the others as they were. What the core puts in the display is
// tested on the core (tests/core).
#include "platform/ui/accessible_controls.h"
#include "platform/ui/app_title.h"
#include "platform/ui/hints.h"
#include "support/prefs_fixture.h"

#include <QCheckBox>
#include <QWindow>

#include <functional>

namespace {

// Uses the enumerator's value as the index into a table of member pointers, so the table must keep
// the enumeration's order. The index is not checked: a new TransportButton value needs its entry
// here, at the matching place.
SpeedButton* buttonOf(const MainWindowControls& controls, TransportButton which) {
    SpeedButton* MainWindowControls::*const buttons[] = {
        &MainWindowControls::playButton,        &MainWindowControls::pauseButton,
        &MainWindowControls::stopButton,        &MainWindowControls::rewindButton,
        &MainWindowControls::fastForwardButton, &MainWindowControls::previousTrackButton,
        &MainWindowControls::nextTrackButton,   &MainWindowControls::ejectButton};
    return controls.*buttons[static_cast<std::size_t>(which)];
}

class DisplayTest : public PrefsFixture {
protected:
    // The disc has to be in the drive before the poll, since that tick is what brings its tracks
    // into the display. It is run by hand, so a test starts with three tracks shown and need not
    // wait for a timer.
    void SetUp() override {
        PrefsFixture::SetUp();
        disc().tracks = FakeDisc::audioDisc({60000, 30000, 90000});
        disc().positionMs = 2000;
        makeWindow();
        PlayerCoreTestAccess::discPollTick(form().core());
    }
    // Changes the display as a command would, and lets the window hear of it.
    void change(const std::function<void(PlayerDisplay&)>& edit) {
        // Writes straight into the core's own display, past every command, so the window knows
        // nothing of the edit until the news that the next line brings.
        edit(PlayerCoreTestAccess::display(form().core()));
        // The command must leave the edited fields alone: the "time" row still expects 1:23 after
        // it, and the other rows expect the former time.
        form().core().toggleTimeView(); // any command: it ends with the news
    }
};

TEST_F(DisplayTest, EachDisplayFieldReachesItsWidget) {
    using Check = std::function<void(MainWindow&)>;
    // The field name is more than a label for the trace: the loop below compares it to decide
    // which of the "stays as it was" checks a row is excused from, so renaming a row can change
    // what is checked.
    const struct {
        const char* field;
        std::function<void(PlayerDisplay&)> edit;
        Check check;
    } rows[] = {
        {"trackLine", [](PlayerDisplay& d) { d.trackLine = "Wait"; },
         [](MainWindow& f) { EXPECT_EQ(f.controls().trackLine->text(), "Wait"); }},
        {"time", [](PlayerDisplay& d) { d.time = "1:23"; },
         [](MainWindow& f) { EXPECT_EQ(f.controls().timeLabel->text(), "1:23"); }},
        {"trackCount", [](PlayerDisplay& d) { d.trackCount = "File Mode"; },
         [](MainWindow& f) { EXPECT_EQ(f.controls().trackCountLabel->text(), "File Mode"); }},
        {"totalTime", [](PlayerDisplay& d) { d.totalTime = "Total Play : 9:59"; },
         [](MainWindow& f) {
             EXPECT_EQ(f.controls().totalTimeLabel->text(), "Total Play : 9:59");
         }},
        {"bar", [](PlayerDisplay& d) { d.bar = 37; },
         [](MainWindow& f) { EXPECT_EQ(f.controls().positionBar->position(), 37); }},
        {"lamp", [](PlayerDisplay& d) { d.lamp = LampColour::Paused; },
         [](MainWindow& f) {
             EXPECT_EQ(f.controls().lamp->brushColor(), colorFromValue(LampColour::Paused));
         }},
        {"lampState", [](PlayerDisplay& d) { d.lampState = LampState::Paused; },
         [](MainWindow& f) { EXPECT_EQ(f.controls().lamp->stateText(), "paused"); }},
        {"title", [](PlayerDisplay& d) { d.title = "Track [2] 0:10   5%"; },
         [](MainWindow&) { EXPECT_EQ(app_title::get(), "Track [2] 0:10   5%"); }},
        {"enabled",
         [](PlayerDisplay& d) {
             // With one button left on, the check can tell the buttons apart; if all had the same
             // state, two widgets mixed up would go unnoticed.
             d.enabled.fill(false);
             d.enabled[static_cast<std::size_t>(TransportButton::Eject)] = true;
         },
         [](MainWindow& f) {
             for (TransportButton button : kTransportButtons) {
                 EXPECT_EQ(buttonOf(f.controls(), button)->isEnabled(),
                           button == TransportButton::Eject);
             }
         }},
        {"fileModeControls", [](PlayerDisplay& d) { d.fileModeControls = true; },
         [](MainWindow& f) {
             // One flag changes both texts of the Eject button, and they differ in case: the hint
             // says "Open File", the accessible name "Open file".
             EXPECT_EQ(f.controls().ejectButton->toolTip(), "Open File");
             EXPECT_EQ(f.controls().ejectButton->accessibleName(), "Open file");
         }},
        {"modeButtonShown", [](PlayerDisplay& d) { d.modeButtonShown = false; },
         [](MainWindow& f) { EXPECT_TRUE(f.controls().modeButton->isHidden()); }},
        {"selectorItems",
         [](PlayerDisplay& d) {
             // Both lists are replaced together and have the same length, because entry n of one
             // and entry n of the other describe the same track. The selection is taken away as
             // well, so that the row also covers the index -1, nothing chosen.
             d.selectorItems = QStringList{"1", "2"};
             d.selectorListItems = QStringList{"1  Intro", "2"};
             d.selected = -1;
         },
         [](MainWindow& f) {
             TrackSelector* box = f.controls().trackSelector;
             ASSERT_EQ(box->count(), 2);
             EXPECT_EQ(box->itemText(1), "2");
             // An item carries two texts: the short one, "1", as its item text, and the long one,
             // "1  Intro", under the list role. A screen reader is given the long one.
             EXPECT_EQ(box->itemData(0, TrackSelector::kListTextRole).toString(), "1  Intro");
             EXPECT_EQ(box->itemData(0, Qt::AccessibleTextRole).toString(), "1  Intro");
             EXPECT_EQ(box->currentIndex(), -1);
         }},
        {"selected", [](PlayerDisplay& d) { d.selected = 2; },
         [](MainWindow& f) {
             // The index counts from 0 and the spoken number from 1, so a selection of 2 is heard
             // as "Track: 3".
             EXPECT_EQ(f.controls().trackSelector->currentIndex(), 2);
             // Beside "Track: " a screen reader hears the number the selector shows.
             EXPECT_EQ(
                 f.controls().trackLine->property(accessible_controls::kSpokenValue).toString(),
                 "Track: 3");
         }},
        {"selectorShown", [](PlayerDisplay& d) { d.selectorShown = false; },
         [](MainWindow& f) { EXPECT_TRUE(f.controls().trackSelector->isHidden()); }},
        {"selectorHint", [](PlayerDisplay& d) { d.selectorHint = "Select track\nIntro"; },
         [](MainWindow& f) {
             EXPECT_EQ(f.controls().trackSelector->toolTip(), "Select track\nIntro");
         }},
        {"hintsShown", [](PlayerDisplay& d) { d.hintsShown = false; },
         [](MainWindow& f) {
             for (QWidget* control : f.hintedControls()) {
                 EXPECT_FALSE(hints::shown(control));
             }
             // Turning hints off only stops them from being shown; the control keeps its hint
             // text.
             EXPECT_EQ(f.controls().modeButton->toolTip(), "Change Mode");
         }},
        {"windowColour", [](PlayerDisplay& d) { d.windowColour = 0x0000FF; },
         [](MainWindow& f) {
             // The lowest byte of a colour value is red, so 0x0000FF has to come out red and not
             // blue. The green of the next row reads the same in either byte order, so this row is
             // the one that would notice the bytes swapped.
             EXPECT_EQ(f.controls().client->palette().color(QPalette::Window), QColor(Qt::red));
         }},
        {"brushColour", [](PlayerDisplay& d) { d.brushColour = 0x00FF00; },
         [](MainWindow& f) {
             // One display field colours two widgets, so both are checked.
             EXPECT_EQ(f.controls().trackSelector->brushColor(), QColor(Qt::green));
             EXPECT_EQ(f.controls().volumeSlider->brushColor(), QColor(Qt::green));
         }},
        {"volume", [](PlayerDisplay& d) { d.volume = 12345; },
         [](MainWindow& f) { EXPECT_EQ(f.controls().volumeSlider->value(), 12345); }},
        {"stayOnTop", [](PlayerDisplay& d) { d.stayOnTop = true; },
         [](MainWindow& f) { EXPECT_TRUE(f.windowFlags() & Qt::WindowStaysOnTopHint); }},
        {"preferences", [](PlayerDisplay& d) { d.preferences.autoPlay = true; },
         [](MainWindow& f) { EXPECT_TRUE(f.optionsDialog()->controls().autoPlay->isChecked()); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.field);
        // A window made anew and a poll come before each edit, so that the texts noted below are
        // those of the disc and not what an earlier row wrote.
        makeWindow();
        PlayerCoreTestAccess::discPollTick(form().core());
        // Copies taken before the edit; the checks after it compare the widgets with these.
        const QString trackLine = ui().trackLine->text();
        const QString time = ui().timeLabel->text();
        const int selected = ui().trackSelector->currentIndex();
        change(row.edit);
        row.check(form());
        // The others stay as they were.
        if (std::string(row.field) != "trackLine") {
            EXPECT_EQ(ui().trackLine->text(), trackLine);
        }
        if (std::string(row.field) != "time") {
            EXPECT_EQ(ui().timeLabel->text(), time);
        }
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the name begins with "select". "selectorItems" gives 0 and is excused, since it moves
        // the index to -1; "volume" gives no match and is compared.
        if (std::string(row.field).rfind("select", 0) != 0) {
            EXPECT_EQ(ui().trackSelector->currentIndex(), selected);
        }
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
}

// A window made after the player started shows what the player shows already.
TEST_F(DisplayTest, AWindowMadeLaterDrawsTheWholeDisplay) {
    // A reference to the core's live display, not a copy, so the later window is compared with
    // what the core holds at that moment.
    const PlayerDisplay& shown = form().core().display();
    ASSERT_EQ(shown.selected, 0);
    // A second window on the same core. No poll or command runs between its making and the checks,
    // so whatever it shows it must have drawn while being constructed.
    MainWindow later(form().core());
    EXPECT_EQ(later.controls().trackLine->text(), shown.trackLine);
    EXPECT_EQ(later.controls().trackCountLabel->text(), "3 Tracks");
    EXPECT_EQ(later.controls().trackSelector->count(), 3);
    EXPECT_EQ(later.controls().trackSelector->currentIndex(), 0);
    EXPECT_FALSE(later.controls().modeButton->isHidden());
}

} // namespace
