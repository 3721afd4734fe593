// The disc monitor's tick on a real window with the fake drive and its clock.
#include "platform/ui/app_title.h"
#include "support/form_fixture.h"

namespace {

// Four tracks: starts 2000, 62000, 92000, 182000; the disc ends at 190000 (3:10).
const std::vector<std::int32_t> kLengths = {60000, 30000, 90000, 8000};

class DiscMonitorTest : public FormFixture {
protected:
    void SetUp() override {
        FormFixture::SetUp();
        disc().tracks = FakeDisc::audioDisc(kLengths);
        disc().positionMs = 2000;
    }
    MainWindow& start(bool showInfo = false, bool autoPlay = false) {
        storeRaw("ShowInfo", showInfo ? "1" : "0");
        storeRaw("AutoPlay", autoPlay ? "1" : "0");
        return makeForm();
    }
    void tick() { form().core().discPollTick(); }
    // One second of the clock, then the tick that follows it.
    void second() {
        disc().advance(1000);
        tick();
    }
    QStringList comboItems() {
        QStringList items;
        for (int i = 0; i < form().controls().trackSelector->count(); ++i) {
            items << form().controls().trackSelector->itemText(i);
        }
        return items;
    }
    std::vector<bool> transportEnabled() {
        MainWindow& f = form();
        return {f.controls().playButton->isEnabled(),
                f.controls().pauseButton->isEnabled(),
                f.controls().stopButton->isEnabled(),
                f.controls().rewindButton->isEnabled(),
                f.controls().fastForwardButton->isEnabled(),
                f.controls().previousTrackButton->isEnabled(),
                f.controls().nextTrackButton->isEnabled(),
                f.controls().ejectButton->isEnabled()};
    }
    // The four-track disc counted, listed and shown at the start of track 1.
    void expectTheDiscAtTrackOne() {
        MainWindow& f = form();
        EXPECT_EQ(f.controls().trackCountLabel->text(), "4 Tracks");
        EXPECT_EQ(f.controls().totalTimeLabel->text(), "Total Play : 3:10");
        EXPECT_EQ(comboItems(), (QStringList{"1", "2", "3", "4"}));
        EXPECT_EQ(transportEnabled(), allOn);
        EXPECT_EQ(f.controls().trackLine->text(), "Track: ");
        EXPECT_EQ(f.controls().trackSelector->currentIndex(), 0);
        EXPECT_EQ(f.controls().timeLabel->text(), "0:00");
    }
    const std::vector<bool> onlyEject = {false, false, false, false, false, false, false, true};
    const std::vector<bool> allOn = std::vector<bool>(8, true);
};

TEST_F(DiscMonitorTest, FirstTickWithoutAPlayableDisc) {
    const struct {
        const char* name;
        std::uint8_t mode;
        std::vector<FakeTrack> tracks;
        const char* time;
    } cases[] = {
        {"tray open", 6, {}, "No Disk"},
        {"not ready", 0, {}, "No Disk"},
        {"data disc", 1, {{2000, 300000, false}}, "Data Disk"},
    };
    for (const auto& c : cases) {
        disc().mode = c.mode;
        disc().tracks = c.tracks;
        MainWindow& f = start(true);
        f.controls().positionBar->setPosition(50);
        tick();
        EXPECT_EQ(f.controls().timeLabel->text(), c.time) << c.name;
        EXPECT_EQ(app_title::get(), c.time) << c.name;
        EXPECT_EQ(f.controls().trackLine->text(), "----------") << c.name;
        EXPECT_EQ(f.controls().positionBar->position(), 0) << c.name;
        EXPECT_EQ(transportEnabled(), onlyEject) << c.name;
        EXPECT_EQ(ps(f).trackCount, c.tracks.size() == 1 ? 1 : 0) << c.name;
        // Later ticks never write times over it.
        second();
        EXPECT_EQ(f.controls().timeLabel->text(), c.time) << c.name;
    }
}

TEST_F(DiscMonitorTest, FirstTickOnAnAudioDisc) {
    MainWindow& f = start();
    tick();
    // The same tick finds the track: stopped, so the lamp stays navy.
    expectTheDiscAtTrackOne();
    EXPECT_EQ(f.controls().lamp->brushColor(), colorFromValue(LampColour::Stopped));
    EXPECT_EQ(app_title::get(), "Tonalia 3.0");
}

TEST_F(DiscMonitorTest, ADiscOfOneAudioTrackIsPlayedLikeAnyOther) {
    disc().tracks = FakeDisc::audioDisc({75000});
    MainWindow& f = start();
    tick();
    EXPECT_EQ(f.controls().trackCountLabel->text(), "1 Tracks");
    EXPECT_EQ(f.controls().totalTimeLabel->text(), "Total Play : 1:17");
    EXPECT_EQ(comboItems(), (QStringList{"1"}));
    EXPECT_EQ(f.controls().timeLabel->text(), "0:00");
    f.core().playPause();
    second();
    second();
    EXPECT_EQ(f.controls().timeLabel->text(), "0:02");
}

TEST_F(DiscMonitorTest, TheTrayClosingOnAnAudioDisc) {
    for (bool autoPlay : {false, true}) {
        disc().mode = 6;
        disc().tracks.clear();
        MainWindow& f = start(false, autoPlay);
        tick();
        ASSERT_EQ(f.controls().timeLabel->text(), "No Disk");
        disc().tracks = FakeDisc::audioDisc(kLengths);
        disc().mode = 1;
        disc().positionMs = 0;
        disc().clearCalls();
        tick();
        const std::vector<std::string> expected =
            autoPlay ? std::vector<std::string>{"seek 2000 nowait", "play"}
                     : std::vector<std::string>{"seek 2000 nowait"};
        EXPECT_EQ(disc().calls, expected) << autoPlay;
        expectTheDiscAtTrackOne();
    }
}

TEST_F(DiscMonitorTest, TheTrayOpeningEmptiesTheWindow) {
    MainWindow& f = start(true);
    tick();
    f.core().playPause();
    second();
    disc().mode = 6;
    tick();
    EXPECT_EQ(f.controls().timeLabel->text(), "No Disk");
    EXPECT_EQ(app_title::get(), "No Disk");
    EXPECT_EQ(f.controls().trackLine->text(), "----------");
    EXPECT_EQ(f.controls().trackCountLabel->text(), "");
    EXPECT_EQ(f.controls().totalTimeLabel->text(), "");
    EXPECT_EQ(f.controls().trackSelector->count(), 0);
    EXPECT_EQ(ps(f).currentTrack, 0);
    EXPECT_EQ(f.controls().positionBar->position(), 0);
    EXPECT_EQ(f.controls().lamp->brushColor(), colorFromValue(LampColour::Stopped));
    EXPECT_EQ(transportEnabled(), onlyEject);
    // A data disc comes in.
    disc().tracks = {{2000, 300000, false}};
    disc().mode = 1;
    tick();
    EXPECT_EQ(f.controls().timeLabel->text(), "Data Disk");
    EXPECT_EQ(transportEnabled(), onlyEject);
}

TEST_F(DiscMonitorTest, PlayingCountsUpAndMovesOnAtTheTrackEnd) {
    MainWindow& f = start();
    tick();
    disc().positionMs = 62000 - 2500; // 2.5 s before the end of track 1
    f.core().playPause();
    ps(f).trackDirty = true;
    tick();
    EXPECT_EQ(f.controls().lamp->brushColor(), colorFromValue(LampColour::Playing));
    EXPECT_EQ(f.controls().timeLabel->text(), "0:57");
    second();
    EXPECT_EQ(f.controls().timeLabel->text(), "0:58");
    second();
    EXPECT_EQ(f.controls().timeLabel->text(), "0:59");
    second(); // 62500: track 2 is playing, the display shows track 1's length
    EXPECT_EQ(ps(f).currentTrack, 1);
    EXPECT_EQ(f.controls().timeLabel->text(), "0:59"); // past the end: left as it was
    second();
    EXPECT_EQ(ps(f).currentTrack, 2);
    EXPECT_EQ(f.controls().trackSelector->currentIndex(), 1);
    EXPECT_EQ(f.controls().timeLabel->text(), "0:01");
    EXPECT_EQ(ps(f).trackStartMs, 62000);
    EXPECT_FALSE(ps(f).onLastTrack);
}

TEST_F(DiscMonitorTest, CountingDownUsesTheNextStartOrTheDiscsEnd) {
    MainWindow& f = start();
    tick();
    f.core().toggleTimeView();
    disc().positionMs = 62000 + 10000; // 10 s into track 2 of 30
    ps(f).trackDirty = true;
    f.core().playPause();
    tick();
    EXPECT_EQ(f.controls().timeLabel->text(), "0:20");
    // The last track counts down to the disc's end.
    disc().positionMs = 182000 + 3000;
    ps(f).trackDirty = true;
    tick();
    EXPECT_TRUE(ps(f).onLastTrack);
    EXPECT_EQ(f.controls().timeLabel->text(), "0:05");
    // Back on another track after the last one was visited: the next start again.
    disc().positionMs = 92000 + 80000;
    ps(f).trackDirty = true;
    tick();
    EXPECT_FALSE(ps(f).onLastTrack);
    EXPECT_EQ(f.controls().timeLabel->text(), "0:10");
    // Counting down reaches 0:00 at the end and the next tick shows the next track.
    disc().positionMs = 182000 - 1500;
    tick();
    EXPECT_EQ(f.controls().timeLabel->text(), "0:01");
    second();
    EXPECT_EQ(ps(f).currentTrack, 3);
    second();
    EXPECT_EQ(ps(f).currentTrack, 4);
    EXPECT_EQ(f.controls().timeLabel->text(), "0:07");
}

TEST_F(DiscMonitorTest, TitleMirrorsTrackTimeAndTheBarOfThePreviousTick) {
    MainWindow& f = start(true);
    tick();
    disc().positionMs = 92000 + 36000; // 36 s into 90 s: 40%
    ps(f).trackDirty = true;
    f.core().playPause();
    tick();
    EXPECT_EQ(f.controls().positionBar->position(), 40);
    EXPECT_EQ(app_title::get(), "Track [3] 0:36   0%");
    disc().positionMs += 900; // 36.9 s: 41%
    tick();
    EXPECT_EQ(f.controls().positionBar->position(), 41);
    EXPECT_EQ(app_title::get(), "Track [3] 0:36   40%");
    // Without the setting the title is the window's caption.
    ps(f).showInfoInTitle = false;
    tick();
    EXPECT_EQ(app_title::get(), "Tonalia 3.0");
}

TEST_F(DiscMonitorTest, TheBarRoundsHalfToEven) {
    disc().tracks = FakeDisc::audioDisc({1000, 1000});
    MainWindow& f = start();
    tick();
    f.core().playPause();
    for (const auto& [into, percent] : std::vector<std::pair<int, int>>{{125, 12}, {135, 14}}) {
        disc().positionMs = 2000 + into;
        tick();
        EXPECT_EQ(f.controls().positionBar->position(), percent) << into;
    }
}

TEST_F(DiscMonitorTest, AZeroTrackLengthShowsZeroAndTheTickEnds) {
    // After a failed length query the track's length is 0; with the position before the
    // track's start the bar has nothing to divide by.
    MainWindow& f = start();
    tick();
    f.core().playPause();
    tick();
    ps(f).trackLengthMs = 0;
    ps(f).trackStartMs = 62000;
    ps(f).shownMinutes = 0;
    ps(f).shownSeconds = 30;
    disc().positionMs = 61000;
    f.controls().positionBar->setPosition(70);
    tick();
    EXPECT_EQ(f.controls().positionBar->position(), 0);
    EXPECT_EQ(ps(f).previousMode, 2);
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(DiscMonitorTest, SelectingFromCodeNeverRunsTheChangeHandler) {
    MainWindow& f = start();
    disc().clearCalls();
    tick();
    tick();
    EXPECT_EQ(f.controls().trackSelector->currentIndex(), 0);
    EXPECT_TRUE(disc().calls.empty());
}

} // namespace
