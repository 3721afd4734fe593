// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/up_down.h"

#include "ui/accessible_windows.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

namespace {
// A held arrow repeats after this delay, then at this interval.
constexpr int kRepeatDelayMs = 400;
constexpr int kRepeatIntervalMs = 100;
} // namespace

UpDown::UpDown(QWidget* parent) : QWidget(parent) {
    accessible_windows::install();
    // The edit keeps the focus; the arrows are used by mouse or through the edit's keys.
    setFocusPolicy(Qt::NoFocus);
    repeat_.setInterval(kRepeatDelayMs);
    connect(&repeat_, &QTimer::timeout, this, [this] {
        repeat_.setInterval(kRepeatIntervalMs);
        if (pressed_ != 0) {
            step(pressed_);
        }
    });
}

void UpDown::setRange(std::int16_t minimum, std::int16_t maximum) {
    min_ = minimum;
    max_ = std::max(minimum, maximum);
    setPosition(position_);
}

void UpDown::setPosition(int position) {
    const std::int16_t before = position_;
    position_ = static_cast<std::int16_t>(std::clamp<int>(position, min_, max_));
    showPosition();
    if (position_ != before) {
        QAccessibleValueChangeEvent event(this, position_);
        QAccessible::updateAccessibility(&event);
    }
}

void UpDown::associate(QLineEdit* edit) {
    if (edit_) {
        edit_->removeEventFilter(this);
        disconnect(edit_, &QObject::destroyed, this, nullptr);
    }
    edit_ = edit;
    if (edit_) {
        edit_->installEventFilter(this);
        connect(edit_, &QObject::destroyed, this, [this] { edit_ = nullptr; });
    }
    showPosition();
}

void UpDown::step(int direction) {
    // Past an end the position is taken back to that end, where it already is: no step.
    stepTo(position_ + direction);
}

void UpDown::stepTo(int position) {
    const std::int16_t before = position_;
    setPosition(position);
    if (position_ != before) {
        Q_EMIT stepped();
    }
}

void UpDown::showPosition() {
    if (edit_) {
        edit_->setText(QString::number(position_));
    }
}

bool UpDown::stepForKey(int key) {
    if (key == Qt::Key_Up) {
        step(1);
        return true;
    }
    if (key == Qt::Key_Down) {
        step(-1);
        return true;
    }
    return false;
}

void UpDown::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int half = height() / 2;
    const QRect halves[2] = {QRect(0, 0, width(), half), QRect(0, half, width(), height() - half)};
    for (int i = 0; i < 2; ++i) {
        const int direction = i == 0 ? 1 : -1;
        QStyleOptionButton button;
        button.initFrom(this);
        button.rect = halves[i];
        button.state |= pressed_ == direction ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &button, &painter, this);
        QStyleOption arrow;
        arrow.initFrom(this);
        arrow.rect = halves[i].adjusted(3, 2, -3, -2);
        style()->drawPrimitive(i == 0 ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown,
                               &arrow, &painter, this);
    }
}

void UpDown::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    pressed_ = event->position().y() < height() / 2 ? 1 : -1;
    step(pressed_);
    repeat_.setInterval(kRepeatDelayMs);
    repeat_.start();
    update();
}

void UpDown::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    pressed_ = 0;
    repeat_.stop();
    update();
}

void UpDown::keyPressEvent(QKeyEvent* event) {
    if (!stepForKey(event->key())) {
        QWidget::keyPressEvent(event);
    }
}

bool UpDown::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edit_ && event->type() == QEvent::KeyPress && isEnabled()) {
        if (stepForKey(static_cast<QKeyEvent*>(event)->key())) {
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
