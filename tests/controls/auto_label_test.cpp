// SPDX-License-Identifier: GPL-3.0-or-later
// The auto-sized label: its size follows its text, and an empty one stays one blank wide, so
// that a click on its place still reaches it.
#include "controls/control_window.h"
#include "platform/ui/auto_label.h"

#include <QFont>
#include <QFontMetrics>

namespace {

class AutoLabelTest : public ControlWindow {
protected:
    void SetUp() override {
        ControlWindow::SetUp();
        label = new AutoLabel(client);
        label->move(151, 30);
        QObject::connect(label, &AutoLabel::clicked, [this] { ++clicks; });
    }

    int blankWidth() const {
        return QFontMetrics(label->font()).horizontalAdvance(QLatin1Char(' '));
    }

    AutoLabel* label = nullptr;
    int clicks = 0;
};

TEST_F(AutoLabelTest, AnEmptyLabelKeepsTheWidthOfOneBlank) {
    ASSERT_GT(blankWidth(), 0);
    EXPECT_EQ(label->width(), blankWidth()) << "as made";

    label->setText(QStringLiteral("12:34"));
    EXPECT_GT(label->width(), 3 * blankWidth());
    label->setText(QString());
    EXPECT_EQ(label->width(), blankWidth()) << "emptied";
    EXPECT_EQ(label->height(), QFontMetrics(label->font()).height());

    QFont larger = label->font();
    larger.setPixelSize(24);
    label->setFont(larger);
    EXPECT_EQ(label->width(), blankWidth()) << "in a new font";
    EXPECT_EQ(label->height(), QFontMetrics(larger).height());
}

TEST_F(AutoLabelTest, AClickOnAnEmptyLabelReachesIt) {
    label->setText(QString());
    showWindow();
    click(label, Qt::LeftButton, {label->width() / 2, label->height() / 2});
    EXPECT_EQ(clicks, 1);
}

} // namespace
