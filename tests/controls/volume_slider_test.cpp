// SPDX-License-Identifier: GPL-3.0-or-later
// The volume slider's ground: the window colour shows behind it in every case, never the skin.
#include "controls/control_window.h"
#include "platform/ui/volume_slider.h"

namespace {

class VolumeSliderTest : public ControlWindow {
protected:
    void SetUp() override {
        ControlWindow::SetUp();
        slider = new VolumeSlider(client);
        slider->setGeometry(70, 58, 73, 20);
        slider->setPositionSilently(0);
    }

    // A point of the slider's ground away from its groove and handle (the handle is at the
    // left end, the groove across the middle).
    QColor groundSeen() { return seenAt(slider->geometry().topRight() + QPoint(-2, 1)); }

    VolumeSlider* slider = nullptr;
};

struct GroundCase {
    const char* name;
    QColor windowColor;
    QColor brush; // invalid: the slider was given no colour of its own
    QColor seen;
};

const GroundCase kGroundCases[] = {
    // Colour 0 stored: the window turns black and the slider's brush is left alone.
    {"black window, no brush", Qt::black, QColor(), Qt::black},
    // Before the first successful open nothing has given the slider a colour.
    {"default window, no brush", QColor(0x98, 0x98, 0x98), QColor(), QColor(0x98, 0x98, 0x98)},
    {"chosen colour on both", QColor(10, 120, 30), QColor(10, 120, 30), QColor(10, 120, 30)},
};

TEST_F(VolumeSliderTest, ShowsTheWindowColourBehindItselfNeverTheSkin) {
    showWindow();
    for (const GroundCase& c : kGroundCases) {
        SCOPED_TRACE(c.name);
        setWindowColor(c.windowColor);
        if (c.brush.isValid()) {
            slider->setBrushColor(c.brush);
        }
        EXPECT_EQ(groundSeen(), c.seen);
    }
}

TEST_F(VolumeSliderTest, FollowsTheWindowColourWhenItChangesLater) {
    showWindow();
    setWindowColor(Qt::black);
    ASSERT_EQ(groundSeen(), QColor(Qt::black));
    setWindowColor(QColor(0, 0, 200));
    EXPECT_EQ(groundSeen(), QColor(0, 0, 200));
}

} // namespace
