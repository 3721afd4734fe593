#include "platform/registry/settings_store.h"

#include "platform/registry/registry_integer.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>

namespace {

QString configDir() {
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!xdg.isEmpty()) {
        return xdg;
    }
    return QDir::homePath() + QStringLiteral("/.config");
}

ERegistryException error(const char* pattern, const QString& name) {
    return ERegistryException(QString::fromLatin1(pattern).arg(name).toStdString());
}

QString keyOf(const QString& section, const QString& name) {
    return section + QLatin1Char('/') + name;
}

} // namespace

SettingsStore::SettingsStore(const QString& keyName)
    : path_(configDir() + QLatin1Char('/') + keyName + QStringLiteral(".conf")) {
    QDir().mkpath(configDir());
}

QString SettingsStore::readString(const QString& section, const QString& name,
                                  const QString& fallback) {
    QSettings settings(path_, QSettings::IniFormat);
    if (settings.status() == QSettings::AccessError && QFileInfo::exists(path_)) {
        throw error("Failed to get data for '%1'", name);
    }
    const QVariant value = settings.value(keyOf(section, name));
    if (!value.isValid() && !settings.contains(keyOf(section, name))) {
        return fallback;
    }
    QString text;
    switch (value.metaType().id()) {
    case QMetaType::QString:
        text = value.toString();
        break;
    case QMetaType::QStringList:
        // A hand-written value with commas in it is still one text.
        text = value.toStringList().join(QLatin1Char(','));
        break;
    default:
        throw error("Invalid data type for '%1'", name);
    }
    const qsizetype zero = text.indexOf(QChar(u'\0'));
    return zero < 0 ? text : text.left(zero);
}

std::int32_t SettingsStore::readInteger(const QString& section, const QString& name,
                                        std::int32_t fallback) {
    QSettings settings(path_, QSettings::IniFormat);
    if (!settings.contains(keyOf(section, name))) {
        return fallback;
    }
    return parseStoredInteger(readString(section, name, QString()), fallback);
}

bool SettingsStore::readBool(const QString& section, const QString& name, bool fallback) {
    return readInteger(section, name, fallback ? 1 : 0) != 0;
}

void SettingsStore::writeString(const QString& section, const QString& name, const QString& text) {
    write(section, name, &text);
}

void SettingsStore::writeInteger(const QString& section, const QString& name, std::int32_t value) {
    const QString text = QString::number(value);
    write(section, name, &text);
}

void SettingsStore::writeBool(const QString& section, const QString& name, bool flag) {
    const QString text = flag ? QStringLiteral("1") : QStringLiteral("0");
    write(section, name, &text);
}

void SettingsStore::deleteValue(const QString& section, const QString& name) {
    if (!QFileInfo::exists(path_)) {
        return;
    }
    write(section, name, nullptr);
}

void SettingsStore::write(const QString& section, const QString& name, const QString* text) {
    if (!QDir().mkpath(QFileInfo(path_).absolutePath())) {
        throw error("Failed to create key %1", section);
    }
    QSettings settings(path_, QSettings::IniFormat);
    if (text) {
        settings.setValue(keyOf(section, name), *text);
    } else {
        if (!settings.contains(keyOf(section, name))) {
            return;
        }
        settings.remove(keyOf(section, name));
    }
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        throw error("Failed to set data for '%1'", name);
    }
}
