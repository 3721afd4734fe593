// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's own small caption bar: its caption, a close box, and dragging to move the
// window. The window is frameless so that its title can be the application's taskbar text.

#include <QWidget>

class CaptionBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 15;
    CaptionBar(const QString& caption, QWidget* parent);
    QString caption() const { return caption_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRect closeBox() const;
    QString caption_;
    QPoint dragOffset_;
    bool dragging_ = false;
    bool closePressed_ = false;
};
