#include "support/form_fixture.h"

#include "platform/ui/app_title.h"
#include "platform/ui/error_box.h"
#include "platform/ui/position_bar.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTextStream>

void FormFixture::SetUp() {
    ASSERT_TRUE(configDir_.isValid());
    savedConfigHome_ = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", configDir_.path().toUtf8());
    error_box::setSink([this](const QString& caption, const QString& text) {
        errorCaptions << caption;
        errors << text;
    });
    app_title::set(QStringLiteral("Tonalia"));
}

void FormFixture::TearDown() {
    form_.reset();
    error_box::setSink({});
    qputenv("XDG_CONFIG_HOME", savedConfigHome_);
}

MainWindow& FormFixture::makeForm() {
    form_ = std::make_unique<MainWindow>(MainWindowDeps{devices, aux, dialogs});
    return *form_;
}

QString FormFixture::settingsPath() const {
    return configDir_.path() + "/Quorvane.conf";
}

void FormFixture::storeRaw(const QString& name, const QString& value) {
    QFile file(settingsPath());
    QStringList lines;
    if (file.open(QIODevice::ReadOnly)) {
        lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        file.close();
    }
    lines.removeIf([&](const QString& line) { return line.startsWith(name + QLatin1Char('=')); });
    if (!lines.contains(QStringLiteral("[Settings]"))) {
        lines.prepend(QStringLiteral("[Settings]"));
    }
    lines.insert(lines.indexOf(QStringLiteral("[Settings]")) + 1, name + QLatin1Char('=') + value);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
}

QString FormFixture::storedRaw(const QString& name) const {
    QFile file(settingsPath());
    if (!file.open(QIODevice::ReadOnly)) {
        return QString();
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (line.startsWith(name + QLatin1Char('='))) {
            return line.mid(name.size() + 1);
        }
    }
    return QString();
}

void FormFixture::pressKey(int key, Qt::KeyboardModifiers modifiers, QWidget* target) {
    QWidget* receiver = target ? target : form_->focusWidget();
    if (!receiver) {
        receiver = form_->controls().positionBar;
    }
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(receiver, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(receiver, &release);
}
