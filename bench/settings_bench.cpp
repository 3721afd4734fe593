// SPDX-License-Identifier: GPL-3.0-or-later
// The settings store on a large settings file (14 MB of other programs' keys around our
// section) and on a normal one: start-up's reads and the options dialog's OK (seven writes,
// each through a store of its own), beside the same work through a fresh QSettings per call.
// The goal: OK on the large file in under a second.
#include "platform/settings/settings_store.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

const char* const kNames[] = {"StopCD",   "StayOnTop", "AutoPlay",   "ShowInfo",
                              "ToolTips", "Secunde",   "SoundSource"};

QByteArray settingsFile(int otherSections) {
    QByteArray text;
    text.reserve(otherSections * 7100 + 512);
    for (int s = 0; s < otherSections; ++s) {
        text += "[Program" + QByteArray::number(s) + "]\n";
        for (int k = 0; k < 100; ++k) {
            text += "key" + QByteArray::number(k) +
                    "=\"a value of another program, some paths: /usr/share/x/y/z\"\n";
        }
        text += '\n';
        if (s == otherSections / 2) {
            text += "[Settings]\nSkin=nil\nColor=10000536\nSecunde=20\nSoundSource=5\n\n";
        }
    }
    if (otherSections == 0) {
        text += "[Settings]\nSkin=nil\nColor=10000536\nSecunde=20\nSoundSource=5\n";
    }
    return text;
}

// Start-up's reads, then OK's seven writes; the time of each in ms.
struct Figures {
    double startUp;
    double ok;
};

Figures ours(int round) {
    const auto start = Clock::now();
    SettingsStore store(kSettingsKey);
    store.readInteger(kSettingsSection, "Color", 0);
    store.readBool(kSettingsSection, "ToolTips", true);
    store.readInteger(kSettingsSection, "Secunde", 20);
    store.readInteger(kSettingsSection, "SoundSource", 5);
    store.readBool(kSettingsSection, "AutoPlay", false);
    store.readBool(kSettingsSection, "ShowInfo", false);
    store.readBool(kSettingsSection, "StayOnTop", false);
    store.readString(kSettingsSection, "Skin", "");
    store.readBool(kSettingsSection, "StopCD", false);
    const double startUp = msSince(start);
    const auto ok = Clock::now();
    SettingsStore dialog(kSettingsKey);
    for (const char* name : kNames) {
        dialog.writeInteger(kSettingsSection, name, round % 2);
    }
    return {startUp, msSince(ok)};
}

Figures qsettings(const QString& path, int round) {
    const auto start = Clock::now();
    for (const char* name : {"Color", "ToolTips", "Secunde", "SoundSource", "AutoPlay", "ShowInfo",
                             "StayOnTop", "Skin", "StopCD"}) {
        QSettings settings(path, QSettings::IniFormat);
        settings.value(QStringLiteral("Settings/") + name);
    }
    const double startUp = msSince(start);
    const auto ok = Clock::now();
    for (const char* name : kNames) {
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue(QStringLiteral("Settings/") + name, QString::number(round % 2));
        settings.sync();
    }
    return {startUp, msSince(ok)};
}

bool run(const char* label, int otherSections, bool compare, double okBudgetMs) {
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
    const QString path = dir.path() + QStringLiteral("/Quorvane.conf");
    const QByteArray text = settingsFile(otherSections);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    file.close();
    // A user's file at start-up was written a while ago (its change time too, which no call
    // can set back).
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Figures worst{0, 0};
    for (int round = 0; round < 3; ++round) {
        const Figures f = ours(round);
        worst = {std::max(worst.startUp, f.startUp), std::max(worst.ok, f.ok)};
    }
    std::printf("settings %-8s %6.1f MB  store: start-up reads %7.1f ms, OK's 7 writes %7.1f ms",
                label, text.size() / 1e6, worst.startUp, worst.ok);
    if (compare) {
        const Figures q = qsettings(path, 0);
        std::printf("   (fresh QSettings per call: %7.1f ms, %7.1f ms)", q.startUp, q.ok);
    }
    const bool within = worst.ok < okBudgetMs;
    std::printf("   %s\n", within ? "ok" : "OVER BUDGET");
    return within;
}

} // namespace

int main() {
    bool ok = run("normal", 0, true, 1000);
    ok = run("large", 2160, true, 1000) && ok;
    return ok ? 0 : 1;
}
