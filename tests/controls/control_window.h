// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The controls as the main window holds them: a top-level window at the main window's place,
// whose client area has the window colour, a skin-like ground under the controls, and the
// window's right-click menu request (recorded here instead of showing the menu).

#include <QColor>
#include <QPalette>
#include <QPoint>
#include <QWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

// Failures show colours by name.
inline void PrintTo(const QColor& color, std::ostream* out) {
    *out << color.name().toStdString();
}

class ControlWindow : public testing::Test {
protected:
    // A colour no control paints by itself, so a pixel of it shows the skin through a control.
    static inline const QColor kSkinColor{200, 40, 160};

    void SetUp() override {
        window.move(284, 185);
        window.resize(231, 72);
        client = new QWidget(&window);
        client->setGeometry(0, 0, 231, 72);
        client->setAutoFillBackground(true);
        client->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(client, &QWidget::customContextMenuRequested,
                         [this](const QPoint& at) { menuRequests.push_back(at); });
        skin = new QWidget(client);
        skin->setGeometry(0, 0, 233, 73);
        skin->setAutoFillBackground(true);
        QPalette ground = skin->palette();
        ground.setColor(QPalette::Window, kSkinColor);
        skin->setPalette(ground);
        setWindowColor(QColor(0x98, 0x98, 0x98));
    }

    void setWindowColor(const QColor& color) {
        QPalette palette = client->palette();
        palette.setColor(QPalette::Window, color);
        client->setPalette(palette);
    }

    void showWindow() {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    void showActiveWindow() {
        showWindow();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // A click that travels the window system's path: hit-testing, then the context-menu
    // request that a right button makes.
    void click(QWidget* control, Qt::MouseButton button, QPoint at) {
        QTest::mouseClick(window.windowHandle(), button, Qt::NoModifier,
                          control->mapTo(&window, at));
    }

    // What the user sees at a point of the client area.
    QColor seenAt(QPoint at) { return client->grab().toImage().pixelColor(at); }

    QWidget window;
    QWidget* client = nullptr;
    QWidget* skin = nullptr;
    std::vector<QPoint> menuRequests;
};
