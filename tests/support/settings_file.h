// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings file as a user or another program could have left it: raw lines in its
// [Settings] section ("@Variant(...)" makes a value that is not text).

#include <QString>

#include <memory>

void storeRawSetting(const QString& path, const QString& name, const QString& value);
// The value's text; empty both when it is empty and when it is missing (see hasRawSetting).
QString storedRawSetting(const QString& path, const QString& name);
// Whether the file holds the value at all, empty or not.
bool hasRawSetting(const QString& path, const QString& name);

// While it lives, the n-th write to any settings file from now on (1: the next) fails as on a
// full disk, and the file stays as it was; the writes before and after it succeed.
class SettingsWriteFault {
public:
    explicit SettingsWriteFault(int failingWrite);
    ~SettingsWriteFault();
    SettingsWriteFault(const SettingsWriteFault&) = delete;
    SettingsWriteFault& operator=(const SettingsWriteFault&) = delete;
    // Writes tried so far, the failed one included.
    int writes() const { return *writes_; }

private:
    std::shared_ptr<int> writes_ = std::make_shared<int>(0);
};
