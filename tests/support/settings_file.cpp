// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/settings_file.h"

#include "platform/settings/settings_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <optional>

#include <gtest/gtest.h>

void storeRawSetting(const QString& path, const QString& name, const QString& value) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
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

namespace {

// The line of the value, without its end.
std::optional<QString> rawLine(const QString& path, const QString& name) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (line.startsWith(name + QLatin1Char('='))) {
            return line;
        }
    }
    return std::nullopt;
}

} // namespace

QString storedRawSetting(const QString& path, const QString& name) {
    const std::optional<QString> line = rawLine(path, name);
    return line ? line->mid(name.size() + 1) : QString();
}

bool hasRawSetting(const QString& path, const QString& name) {
    return rawLine(path, name).has_value();
}

SettingsWriteFault::SettingsWriteFault(int failingWrite) {
    settings_file::setWriteFault([writes = writes_, failingWrite](const std::string&) {
        if (++*writes == failingWrite) {
            throw settings_file::FileError("a write that fails for the test");
        }
    });
}

SettingsWriteFault::~SettingsWriteFault() {
    settings_file::setWriteFault({});
}
