// SPDX-License-Identifier: GPL-3.0-or-later
// The options dialog: its layout and its wiring to the player core.
#include "ui/options_dialog.h"

#include "core/player_core.h"
#include "platform/ui/fonts.h"
#include "platform/ui/window_manager_hints.h"
#include "ui/accessible_windows.h"
#include "ui/up_down.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The design position on the screen: the caption bar starts above the screen's top edge.
constexpr int kDesignLeft = 186;
constexpr int kDesignTop = -11;

} // namespace

OptionsDialog::OptionsDialog(PlayerCore& core, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), core_(core) {
    accessible_windows::install();
    setObjectName(QStringLiteral("OptionsDialog"));
    setWindowTitle(tr("Options"));
    setFont(windowFont(11));
    setFixedSize(kClientWidth, kClientHeight);
    move(kDesignLeft, kDesignTop);

    c_.frame = new QFrame(this);
    c_.frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    c_.frame->setGeometry(8, 10, 265, 193);

    auto makeCheckBox = [this](const QString& caption, const QRect& place) {
        auto* box = new QCheckBox(caption, this);
        box->setFont(windowFont(13));
        box->setGeometry(place);
        connect(box, &QCheckBox::toggled, this, [this] { edited(); });
        return box;
    };
    c_.stopOnExit = makeCheckBox(tr("Stop CD on exit"), {16, 16, 121, 17});
    c_.autoPlay = makeCheckBox(tr("Auto Play after loading"), {16, 32, 177, 17});
    c_.showInfo = makeCheckBox(tr("Show track info on the taskbar"), {16, 48, 200, 17});
    c_.stayOnTop = makeCheckBox(tr("Stay on top"), {16, 64, 177, 17});
    c_.toolTips = makeCheckBox(tr("Show Tool Tips"), {16, 80, 177, 17});

    auto makeNumber = [this](int top, std::int16_t minimum, std::int16_t maximum,
                             std::int16_t start, QLineEdit*& edit, UpDown*& arrows) {
        edit = new QLineEdit(this);
        edit->setReadOnly(true);
        edit->setMaxLength(2);
        edit->setGeometry(16, top, 20, 21);
        arrows = new UpDown(this);
        arrows->setGeometry(36, top, 15, 21);
        arrows->setRange(minimum, maximum);
        arrows->setPosition(start);
        arrows->associate(edit);
        connect(arrows, &UpDown::stepped, this, &OptionsDialog::edited);
    };
    const Preferences fresh;
    makeNumber(104, Preferences::kStepMin, Preferences::kStepMax, fresh.stepSeconds, c_.stepEdit,
               c_.stepArrows);
    makeNumber(128, Preferences::kSourceMin, Preferences::kSourceMax, fresh.soundSource,
               c_.sourceEdit, c_.sourceArrows);

    c_.stepLabel = new QLabel(tr("Seconds on rew/ffwd"), this);
    c_.stepLabel->setFont(windowFont(12));
    c_.stepLabel->move(64, 106);
    c_.stepLabel->adjustSize();

    c_.sourceLabel = new QLabel(tr("Select sound source for volume setting (try it "
                                   "if the volume trackbar doesn't work)"),
                                this);
    // The note was laid out for the narrow letters of the window's font; where that font is
    // missing a narrow fallback keeps it whole in its two lines.
    c_.sourceLabel->setFont(narrowWindowFont(11));
    c_.sourceLabel->setWordWrap(true);
    c_.sourceLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    c_.sourceLabel->setGeometry(64, 128, 200, 26);

    c_.resetButton = new QPushButton(tr("Default Skin && Color"), this);
    c_.resetButton->setGeometry(16, 168, 105, 25);
    c_.restartNote = new QLabel(tr("(Requires restarting)"), this);
    c_.restartNote->setFont(windowFont(8));
    c_.restartNote->move(127, 174);
    c_.restartNote->adjustSize();

    c_.okButton = new QPushButton(tr("&OK"), this);
    c_.okButton->setGeometry(104, 208, 73, 25);

    // No default and no cancel button: Enter and Esc do nothing.
    for (QPushButton* button : {c_.resetButton, c_.okButton}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }

    QWidget* const order[] = {c_.stopOnExit, c_.stepEdit,   c_.stepArrows,  c_.autoPlay,
                              c_.showInfo,   c_.stayOnTop,  c_.okButton,    c_.resetButton,
                              c_.toolTips,   c_.sourceEdit, c_.sourceArrows};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
        setTabOrder(order[i], order[i + 1]);
    }
    c_.stopOnExit->setFocus();

    nameControls();

    connect(c_.okButton, &QPushButton::clicked, this,
            [this] { core_.applyPreferences(preferences()); });
    connect(c_.resetButton, &QPushButton::clicked, this, [this] { core_.resetSkinAndColour(); });
}

void OptionsDialog::nameControls() {
    // The boxes, buttons and labels are named by their captions, the numbers and their arrows by
    // the labels beside them; the sound source's long note is their description.
    const QString step = c_.stepLabel->text();
    const QString source = tr("Sound source");
    c_.stepEdit->setAccessibleName(step);
    c_.stepArrows->setAccessibleName(tr("%1 arrows").arg(step));
    c_.sourceEdit->setAccessibleName(source);
    c_.sourceArrows->setAccessibleName(tr("%1 arrows").arg(source));
    // The labels label the edits for a reader too.
    c_.stepLabel->setBuddy(c_.stepEdit);
    c_.sourceLabel->setBuddy(c_.sourceEdit);
    c_.sourceEdit->setAccessibleDescription(c_.sourceLabel->text());
    c_.sourceArrows->setAccessibleDescription(c_.sourceLabel->text());
    c_.resetButton->setAccessibleDescription(tr("Requires restarting"));
}

void OptionsDialog::showPreferences(const Preferences& preferences) {
    filling_ = true;
    c_.stopOnExit->setChecked(preferences.stopCdOnExit);
    c_.stayOnTop->setChecked(preferences.stayOnTop);
    c_.autoPlay->setChecked(preferences.autoPlay);
    c_.showInfo->setChecked(preferences.showInfoInTitle);
    c_.toolTips->setChecked(preferences.toolTips);
    c_.stepArrows->setPosition(preferences.stepSeconds);
    c_.sourceArrows->setPosition(preferences.soundSource);
    filling_ = false;
}

Preferences OptionsDialog::preferences() const {
    Preferences shown;
    shown.stopCdOnExit = c_.stopOnExit->isChecked();
    shown.stayOnTop = c_.stayOnTop->isChecked();
    shown.autoPlay = c_.autoPlay->isChecked();
    shown.showInfoInTitle = c_.showInfo->isChecked();
    shown.toolTips = c_.toolTips->isChecked();
    shown.stepSeconds = c_.stepArrows->position();
    shown.soundSource = c_.sourceArrows->position();
    return shown;
}

void OptionsDialog::edited() {
    if (!filling_) {
        core_.editPreferences(preferences());
    }
}

void OptionsDialog::present() {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void OptionsDialog::showEvent(QShowEvent* event) {
    // Qt's flags ask for a caption bar without buttons in a way some window managers take as
    // "the usual buttons"; the hints say it outright.
    window_manager_hints::askForCaptionOnly(*this);
    QWidget::showEvent(event);
}

void OptionsDialog::closeEvent(QCloseEvent* event) {
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}
