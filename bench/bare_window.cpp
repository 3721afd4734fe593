// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up benchmark's yardstick: the least a Qt Widgets program does to put a window of the
// player's size on the screen. It links Qt Widgets alone and runs until it is ended.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(231, 72);
    window.show();
    return application.exec();
}
