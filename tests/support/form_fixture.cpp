// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/form_fixture.h"

#include "support/settings_file.h"

#include "platform/ui/app_title.h"
#include "platform/ui/error_box.h"
#include "platform/ui/position_bar.h"

#include <QApplication>
#include <QKeyEvent>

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
    core_.reset();
    windowDialogs_.reset();
    error_box::setSink({});
    qputenv("XDG_CONFIG_HOME", savedConfigHome_);
}

MainWindow& FormFixture::makeForm() {
    form_.reset();
    core_.reset();
    windowDialogs_ = std::make_unique<WindowDialogs>(dialogs);
    core_ = std::make_unique<PlayerCore>(PlayerDevices{devices, aux}, *windowDialogs_);
    form_ = std::make_unique<MainWindow>(*core_);
    windowDialogs_->setParentWindow(form_.get());
    core_->allowTitleLookup(lookUpTitles);
    core_->start();
    return *form_;
}

QString FormFixture::settingsPath() const {
    return configDir_.path() + "/Quorvane.conf";
}

void FormFixture::storeRaw(const QString& name, const QString& value) {
    storeRawSetting(settingsPath(), name, value);
}

QString FormFixture::storedRaw(const QString& name) const {
    return storedRawSetting(settingsPath(), name);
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
