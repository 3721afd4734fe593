// SPDX-License-Identifier: GPL-3.0-or-later
// The error box as the user sees it: its text as plain text, never markup, and no more of a
// long text than a few lines hold, at once.
#include "platform/ui/error_box.h"

#include <QApplication>
#include <QMessageBox>

#include <gtest/gtest.h>

namespace {

// Goes through the application's top-level widgets and leaves out hidden boxes, so one that is
// closed but not yet deleted does not count.
QList<QMessageBox*> shownBoxes() {
    QList<QMessageBox*> shown;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
            shown << box;
        }
    }
    return shown;
}

// Works on a list gathered beforehand, so closing a box cannot disturb the loop. The events that
// closing causes then run before the next case counts its boxes.
void closeBoxes() {
    for (QMessageBox* box : shownBoxes()) {
        box->close();
    }
    QApplication::processEvents();
}

} // namespace

TEST(ErrorBox, ShowsItsTextAsPlainTextAndBoundsALongOne) {
    // With an empty sink the errors appear as real boxes, which the checks can find.
    error_box::setSink({});
    const QString longName =
        QStringLiteral("/music/") + QString(1 << 20, QLatin1Char('a')) + QStringLiteral("/end.wav");
    struct Case {
        QString raw;
        QString shown; // the box's text; empty: checked below
        bool inOne;
    };
    // The expected texts end in a full stop that the raw ones lack. "&lt;" must stay as written,
    // not turn into "<".
    const std::vector<Case> cases{
        {QStringLiteral("Cannot open file /tmp/<b>bold</b>.bmp"),
         QStringLiteral("Cannot open file /tmp/<b>bold</b>.bmp."), false},
        {QStringLiteral("Cannot open a&lt;b"), QStringLiteral("Cannot open a&lt;b."), true},
        {QStringLiteral("Cannot open ") + longName, {}, false},
        {QStringLiteral("Cannot open ") + longName, {}, true},
    };
    for (const Case& c : cases) {
        c.inOne ? error_box::showInOne(c.raw) : error_box::show(c.raw);
        QApplication::processEvents();
        const QList<QMessageBox*> boxes = shownBoxes();
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_EQ(boxes[0]->textFormat(), Qt::PlainText);
        if (!c.shown.isEmpty()) {
            EXPECT_EQ(boxes[0]->text(), c.shown);
        } else {
            const QString text = boxes[0]->text();
            // Over a million characters must shrink to 1010 at most. Start and end both survive,
            // so the cut is in the middle, marked by the ellipsis, U+2026.
            EXPECT_LE(text.size(), 1010);
            EXPECT_TRUE(text.startsWith(QStringLiteral("Cannot open /music/aaa")));
            EXPECT_TRUE(text.endsWith(QStringLiteral("aaa/end.wav.")))
                << text.right(40).toStdString();
            EXPECT_TRUE(text.contains(QChar(0x2026)));
        }
        closeBoxes();
    }
}
