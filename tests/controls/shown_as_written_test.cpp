// SPDX-License-Identifier: GPL-3.0-or-later
// Texts from outside (a file's name, a disc's looked-up titles) reach the labels and the hints;
// what looks like markup in them is shown as written, never as bold, a picture or an entity.
#include "controls/control_window.h"
#include "platform/ui/auto_label.h"
#include "platform/ui/hints.h"

#include <QFontMetrics>
#include <QTextDocument>

namespace {

const QString kTexts[] = {
    QStringLiteral("<b>bold</b>.wav"),
    QStringLiteral("a&lt;b"),
    QStringLiteral("<img src=\"/usr/share/pixmaps/x.png\">"),
    QStringLiteral("Title <i>live</i>\nPerformer & Friends"),
    QStringLiteral("Plain title - Performer"),
};

// What a tip window shows for a tool tip: Qt renders it as rich text when it looks like markup.
QString shownInTip(const QString& tip) {
    if (!Qt::mightBeRichText(tip)) {
        return tip;
    }
    QTextDocument document;
    document.setHtml(tip);
    return document.toPlainText();
}

class ShownAsWritten : public ControlWindow {};

TEST_F(ShownAsWritten, ALabelShowsMarkupAsItsCharacters) {
    auto* label = new AutoLabel(client);
    for (const QString& text : kTexts) {
        const QString line = text.section(QLatin1Char('\n'), 0, 0);
        label->setText(line);
        EXPECT_GE(label->width(), QFontMetrics(label->font()).horizontalAdvance(line))
            << line.toStdString() << ": the label is as wide as the characters it shows";
    }
}

TEST_F(ShownAsWritten, AHintShowsMarkupAsItsCharacters) {
    auto* control = new QWidget(client);
    for (const QString& text : kTexts) {
        hints::set(control, text);
        EXPECT_EQ(shownInTip(control->toolTip()), text) << text.toStdString();
        EXPECT_EQ(hints::text(control), text) << "the hint itself is kept as given";
        hints::show(control, false);
        hints::show(control, true);
        EXPECT_EQ(shownInTip(control->toolTip()), text) << "shown again: " << text.toStdString();
    }
}

} // namespace
