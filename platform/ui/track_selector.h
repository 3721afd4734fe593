// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The track selector: a drop-down list whose items are drawn as plain text 2 pixels from the
// left on the control's brush colour, 13 pixels high. Dropped down, the list opens below the
// control with four rows and a scroll bar beyond that. trackChosen is emitted for the user's
// choice on the focused control only, never when code selects an item nor for a wheel turned over
// it unfocused. A right click goes on to the window's menu, as on the other controls. An item may
// carry a longer text for the list (kListTextRole, a track's number and title); the list then
// grows wider than the box to show it, while the closed box shows the item's own text.

#include <QColor>
#include <QComboBox>

class TrackSelector : public QComboBox {
    Q_OBJECT
public:
    static constexpr int kListTextRole = Qt::UserRole + 1;

    explicit TrackSelector(QWidget* parent = nullptr);
    void showPopup() override;
    void setBrushColor(const QColor& color);
    QColor brushColor() const { return brush_; }

Q_SIGNALS:
    // The user chose the item at index (from 0).
    void trackChosen(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QColor brush_;
};
