// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/about_box.h"

#include "platform/ui/error_box.h"
#include "platform/ui/fonts.h"
#include "program_version.h"
#include "resources/about_art.h"
#include "ui/accessible_windows.h"

#include <QCoreApplication>
#include <QPainter>
#include <QScreen>

namespace {

const QColor kAqua(0, 255, 255);
const QColor kYellow(255, 255, 0);

// The panel: black, with a one-pixel raised inner edge.
class BevelPanel : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const int r = width() - 1;
        const int b = height() - 1;
        p.setPen(Qt::white);
        p.drawLine(0, 0, r - 1, 0);
        p.drawLine(0, 0, 0, b - 1);
        p.setPen(QColor(128, 128, 128));
        p.drawLine(r, 0, r, b);
        p.drawLine(0, b, r, b);
    }
};

// A label that is not transparent: it paints a black background, and sizes itself to its text,
// growing to the right from its left edge.
QLabel* label(QWidget* parent, int x, int y, const QColor& color, const QString& text) {
    auto* l = new QLabel(parent);
    QPalette palette = l->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, color);
    l->setPalette(palette);
    l->setAutoFillBackground(true);
    l->setMargin(0);
    // The system's name comes from outside (/etc/os-release): shown as written, never as markup.
    l->setTextFormat(Qt::PlainText);
    l->move(x, y);
    l->setText(text);
    l->adjustSize();
    return l;
}

void setLabelText(QLabel* l, const QString& text) {
    l->setText(text);
    l->adjustSize();
}

} // namespace

QString osVersionText(const OsVersionRecord& record) {
    QString name;
    std::uint32_t build = 0;
    bool other = false;
    if (record.platformId == sysinfo::kPlatformWindows95) {
        name = QStringLiteral("Windows 95");
        build = record.build & 0xFFFF;
    } else if (record.platformId == sysinfo::kPlatformWindowsNt) {
        name = QStringLiteral("Windows NT");
        build = record.build;
    } else if (!record.name.empty()) {
        // A system that is not Windows names itself, and shows its build like NT.
        name = QString::fromStdString(record.name);
        build = record.build;
    } else {
        name = QStringLiteral("Windows");
        other = true;
    }
    const QString version =
        QStringLiteral("%1 %2.%3").arg(name).arg(record.major).arg(record.minor);
    if (other) {
        return version;
    }
    if (!record.servicePack.empty()) {
        return QCoreApplication::translate("AboutBox", "%1 (Build %2: %3)")
            .arg(version)
            .arg(build)
            .arg(QString::fromStdString(record.servicePack));
    }
    return QCoreApplication::translate("AboutBox", "%1 (Build %2)").arg(version).arg(build);
}

QString memoryText(std::uint64_t totalBytes, const QLocale& locale) {
    // "#,###": no leading zeros (so 0 shows no digits), groups of three.
    const QString digits = totalBytes / 1024 == 0 ? QString() : QString::number(totalBytes / 1024);
    QString grouped;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            grouped += locale.groupSeparator();
        }
        grouped += digits[i];
    }
    return QCoreApplication::translate("AboutBox", "%1 KB").arg(grouped);
}

AboutBox::AboutBox(QWidget* owner) : QWidget(owner, Qt::Tool) {
    accessible_windows::install();
    setWindowTitle(tr(kCaption));
    setFixedSize(kClientWidth, kClientHeight);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);
    setFont(windowFont(11));

    // Stacked in this order: later controls are painted over earlier ones.
    panel = new BevelPanel(this);
    panel->setGeometry(8, 8, 345, 161);
    productName = label(panel, 8, 8, kAqua, QStringLiteral("Merindal"));
    logo = new PictureBox(panel);
    logo->setPicture(aboutLogo());
    logo->setGeometry(1, 24, 97, 57);
    version =
        label(panel, 8, 80, kAqua, tr("Version %1 Beta ").arg(QStringLiteral(TONALIA_VERSION)));
    osLabel = label(panel, 120, 8, kYellow, tr("OS"));
    memoryLabel = label(panel, 120, 32, kYellow, tr("Memory"));
    memoryCaption = label(panel, 176, 32, kYellow, tr("Total memory"));
    figure = new PictureBox(panel);
    figure->setPicture(aboutFigure());
    figure->setGeometry(272, 8, 65, 145);

    // The labels are named by their texts; what each text is goes in its description.
    panel->setAccessibleName(tr("Program information"));
    productName->setAccessibleDescription(tr("Product name"));
    logo->setAccessibleName(tr("Logo"));
    version->setAccessibleDescription(tr("Version"));
    osLabel->setAccessibleDescription(tr("Operating system"));
    memoryLabel->setAccessibleDescription(tr("Total physical memory"));
    figure->setAccessibleName(tr("Figure"));

    okButton = new QPushButton(tr("OK"), this);
    okButton->setGeometry(143, 180, 75, 25);
    // OK hides this box, not the box made last.
    connect(okButton, &QPushButton::clicked, this, [this] { hide(); });

    guarded([this] { showSystemInfo(); });
}

void AboutBox::showOsVersion() {
    setLabelText(osLabel, osVersionText(sysinfo::osVersion()));
}

void AboutBox::showSystemInfo() {
    showOsVersion();
    setLabelText(memoryLabel, memoryText(sysinfo::totalPhysicalMemory()));
}

void AboutBox::showEvent(QShowEvent* event) {
    // The window, frame and all, centred on the screen each time it is shown.
    if (const QScreen* s = screen()) {
        const QRect area = s->availableGeometry();
        const QSize outer = frameGeometry().size();
        move(area.x() + (area.width() - outer.width()) / 2,
             area.y() + (area.height() - outer.height()) / 2);
    }
    QWidget::showEvent(event);
}
