// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's layout, popup menu, keys and wiring to the player core.
#include "ui/main_window.h"

#include "platform/ui/app_title.h"
#include "platform/ui/auto_label.h"
#include "platform/ui/bevel_line.h"
#include "platform/ui/caption_bar.h"
#include "platform/ui/fonts.h"
#include "platform/ui/hints.h"
#include "platform/ui/lamp.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/position_bar.h"
#include "platform/ui/speed_button.h"
#include "platform/ui/track_selector.h"
#include "platform/ui/volume_slider.h"
#include "resources/builtin_art.h"
#include "ui/about_box.h"
#include "ui/accessible_windows.h"
#include "ui/colour_value.h"
#include "ui/options_dialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>

MainWindow::MainWindow(PlayerCore& core, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), core_(core) {
    accessible_windows::install();
    buildControls();
    buildMenu();
    bindControls();
    nameControls();
    setAcceptDrops(true);
    app_title::attachWindow(this);
    qApp->installEventFilter(this);
    core_.subscribe(*this);
    core_.attachWindow(this);
    draw(core_.display());
}

MainWindow::~MainWindow() {
    core_.attachWindow(nullptr);
    core_.unsubscribe(*this);
    qApp->removeEventFilter(this);
    app_title::attachWindow(nullptr);
}

void MainWindow::buildControls() {
    // The icon is drawn beside the controls, and set once they are built.
    std::future<std::vector<QImage>> iconImages = drawProgramIconAside();
    setFont(windowFont(11));
    setFixedSize(kClientWidth, kClientHeight + CaptionBar::kHeight);
    move(284, 185);

    c_.captionBar = new CaptionBar(PlayerCore::kCaption, this);
    c_.captionBar->setGeometry(0, 0, kClientWidth, CaptionBar::kHeight);
    c_.client = new QWidget(this);
    c_.client->setGeometry(0, CaptionBar::kHeight, kClientWidth, kClientHeight);
    c_.client->setAutoFillBackground(true);
    c_.client->setContextMenuPolicy(Qt::CustomContextMenu);

    c_.skin = new PictureBox(c_.client);
    c_.skin->setGeometry(0, 0, 233, 73);
    c_.skin->setPicture(builtinSkin());

    auto makeButton = [this](const QRect& place, const QString& hint, Glyph glyph) {
        auto* made = new SpeedButton(c_.client);
        made->setGeometry(place);
        made->setGlyph(glyphStrip(glyph));
        hints::set(made, hint);
        return made;
    };
    c_.playButton = makeButton({0, 0, 60, 24}, tr("Play"), Glyph::Play);
    c_.pauseButton = makeButton({59, 0, 30, 26}, tr("Pause"), Glyph::Pause);
    c_.stopButton = makeButton({89, 0, 30, 24}, tr("Stop"), Glyph::Stop);
    c_.ejectButton = makeButton({117, 0, 30, 24}, tr("Eject"), Glyph::Eject);
    c_.rewindButton = makeButton({0, 24, 30, 24}, tr("Rew"), Glyph::Rewind);
    c_.fastForwardButton = makeButton({30, 24, 30, 24}, tr("Fast Forward"), Glyph::FastForward);
    c_.previousTrackButton =
        makeButton({87, 24, 30, 24}, tr("Previous Track"), Glyph::PreviousTrack);
    c_.nextTrackButton = makeButton({117, 24, 30, 24}, tr("Next Track"), Glyph::NextTrack);

    auto makeLabel = [this](int left, int top) {
        auto* label = new AutoLabel(c_.client);
        label->move(left, top);
        return label;
    };
    c_.trackLine = makeLabel(151, 6);
    c_.trackLine->setAlignment(Qt::AlignCenter);
    c_.timeLabel = makeLabel(151, 30);
    hints::set(c_.timeLabel, tr("Click to change mode"));
    c_.trackCountLabel = makeLabel(0, 57);
    c_.trackCountLabel->setFont(arialFont(11));
    c_.totalTimeLabel = makeLabel(150, 57);
    c_.totalTimeLabel->setFont(arialFont(11));

    c_.divider = new BevelLine(c_.client);
    c_.divider->setGeometry(147, 0, 2, 99);

    c_.lamp = new Lamp(c_.client);
    c_.lamp->setGeometry(224, 40, 6, 6);
    c_.lamp->setBrushColor(colorFromValue(LampColour::Stopped));
    hints::set(c_.lamp, tr("Minimize Window"));

    c_.modeButton = new SpeedButton(c_.client);
    c_.modeButton->setGeometry(59, 24, 30, 24);
    c_.modeButton->setText(QStringLiteral("M"));
    c_.modeButton->setFont(windowFont(19));
    hints::set(c_.modeButton, tr("Change Mode"));
    c_.modeButton->hide();

    c_.positionBar = new PositionBar(c_.client);
    c_.positionBar->setGeometry(0, 49, 231, 8);
    hints::set(c_.positionBar, tr("Click to change position"));

    c_.trackSelector = new TrackSelector(c_.client);
    c_.trackSelector->setGeometry(188, 3, 42, 19);
    hints::set(c_.trackSelector, tr("Select track"));

    c_.volumeSlider = new VolumeSlider(c_.client);
    c_.volumeSlider->setGeometry(70, 58, 73, 20);
    hints::set(c_.volumeSlider, tr("Drag slider to change volume"));

    // Tab order and the first focus.
    setTabOrder(c_.positionBar, c_.trackSelector);
    setTabOrder(c_.trackSelector, c_.volumeSlider);
    c_.positionBar->setFocus();

    setWindowIcon(programIconFrom(iconImages.get()));
    drawWindowColour(drawn_.windowColour);
}

