// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The per-user settings store: text values in one section of the program's own settings file
// ($XDG_CONFIG_HOME/<key>.conf, section [<section>]), an INI file in QSettings' conventions.
// Every read sees the file as it is now (the parsed file is kept only while a cheap check shows
// it unchanged, see settings_file.h); values read back exactly as written; every write is on
// disk (atomically replaced) before the call returns and leaves other keys and sections as
// they were.

#include <QString>

#include <cstdint>
#include <optional>
#include <stdexcept>

// A failure of the store, with the text shown to the user.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SettingsStore {
public:
    // Opens the store of keyName, creating its folder and an empty file when there are none, and
    // the first time in a process removes what writes killed halfway left beside it (a failure
    // is not reported).
    explicit SettingsStore(const QString& keyName);

    // Missing values give the default. A value that is not text raises
    // "Invalid data type for '<name>'"; an unreadable file "Failed to get data for '<name>'"
    // (each in the user's language).
    QString readString(const QString& section, const QString& name, const QString& fallback);
    std::int32_t readInteger(const QString& section, const QString& name, std::int32_t fallback);
    bool readBool(const QString& section, const QString& name, bool fallback);

    // Raise "Failed to create key <section>" or "Failed to set data for '<name>'".
    void writeString(const QString& section, const QString& name, const QString& text);
    void writeInteger(const QString& section, const QString& name, std::int32_t value);
    void writeBool(const QString& section, const QString& name, bool flag);
    // Deletes a value; a missing one is no error, even in a read-only file.
    void deleteValue(const QString& section, const QString& name);

    // The file behind the store.
    QString filePath() const { return path_; }

private:
    // The value's text, or nothing when it is missing.
    std::optional<QString> read(const QString& section, const QString& name);
    void write(const QString& section, const QString& name, const std::optional<QString>& text);
    bool holds(const QString& section, const QString& name) const;
    QString path_;
};

// The program's own store and section.
inline const QString kSettingsKey = QStringLiteral("Quorvane");
inline const QString kSettingsSection = QStringLiteral("Settings");
