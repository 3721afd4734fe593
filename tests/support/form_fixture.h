// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A real main window on the offscreen platform with fake devices, fake sound sources, scripted
// dialogs, settings in a temporary folder, and the error boxes collected instead of shown.

#include "platform/ui/auto_label.h"
#include "platform/ui/caption_bar.h"
#include "platform/ui/lamp.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/position_bar.h"
#include "platform/ui/speed_button.h"
#include "platform/ui/track_selector.h"
#include "platform/ui/volume_slider.h"
#include "support/core_access.h"
#include "support/fake_devices.h"
#include "support/settings_file.h"
#include "ui/colour_value.h"
#include "ui/main_window.h"
#include "ui/window_dialogs.h"

#include <QStringList>
#include <QTemporaryDir>

#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

class FormFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes the window (its start-up runs now). Call after arranging the devices and settings.
    MainWindow& makeForm();
    MainWindow& form() { return *form_; }
    const MainWindowControls& ui() { return form_->controls(); }
    static PlayerState& ps(MainWindow& window) {
        return PlayerCoreTestAccess::state(window.core());
    }

    // Writes a raw line "name=value" into the [Settings] section of the settings file, as a user
    // or another program could have left it (so "@Variant(...)" makes a value that is not text).
    void storeRaw(const QString& name, const QString& value);
    QString storedRaw(const QString& name) const;
    // Whether the file holds the value at all (storedRaw gives "" also for a missing one).
    bool isStored(const QString& name) const { return hasRawSetting(settingsPath(), name); }
    QString settingsPath() const;

    // Presses a key on the window's focused control (or on the given widget).
    void pressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                  QWidget* target = nullptr);

    std::shared_ptr<FakeDeviceFactory> devices = std::make_shared<FakeDeviceFactory>();
    std::shared_ptr<FakeAuxAudio> aux = std::make_shared<FakeAuxAudio>();
    std::shared_ptr<FakeDialogs> dialogs = std::make_shared<FakeDialogs>();
    FakeDisc& disc() { return *devices->cd; }
    // Whether the core may look titles up online (off: no test asks a server it did not start).
    bool lookUpTitles = false;

    // Error boxes raised so far: caption and text.
    QStringList errorCaptions;
    QStringList errors;

private:
    QTemporaryDir configDir_;
    QByteArray savedConfigHome_;
    // As the program start has them: the dialogs and the core outlive the window.
    std::unique_ptr<WindowDialogs> windowDialogs_;
    std::unique_ptr<PlayerCore> core_;
    std::unique_ptr<MainWindow> form_;
};