void MainWindow::buildMenu() {
    c_.menu = new QMenu(this);
    for (const MenuItem& item : kMenuItems) {
        QString text = QCoreApplication::translate("Menu", item.caption);
        if (item.shown) {
            // The shortcut is shown beside the caption; the window dispatches the keys itself.
            text += QLatin1Char('\t') +
                    QKeySequence(item.key | item.modifier).toString(QKeySequence::NativeText);
        }
        QAction* action = c_.menu->addAction(text);
        action->setObjectName(QString::fromUtf8(item.name));
        action->setVisible(item.shown);
        c_.menuActions.push_back(action);
        const MenuCommand command = item.command;
        connect(action, &QAction::triggered, this, [this, command] { runMenuCommand(command); });
    }
    connect(c_.client, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { c_.menu->popup(c_.client->mapToGlobal(at)); });
}

// Each control is connected once; what a button means in the current mode is the core's to say.
void MainWindow::bindControls() {
    connect(c_.playButton, &SpeedButton::clicked, this, [this] { core_.playPause(); });
    connect(c_.pauseButton, &SpeedButton::clicked, this, [this] { core_.pausePressed(); });
    connect(c_.stopButton, &SpeedButton::clicked, this, [this] { core_.stop(); });
    connect(c_.ejectButton, &SpeedButton::clicked, this, [this] { core_.ejectPressed(); });
    connect(c_.rewindButton, &SpeedButton::clicked, this, [this] { core_.rewind(); });
    connect(c_.fastForwardButton, &SpeedButton::clicked, this, [this] { core_.fastForward(); });
    connect(c_.previousTrackButton, &SpeedButton::clicked, this, [this] { core_.previousTrack(); });
    connect(c_.nextTrackButton, &SpeedButton::clicked, this, [this] { core_.nextTrack(); });
    connect(c_.modeButton, &SpeedButton::clicked, this, [this] { core_.switchMode(); });
    connect(c_.trackSelector, &TrackSelector::trackChosen, this,
            [this] { core_.pickTrack(c_.trackSelector->currentIndex()); });
    connect(c_.positionBar, &PositionBar::pressed, this,
            [this](int x) { core_.seekToBar(x, c_.positionBar->width()); });
    connect(c_.timeLabel, &AutoLabel::clicked, this, [this] { core_.toggleTimeView(); });
    connect(c_.lamp, &Lamp::pressed, this, &MainWindow::minimise);
    connect(c_.volumeSlider, &VolumeSlider::userMoved, this,
            [this](int position) { core_.setVolume(position); });
}

void MainWindow::runMenuCommand(MenuCommand command) {
    // Every command has its case: a new one that is not bound here does not compile.
    switch (command) {
    case MenuCommand::Options:
        return core_.options();
    case MenuCommand::SelectSkin:
        return core_.selectSkin();
    case MenuCommand::SelectColour:
        return core_.selectColour();
    case MenuCommand::RemoveSkin:
        return core_.removeSkin();
    case MenuCommand::About:
        return showAboutBox();
    case MenuCommand::Minimise:
        return minimise();
    case MenuCommand::Play:
    case MenuCommand::Pause:
        // The keys reach the CD commands in file mode too.
        return core_.playPause();
    case MenuCommand::Stop:
        return core_.stop();
    case MenuCommand::Eject:
        return core_.eject();
    case MenuCommand::Rewind:
        return core_.rewind();
    case MenuCommand::FastForward:
        return core_.fastForward();
    case MenuCommand::PreviousTrack:
        return core_.previousTrack();
    case MenuCommand::NextTrack:
        return core_.nextTrack();
    }
}

bool MainWindow::dispatchShortcut(int key, Qt::KeyboardModifiers modifiers) {
    const MenuItem* item = menuItemForKey(key, modifiers);
    if (!item) {
        return false;
    }
    runMenuCommand(item->command);
    return true;
}

void MainWindow::minimise() {
    showMinimized();
}

void MainWindow::showAboutBox() {
    about_ = new AboutBox(this);
    about_->show();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        auto* key = static_cast<QKeyEvent*>(event);
        // The keyboard's ways to the popup menu, as a right click opens it: beside the control
        // that has the focus.
        if (key->key() == Qt::Key_Menu ||
            (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier)) {
            auto* focused = static_cast<QWidget*>(watched);
            c_.menu->popup(focused->mapToGlobal(focused->rect().center()));
            return true;
        }
        if (dispatchShortcut(key->key(), key->modifiers())) {
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The core may stop the CD, then closes its device; the program ends with the window.
    core_.shutDown();
    event->accept();
}

std::vector<QWidget*> MainWindow::hintedControls() const {
    return {c_.playButton,
            c_.pauseButton,
            c_.ejectButton,
            c_.stopButton,
            c_.rewindButton,
            c_.fastForwardButton,
            c_.previousTrackButton,
            c_.nextTrackButton,
            c_.trackSelector,
            c_.positionBar,
            c_.lamp,
            c_.timeLabel};
}

void MainWindow::createOptionsDialog() {
    madeOptionsDialog();
    core_.loadPreferences();
}
