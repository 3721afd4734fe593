// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/titles/title_cache.h"

#include "platform/titles/musicbrainz_answer.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// The largest cover kept (a 250-pixel thumbnail is some tens of kilobytes).
constexpr qint64 kMaxCoverBytes = 4 * 1024 * 1024;

std::optional<QByteArray> readFile(const QString& path, qint64 limit) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > limit) {
        return std::nullopt;
    }
    return file.readAll();
}

} // namespace

TitleCache::TitleCache(QString dir) : dir_(std::move(dir)) {}

QString TitleCache::defaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
           QStringLiteral("/titles");
}

std::optional<QString> TitleCache::fileOf(const std::string& discId, const char* suffix) const {
    // A disc ID is 28 characters of base64 in MusicBrainz's alphabet: never a path.
    static const QRegularExpression kDiscId(QStringLiteral("^[A-Za-z0-9._-]{28}$"));
    const QString id = QString::fromStdString(discId);
    if (dir_.isEmpty() || !kDiscId.match(id).hasMatch()) {
        return std::nullopt;
    }
    return dir_ + QLatin1Char('/') + id + QLatin1String(suffix);
}

TitleCache::Entry TitleCache::find(const std::string& discId, const QDateTime& now) const {
    const std::optional<QString> answerFile = fileOf(discId, ".json");
    if (!answerFile) {
        return {};
    }
    if (std::optional<QByteArray> answer = readFile(*answerFile, kMaxAnswerBytes)) {
        return {Kind::Answer, std::move(*answer)};
    }
    if (const std::optional<QByteArray> stamp = readFile(*fileOf(discId, ".notfound"), 64)) {
        const QDateTime when =
            QDateTime::fromString(QString::fromLatin1(stamp->trimmed()), Qt::ISODate);
        const qint64 age = when.isValid() ? when.secsTo(now) : -1;
        if (age >= 0 && age < std::chrono::seconds(kNotFoundKept).count()) {
            return {Kind::NotFound, {}};
        }
    }
    return {};
}

bool TitleCache::write(const QString& path, const QByteArray& bytes) {
    if (!QDir().mkpath(dir_)) {
        return false;
    }
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

bool TitleCache::keepAnswer(const std::string& discId, const QByteArray& answer) {
    const std::optional<QString> path = fileOf(discId, ".json");
    if (!path || !write(*path, answer)) {
        return false;
    }
    QFile::remove(*fileOf(discId, ".notfound"));
    return true;
}

bool TitleCache::keepNotFound(const std::string& discId, const QDateTime& now) {
    const std::optional<QString> path = fileOf(discId, ".notfound");
    return path && write(*path, now.toUTC().toString(Qt::ISODate).toLatin1() + '\n');
}

std::optional<QString> TitleCache::cover(const std::string& discId) const {
    for (const char* suffix : {".jpg", ".png"}) {
        const std::optional<QString> path = fileOf(discId, suffix);
        if (path && QFile::exists(*path)) {
            return path;
        }
    }
    return std::nullopt;
}

bool TitleCache::keepCover(const std::string& discId, const QByteArray& picture) {
    if (picture.size() > kMaxCoverBytes || !looksLikeCoverPicture(picture)) {
        return false;
    }
    // Named for its kind, as programs that show it guess the kind from the name.
    const std::optional<QString> path =
        fileOf(discId, picture.startsWith("\x89PNG") ? ".png" : ".jpg");
    return path && write(*path, picture);
}

bool looksLikeCoverPicture(const QByteArray& bytes) {
    return bytes.startsWith("\xFF\xD8\xFF") || bytes.startsWith("\x89PNG\r\n\x1A\n");
}
