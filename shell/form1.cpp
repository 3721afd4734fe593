#include "shell/form1.h"

#include "platform/ui/app_title.h"
#include "platform/ui/error_box.h"
#include "platform/ui/fonts.h"
#include "platform/ui/hints.h"
#include "resources/builtin_art.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>

namespace {

// Keys that Shift turns into another key code on a US keyboard: a shortcut matches either.
int unshifted(int key) {
    switch (key) {
    case Qt::Key_BraceLeft:
        return Qt::Key_BracketLeft;
    case Qt::Key_BraceRight:
        return Qt::Key_BracketRight;
    case Qt::Key_Less:
        return Qt::Key_Comma;
    case Qt::Key_Greater:
        return Qt::Key_Period;
    default:
        return key;
    }
}

} // namespace

std::function<void()> handler(TForm1* form, void (TForm1::*method)()) {
    return [form, method] { guarded([&] { (form->*method)(); }); };
}

const std::vector<MenuItemDef>& TForm1::menuTable() {
    static const std::vector<MenuItemDef> items = {
        {"Options", "&Options", Qt::Key_O, Qt::ControlModifier, true},
        {"Selectskin1", "Select Skin", Qt::Key_K, Qt::ControlModifier, true},
        {"SelectColor", "Select Color", Qt::Key_C, Qt::ControlModifier, true},
        {"RemoveSkin", "RemoveSkin", Qt::Key_R, Qt::ControlModifier, true},
        {"About", "&About", Qt::Key_A, Qt::ControlModifier, true},
        {"Minimize", "Minimize", Qt::Key_M, Qt::ControlModifier, false},
        {"Play", "Play", Qt::Key_P, Qt::NoModifier, false},
        {"Pause", "Pause", Qt::Key_P, Qt::NoModifier, false},
        {"Stop", "Stop", Qt::Key_S, Qt::NoModifier, false},
        {"Eject", "Eject", Qt::Key_S, Qt::ControlModifier, false},
        {"Rew", "Rew", Qt::Key_BracketLeft, Qt::NoModifier, false},
        {"FFws", "FFwd", Qt::Key_BracketRight, Qt::NoModifier, false},
        {"PrTrack", "PrTrack", Qt::Key_Comma, Qt::NoModifier, false},
        {"nxttrack", "Nxttrack", Qt::Key_Period, Qt::NoModifier, false},
    };
    return items;
}

TForm1::TForm1(FormDeps dependencies, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), MediaPlayer1(dependencies.devices),
      deps(std::move(dependencies)) {
    buildControls();
    buildMenu();
    bindHandlers();
    app_title::attachWindow(this);
    qApp->installEventFilter(this);

    Timer1->start();
    guarded([this] { FormCreate(); });
}

TForm1::~TForm1() {
    qApp->removeEventFilter(this);
    app_title::attachWindow(nullptr);
}

