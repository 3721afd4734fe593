// The options dialog: its layout, OK and "Default Skin && Color".
#include "prefs/options_form.h"

#include "platform/settings/settings_store.h"
#include "platform/ui/app_title.h"
#include "platform/ui/error_box.h"
#include "platform/ui/fonts.h"
#include "shell/form1.h"

#include <QCloseEvent>

namespace {

// The design position on the screen: the caption bar starts above the screen's top edge.
constexpr int kDesignLeft = 186;
constexpr int kDesignTop = -11;

} // namespace

TOptionsForm::TOptionsForm(TForm1& owner)
    : QWidget(&owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), owner_(owner) {
    setObjectName(QStringLiteral("OptionsForm"));
    setWindowTitle(QStringLiteral("Options"));
    setFont(windowFont(11));
    setFixedSize(kClientWidth, kClientHeight);
    move(kDesignLeft, kDesignTop);

    Bevel1 = new QFrame(this);
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(8, 10, 265, 193);

    auto makeCheckBox = [this](const QString& caption, const QRect& place) {
        auto* box = new QCheckBox(caption, this);
        box->setFont(windowFont(13));
        box->setGeometry(place);
        return box;
    };
    CheckBox1 = makeCheckBox(QStringLiteral("Stop CD on exit"), {16, 16, 121, 17});
    CheckBox3 = makeCheckBox(QStringLiteral("Auto Play after loading"), {16, 32, 177, 17});
    CheckBox4 = makeCheckBox(QStringLiteral("Show track info on the taskbar"), {16, 48, 200, 17});
    CheckBox2 = makeCheckBox(QStringLiteral("Stay on top"), {16, 64, 177, 17});
    CheckBox5 = makeCheckBox(QStringLiteral("Show Tool Tips"), {16, 80, 177, 17});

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
    };
    makeNumber(104, 1, 60, 20, Edit1, UpDown1);
    makeNumber(128, 1, 5, 5, Edit2, UpDown2);

    Label1 = new QLabel(QStringLiteral("Seconds on rew/ffwd"), this);
    Label1->setFont(windowFont(12));
    Label1->move(64, 106);
    Label1->adjustSize();

    Label3 = new QLabel(QStringLiteral("Select sound source for volume setting (try it if the "
                                       "volume trackbar doesn't work)"),
                        this);
    Label3->setWordWrap(true);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label3->setGeometry(64, 128, 200, 26);

    Button1 = new QPushButton(QStringLiteral("Default Skin && Color"), this);
    Button1->setGeometry(16, 168, 105, 25);
    Label2 = new QLabel(QStringLiteral("(Requires restarting)"), this);
    Label2->setFont(windowFont(8));
    Label2->move(127, 174);
    Label2->adjustSize();

    OKButton = new QPushButton(QStringLiteral("&OK"), this);
    OKButton->setGeometry(104, 208, 73, 25);

    // No default and no cancel button: Enter and Esc do nothing.
    for (QPushButton* button : {Button1, OKButton}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }

    QWidget* const order[] = {CheckBox1, Edit1,   UpDown1,   CheckBox3, CheckBox4, CheckBox2,
                              OKButton,  Button1, CheckBox5, Edit2,     UpDown2};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
        setTabOrder(order[i], order[i + 1]);
    }
    CheckBox1->setFocus();

    connect(OKButton, &QPushButton::clicked, this,
            [this] { guarded([this] { OKButtonClick(); }); });
    connect(Button1, &QPushButton::clicked, this, [this] { guarded([this] { Button1Click(); }); });
}

void TOptionsForm::loadChoices() {
    SettingsStore& store = owner_.settings();
    const QString& section = kSettingsSection;
    CheckBox1->setChecked(store.readBool(section, QStringLiteral("StopCD"), false));
    CheckBox2->setChecked(store.readBool(section, QStringLiteral("StayOnTop"), false));
    CheckBox3->setChecked(store.readBool(section, QStringLiteral("AutoPlay"), false));
    CheckBox4->setChecked(store.readBool(section, QStringLiteral("ShowInfo"), true));
    CheckBox5->setChecked(store.readBool(section, QStringLiteral("ToolTips"), true));
    UpDown1->setPosition(owner_.ps.SeekSecs);
    UpDown2->setPosition(static_cast<std::int16_t>(owner_.ps.AuxDevice & 0xFFFF));
}

void TOptionsForm::OKButtonClick() {
    PlayerState& ps = owner_.ps;
    // 1. The step length and the sound source.
    ps.SeekSecs = static_cast<std::uint8_t>(UpDown1->position() & 0xFF);
    ps.AuxDevice = UpDown2->position();
    // 2. Stay on top, then the selected track again.
    owner_.setStayOnTop(CheckBox2->isChecked());
    owner_.ComboBox1->setCurrentIndex(static_cast<int>(ps.CurTrack) - 1);
    // 3. and 4. Auto-play and the taskbar title.
    ps.AutoPlayOn = CheckBox3->isChecked();
    ps.ShowInfoOn = CheckBox4->isChecked();
    if (!ps.ShowInfoOn) {
        app_title::set(TForm1::kCaption);
    }
    // 5. Hints.
    owner_.Tips();
    // 6. Store, in this order; a failure ends the handler here.
    SettingsStore store(kSettingsKey);
    const QString& section = kSettingsSection;
    store.writeBool(section, QStringLiteral("StopCD"), CheckBox1->isChecked());
    store.writeBool(section, QStringLiteral("StayOnTop"), CheckBox2->isChecked());
    store.writeBool(section, QStringLiteral("AutoPlay"), CheckBox3->isChecked());
    store.writeBool(section, QStringLiteral("ShowInfo"), CheckBox4->isChecked());
    store.writeBool(section, QStringLiteral("ToolTips"), CheckBox5->isChecked());
    store.writeInteger(section, QStringLiteral("Secunde"), UpDown1->position());
    store.writeInteger(section, QStringLiteral("SoundSource"), UpDown2->position());
    // 7.
    hide();
}

void TOptionsForm::Button1Click() {
    SettingsStore store(kSettingsKey);
    store.deleteValue(kSettingsSection, QStringLiteral("Skin"));
    store.deleteValue(kSettingsSection, QStringLiteral("Color"));
}

void TOptionsForm::closeEvent(QCloseEvent* event) {
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void createOptionsForm(TForm1& form) {
    if (!form.OptionsForm) {
        form.OptionsForm = new TOptionsForm(form);
    }
    guarded([&form] { form.OptionsForm->loadChoices(); });
}
