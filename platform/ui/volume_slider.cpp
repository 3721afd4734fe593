// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/volume_slider.h"

#include "platform/ui/accessible_controls.h"

#include <QPainter>
#include <QSignalBlocker>

VolumeSlider::VolumeSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    accessible_controls::install();
    setRange(0, 65535);
    setSingleStep(150);
    setPageStep(300);
    setTickPosition(QSlider::NoTicks);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QSlider::valueChanged, this, &VolumeSlider::userMoved);
}

void VolumeSlider::setPositionSilently(int position) {
    const QSignalBlocker blocker(this);
    setValue(position);
}

void VolumeSlider::setBrushColor(const QColor& color) {
    brush_ = color;
    update();
}

void VolumeSlider::paintEvent(QPaintEvent* event) {
    {
        // The style draws only the groove and the handle; the ground is ours to fill, or the
        // skin under the slider would show through (with a black window colour above all).
        QPainter painter(this);
        painter.fillRect(rect(), brush_.isValid() ? brush_ : palette().color(QPalette::Window));
    }
    QSlider::paintEvent(event);
}
