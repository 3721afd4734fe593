// SPDX-License-Identifier: GPL-3.0-or-later
// The track selector as a user meets it: its drop-down list, the window's right-click menu on
// it, and what counts as a choice.
#include "controls/control_window.h"
#include "platform/ui/lamp.h"
#include "platform/ui/position_bar.h"
#include "platform/ui/track_selector.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

class TrackSelectorTest : public ControlWindow {
protected:
    void SetUp() override {
        ControlWindow::SetUp();
        bar = new PositionBar(client);
        bar->setGeometry(0, 49, 231, 8);
        selector = new TrackSelector(client);
        selector->setGeometry(188, 3, 42, 19);
        QObject::connect(selector, &TrackSelector::trackChosen, [this] { ++choices; });
    }

    void addTracks(int count) {
        for (int track = 1; track <= count; ++track) {
            selector->addItem(QString::number(track));
        }
    }

    // Rows of the open list that the user sees whole.
    int wholeRowsSeen() const {
        QAbstractItemView* view = selector->view();
        const QRect shown = view->viewport()->rect();
        int rows = 0;
        for (int row = 0; row < selector->count(); ++row) {
            const QRect place = view->visualRect(selector->model()->index(row, 0));
            if (!place.isEmpty() && shown.contains(place)) {
                ++rows;
            }
        }
        return rows;
    }

    void turnWheel(int notches) {
        const QPointF at(10, 9);
        QWheelEvent wheel(at, selector->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(selector, &wheel);
    }

    PositionBar* bar = nullptr;
    TrackSelector* selector = nullptr;
    int choices = 0;
};

struct DropDownCase {
    int tracks;
    int rowsSeen;
    bool scrollBar;
};

TEST_F(TrackSelectorTest, DropsDownFourRowsBelowItself) {
    showActiveWindow();
    for (const DropDownCase& c :
         {DropDownCase{12, 4, true}, DropDownCase{4, 4, false}, DropDownCase{3, 3, false}}) {
        SCOPED_TRACE(c.tracks);
        selector->clear();
        addTracks(c.tracks);
        selector->showPopup();
        QWidget* list = selector->view()->window();
        ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }, 5000));
        EXPECT_EQ(wholeRowsSeen(), c.rowsSeen);
        EXPECT_EQ(selector->view()->verticalScrollBar()->isVisible(), c.scrollBar);
        // Below the selector: at most its frame's bottom line is shared, its text stays seen.
        const int selectorBottom = selector->mapToGlobal(QPoint(0, selector->height() - 1)).y();
        EXPECT_GE(list->geometry().top(), selectorBottom);
        selector->hidePopup();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !list->isVisible(); }, 5000));
    }
}

// Where the open list draws something else than its background, in the first row, from x on.
bool drawnFrom(TrackSelector* selector, int x) {
    const QImage shot = selector->view()->viewport()->grab().toImage();
    const QRect firstRow = selector->view()->visualRect(selector->model()->index(0, 0));
    const QRgb background = shot.pixel(firstRow.right() - 1, firstRow.top() + 1);
    for (int y = firstRow.top(); y <= firstRow.bottom() && y < shot.height(); ++y) {
        for (int col = x; col < shot.width(); ++col) {
            if (shot.pixel(col, y) != background) {
                return true;
            }
        }
    }
    return false;
}

TEST_F(TrackSelectorTest, TitlesWidenTheListButTheBoxShowsTheNumber) {
    showActiveWindow();
    const QString longest = QStringLiteral("12  A Title Longer Than The Box");
    struct Case {
        const char* name;
        bool titles;
    };
    for (const Case& c : {Case{"numbers only", false}, Case{"titles", true}}) {
        SCOPED_TRACE(c.name);
        selector->clear();
        addTracks(12);
        if (c.titles) {
            for (int i = 0; i < 12; ++i) {
                selector->setItemData(i, i == 11 ? longest : QString::number(i + 1) + "  Song",
                                      TrackSelector::kListTextRole);
            }
        }
        selector->setCurrentIndex(0);
        EXPECT_EQ(selector->currentText(), "1");
        selector->showPopup();
        QWidget* list = selector->view()->window();
        ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }, 5000));
        EXPECT_EQ(selector->width(), 42);
        if (c.titles) {
            const int textWidth = selector->view()->fontMetrics().horizontalAdvance(longest);
            EXPECT_GE(selector->view()->viewport()->width(), textWidth + 2);
            EXPECT_TRUE(drawnFrom(selector, 42)) << "the first row's title is drawn";
        } else {
            EXPECT_EQ(list->width(), selector->width());
            EXPECT_FALSE(drawnFrom(selector, 20));
        }
        selector->hidePopup();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !list->isVisible(); }, 5000));
    }
}

TEST_F(TrackSelectorTest, RightClickShowsTheWindowsMenuAsOnOtherControls) {
    auto* lamp = new Lamp(client);
    lamp->setGeometry(224, 40, 6, 6);
    int lampPresses = 0;
    QObject::connect(lamp, &Lamp::pressed, [&] { ++lampPresses; });
    addTracks(3);
    showActiveWindow();

    click(bar, Qt::RightButton, {20, 4});
    ASSERT_EQ(menuRequests.size(), 1u) << "the position bar passes its right click on";
    EXPECT_EQ(menuRequests.back(), bar->mapTo(client, QPoint(20, 4)));

    click(selector, Qt::RightButton, {10, 9});
    ASSERT_EQ(menuRequests.size(), 2u);
    EXPECT_EQ(menuRequests.back(), selector->mapTo(client, QPoint(10, 9)));
    EXPECT_FALSE(selector->view()->window()->isVisible()) << "a right click opens no list";
    EXPECT_EQ(choices, 0);

    // The lamp takes every button for itself: it minimises, and shows no menu.
    click(lamp, Qt::RightButton, {3, 3});
    EXPECT_EQ(lampPresses, 1);
    EXPECT_EQ(menuRequests.size(), 2u);
}

TEST_F(TrackSelectorTest, OnlyTheFocusedSelectorTakesTheWheelAsAChoice) {
    addTracks(5);
    showActiveWindow();

    bar->setFocus();
    ASSERT_TRUE(bar->hasFocus());
    turnWheel(-1);
    EXPECT_EQ(selector->currentIndex(), 0) << "an unfocused selector keeps its track";
    EXPECT_EQ(choices, 0);

    selector->setFocus();
    ASSERT_TRUE(selector->hasFocus());
    turnWheel(-1);
    EXPECT_EQ(selector->currentIndex(), 1);
    EXPECT_EQ(choices, 1);
}

} // namespace
