// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/settings/settings_store.h"

#include "platform/locale/our_text.h"
#include "platform/settings/settings_file.h"
#include "platform/settings/settings_integer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

namespace {

QString configDir() {
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!xdg.isEmpty()) {
        return xdg;
    }
    return QDir::homePath() + QStringLiteral("/.config");
}

// pattern in the user's language, with name for its %1.
SettingsError error(const char* pattern, const QString& name) {
    return SettingsError(ourText("Settings", pattern).arg(name).toStdString());
}

std::string localPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

} // namespace

SettingsStore::SettingsStore(const QString& keyName)
    : path_(configDir() + QLatin1Char('/') + keyName + QStringLiteral(".conf")) {
    QDir().mkpath(configDir());
    // Opening the store makes it, as opening a key does; an existing file is left alone.
    const int fd =
        ::open(QFile::encodeName(path_).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
    }
    settings_file::removeStaleTemporaries(localPath(path_));
}

std::optional<QString> SettingsStore::read(const QString& section, const QString& name) {
    std::shared_ptr<const settings_file::Snapshot> file;
    try {
        file = settings_file::read(localPath(path_));
    } catch (const settings_file::FileError&) {
        //: %1 is the name of the setting
        throw error(QT_TRANSLATE_NOOP("Settings", "Failed to get data for '%1'"), name);
    }
    const std::vector<ini_text::Entry> entries =
        ini_text::findEntries(file->text, file->sections, section.toUtf8(), name.toUtf8());
    if (entries.empty()) {
        return std::nullopt;
    }
    // The last line wins, as in QSettings.
    const ini_text::Entry& entry = entries.back();
    const ini_text::Value value = ini_text::decodeValue(
        QByteArrayView(file->text).sliced(entry.valueBegin, entry.valueEnd - entry.valueBegin));
    if (!value.isText) {
        //: %1 is the name of the setting
        throw error(QT_TRANSLATE_NOOP("Settings", "Invalid data type for '%1'"), name);
    }
    return value.text;
}

QString SettingsStore::readString(const QString& section, const QString& name,
                                  const QString& fallback) {
    const std::optional<QString> text = read(section, name);
    if (!text) {
        return fallback;
    }
    const qsizetype zero = text->indexOf(QChar(u'\0'));
    return zero < 0 ? *text : text->left(zero);
}

std::int32_t SettingsStore::readInteger(const QString& section, const QString& name,
                                        std::int32_t fallback) {
    const std::optional<QString> text = read(section, name);
    return text ? parseStoredInteger(*text, fallback) : fallback;
}

bool SettingsStore::readBool(const QString& section, const QString& name, bool fallback) {
    return readInteger(section, name, fallback ? 1 : 0) != 0;
}

void SettingsStore::writeString(const QString& section, const QString& name, const QString& text) {
    write(section, name, text);
}

void SettingsStore::writeInteger(const QString& section, const QString& name, std::int32_t value) {
    write(section, name, QString::number(value));
}

void SettingsStore::writeBool(const QString& section, const QString& name, bool flag) {
    write(section, name, flag ? QStringLiteral("1") : QStringLiteral("0"));
}

void SettingsStore::deleteValue(const QString& section, const QString& name) {
    if (!QFileInfo::exists(path_) || !holds(section, name)) {
        return; // nothing to delete, so nothing to write, even to a read-only file
    }
    write(section, name, std::nullopt);
}

// Whether the file has a line for the value, of any type; true when the file cannot be read,
// so that the write that follows reports why.
bool SettingsStore::holds(const QString& section, const QString& name) const {
    try {
        const std::shared_ptr<const settings_file::Snapshot> file =
            settings_file::read(localPath(path_));
        return !ini_text::findEntries(file->text, file->sections, section.toUtf8(), name.toUtf8())
                    .empty();
    } catch (const settings_file::FileError&) {
        return true;
    }
}

void SettingsStore::write(const QString& section, const QString& name,
                          const std::optional<QString>& text) {
    if (!QDir().mkpath(QFileInfo(path_).absolutePath())) {
        //: %1 is the section of the settings file
        throw error(QT_TRANSLATE_NOOP("Settings", "Failed to create key %1"), section);
    }
    const QByteArray sectionName = section.toUtf8();
    const QByteArray key = name.toUtf8();
    try {
        settings_file::update(localPath(path_), [&](const settings_file::Snapshot& file) {
            return ini_text::withValue(file.text, file.sections, sectionName, key, text);
        });
    } catch (const settings_file::FileError&) {
        //: %1 is the name of the setting
        throw error(QT_TRANSLATE_NOOP("Settings", "Failed to set data for '%1'"), name);
    }
}