void TForm1::buildControls() {
    setWindowIcon(programIcon());
    setFont(windowFont(11));
    setFixedSize(kClientWidth, kClientHeight + CaptionBar::kHeight);
    move(284, 185);

    captionBar = new CaptionBar(kCaption, this);
    captionBar->setGeometry(0, 0, kClientWidth, CaptionBar::kHeight);
    client = new QWidget(this);
    client->setGeometry(0, CaptionBar::kHeight, kClientWidth, kClientHeight);
    client->setAutoFillBackground(true);
    client->setContextMenuPolicy(Qt::CustomContextMenu);

    Image1 = new PictureBox(client);
    Image1->setGeometry(0, 0, 233, 73);
    Image1->setPicture(builtinSkin());

    auto makeButton = [this](const QRect& place, const QString& hint, Glyph glyph) {
        auto* button = new SpeedButton(client);
        button->setGeometry(place);
        button->setGlyph(glyphStrip(glyph));
        hints::set(button, hint);
        return button;
    };
    PlayButton = makeButton({0, 0, 60, 24}, QStringLiteral("Play"), Glyph::Play);
    PauseButton = makeButton({59, 0, 30, 26}, QStringLiteral("Pause"), Glyph::Pause);
    StopButton = makeButton({89, 0, 30, 24}, QStringLiteral("Stop"), Glyph::Stop);
    EjectButton = makeButton({117, 0, 30, 24}, QStringLiteral("Eject"), Glyph::Eject);
    RewButton = makeButton({0, 24, 30, 24}, QStringLiteral("Rew"), Glyph::Rewind);
    FfwdButton = makeButton({30, 24, 30, 24}, QStringLiteral("Fast Forward"), Glyph::FastForward);
    PrTrackButton =
        makeButton({87, 24, 30, 24}, QStringLiteral("Previous Track"), Glyph::PreviousTrack);
    NxtTrackButton = makeButton({117, 24, 30, 24}, QStringLiteral("Next Track"), Glyph::NextTrack);

    auto makeLabel = [this](int left, int top) {
        auto* label = new AutoLabel(client);
        label->move(left, top);
        return label;
    };
    TrackInfo = makeLabel(151, 6);
    TrackInfo->setAlignment(Qt::AlignCenter);
    Time = makeLabel(151, 30);
    hints::set(Time, QStringLiteral("Click to change mode"));
    Label1 = makeLabel(0, 57);
    Label1->setFont(arialFont(11));
    Label2 = makeLabel(150, 57);
    Label2->setFont(arialFont(11));

    Bevel1 = new BevelLine(client);
    Bevel1->setGeometry(147, 0, 2, 99);

    Shape1 = new Lamp(client);
    Shape1->setGeometry(224, 40, 6, 6);
    Shape1->setBrushColor(colorFromValue(clNavy));
    hints::set(Shape1, QStringLiteral("Minimize Window"));

    ModeBtn = new SpeedButton(client);
    ModeBtn->setGeometry(59, 24, 30, 24);
    ModeBtn->setText(QStringLiteral("M"));
    ModeBtn->setFont(windowFont(19));
    hints::set(ModeBtn, QStringLiteral("Change Mode"));
    ModeBtn->hide();

    ProgressBar1 = new PositionBar(client);
    ProgressBar1->setGeometry(0, 49, 231, 8);
    hints::set(ProgressBar1, QStringLiteral("Click to change position"));

    ComboBox1 = new TrackSelector(client);
    ComboBox1->setGeometry(188, 3, 42, 19);
    hints::set(ComboBox1, QStringLiteral("Select track"));

    TrackBar1 = new VolumeSlider(client);
    TrackBar1->setGeometry(70, 58, 73, 20);
    hints::set(TrackBar1, QStringLiteral("Drag slider to change volume"));

    // Tab order and the first focus.
    setTabOrder(ProgressBar1, ComboBox1);
    setTabOrder(ComboBox1, TrackBar1);
    ProgressBar1->setFocus();

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    Timer2 = new QTimer(this);
    Timer2->setInterval(1000);
    Timer3 = new QTimer(this);
    Timer3->setInterval(1000);

    setWindowColor(0x989898);
}

void TForm1::buildMenu() {
    PopupMenu1 = new QMenu(this);
    for (const MenuItemDef& item : menuTable()) {
        QString text = QString::fromUtf8(item.caption);
        if (item.shown) {
            // The shortcut is shown beside the caption; the window dispatches the keys itself.
            text += QLatin1Char('\t') +
                    QKeySequence(item.key | item.modifiers).toString(QKeySequence::NativeText);
        }
        QAction* action = PopupMenu1->addAction(text);
        action->setObjectName(QString::fromUtf8(item.name));
        action->setVisible(item.shown);
        const std::size_t index = menuItems.size();
        menuItems.push_back(action);
        menuHandlers_.emplace_back();
        connect(action, &QAction::triggered, this, [this, index] {
            if (menuHandlers_[index]) {
                menuHandlers_[index]();
            }
        });
    }
    connect(client, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(client->mapToGlobal(at)); });
}

void TForm1::bindMenuItem(const char* name, std::function<void()> handlerToRun) {
    const auto& table = menuTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (std::string_view(table[i].name) == name) {
            menuHandlers_[i] = std::move(handlerToRun);
            return;
        }
    }
}

bool TForm1::dispatchShortcut(int key, Qt::KeyboardModifiers modifiers) {
    const int plain = unshifted(key);
    const Qt::KeyboardModifiers wanted =
        modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const auto& table = menuTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].key == plain && table[i].modifiers == wanted) {
            // The first item with this shortcut wins, bound or not.
            if (menuHandlers_[i]) {
                menuHandlers_[i]();
            }
            return true;
        }
    }
    return false;
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (dispatchShortcut(key->key(), key->modifiers())) {
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::closeEvent(QCloseEvent* event) {
    // The close handler may stop the CD; then the component closes its device when the window
    // goes, and the program ends with the window.
    guarded([this] { FormClose(); });
    MediaPlayer1.close();
    event->accept();
}

void TForm1::setWindowColor(std::uint32_t bgr) {
    color_ = bgr;
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, colorFromValue(bgr));
    client->setPalette(palette);
}

SettingsStore& TForm1::settings() {
    if (!settings_) {
        settings_ = std::make_unique<SettingsStore>(kSettingsKey);
    }
    return *settings_;
}
