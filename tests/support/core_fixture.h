// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player core alone: its display, a fake window and dialogs, the fake drive with its clock,
// fake sound sources, and a real settings file in a temporary XDG_CONFIG_HOME. No widget.

#include "core/player_core.h"
#include "support/core_access.h"
#include "support/fake_devices.h"
#include "support/fake_window.h"
#include "support/settings_file.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class CoreFixture : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(configDir_.isValid());
        savedConfigHome_ = qgetenv("XDG_CONFIG_HOME");
        useSettingsFolder(configDir_.path());
    }
    void TearDown() override {
        core_.reset();
        qputenv("XDG_CONFIG_HOME", savedConfigHome_);
    }

    // Makes the core and runs its start-up. Call after arranging the devices and settings.
    PlayerCore& start() {
        core_.reset();
        window = FakeWindow();
        core_ = std::make_unique<PlayerCore>(PlayerDevices{devices, sound}, dialogs);
        core_->attachWindow(&window);
        watch(*core_);
        core_->allowTitleLookup(lookUpTitles);
        core_->start();
        return *core_;
    }
    PlayerCore& core() { return *core_; }
    // What the player shows, as every front end reads it: the display of the core started last.
    const PlayerDisplay& shown() const { return watched_->display(); }
    void watch(const PlayerCore& core) { watched_ = &core; }
    PlayerState& state() { return PlayerCoreTestAccess::state(*core_); }

    void store(const QString& name, const QString& value) {
        storeRawSetting(settingsPath(), name, value);
    }
    QString stored(const QString& name) const { return storedRawSetting(settingsPath(), name); }
    // Whether the file holds the value at all (stored gives "" also for a missing one).
    bool isStored(const QString& name) const { return hasRawSetting(settingsPath(), name); }
    QString settingsPath() const { return configHome_ + "/Quorvane.conf"; }
    // A settings file of its own for a case of a table, so that no case starts from what an
    // earlier one left.
    void useFreshSettingsFolder() {
        useSettingsFolder(configDir_.path() + "/case" + QString::number(++folders_));
    }

    FakeDisc& disc() { return *devices->cd; }
    void tick() { PlayerCoreTestAccess::discPollTick(*core_); }
    // One second of the clock, then the tick that follows it.
    void second() {
        disc().advance(1000);
        tick();
    }

    using Calls = std::vector<std::string>;

    std::shared_ptr<FakeDeviceFactory> devices = std::make_shared<FakeDeviceFactory>();
    std::shared_ptr<FakeAuxAudio> sound = std::make_shared<FakeAuxAudio>();
    FakeWindow window;
    FakePlayerDialogs dialogs;
    // Whether the core may look titles up online, as the program allows it without --no-lookup;
    // off, so no test asks a server unless it names its own.
    bool lookUpTitles = false;

private:
    void useSettingsFolder(const QString& folder) {
        configHome_ = folder;
        qputenv("XDG_CONFIG_HOME", folder.toUtf8());
    }

    QTemporaryDir configDir_;
    QString configHome_;
    int folders_ = 0;
    QByteArray savedConfigHome_;
    std::unique_ptr<PlayerCore> core_;
    const PlayerCore* watched_ = nullptr;
};

// The core with a four-track disc in the drive (starts 2000, 62000, 92000, 182000) and a
// 20-second wave file, kWave, that the fake devices know.
class CoreWithDiscAndFile : public CoreFixture {
protected:
    static inline const QByteArray kWave = "/music/tune.wav";

    void SetUp() override {
        CoreFixture::SetUp();
        disc().tracks = FakeDisc::audioDisc({60000, 30000, 90000, 8000});
        disc().positionMs = 2000;
        file->tracks = {{0, 20000, true}}; // the file is track 1
        devices->files[kWave.toStdString()] = file;
    }

    std::shared_ptr<FakeDisc> file = std::make_shared<FakeDisc>();
};
