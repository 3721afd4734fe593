#include "support/settings_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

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

QString storedRawSetting(const QString& path, const QString& name) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return QString();
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (line.startsWith(name + QLatin1Char('='))) {
            return line.mid(name.size() + 1);
        }
    }
    return QString();
}
