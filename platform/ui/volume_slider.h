// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The volume slider: 0 to 65535, arrow keys step 150, page keys 300, no tick marks. userMoved is
// emitted for the user's movements only; setting the position from code is silent. Its ground is
// its brush colour once it has one, else the window colour it inherits; the skin never shows
// through it.

#include <QColor>
#include <QSlider>

class VolumeSlider : public QSlider {
    Q_OBJECT
public:
    explicit VolumeSlider(QWidget* parent = nullptr);
    // Moves the slider without emitting userMoved.
    void setPositionSilently(int position);
    // Gives the slider a ground of its own; until then it shows the window colour.
    void setBrushColor(const QColor& color);
    QColor brushColor() const { return brush_; }

Q_SIGNALS:
    // The user moved the slider to position.
    void userMoved(int position);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor brush_;
};
