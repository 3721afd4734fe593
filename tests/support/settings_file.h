#pragma once
// The settings file as a user or another program could have left it: raw lines in its
// [Settings] section ("@Variant(...)" makes a value that is not text).

#include <QString>

void storeRawSetting(const QString& path, const QString& name, const QString& value);
QString storedRawSetting(const QString& path, const QString& name);
