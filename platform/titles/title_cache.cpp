// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/titles/title_cache.h"

#include "platform/titles/cover_picture.h"
#include "platform/titles/musicbrainz_answer.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

// Whether name is a plain file (a link to one counts) of at most limit bytes. A named pipe
// would block the reader, a device could be read without end: neither is opened.
bool isPlainFileWithin(const QByteArray& name, qint64 limit) {
    struct stat info {};
    return ::stat(name.constData(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= limit;
}

std::optional<QByteArray> readFile(const QString& path, qint64 limit) {
    const QByteArray name = QFile::encodeName(path);
    if (!isPlainFileWithin(name, limit)) {
        return std::nullopt;
    }
    // Without waiting, and checked again once open: the name may have been swapped meanwhile.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    struct stat info {};
    QByteArray bytes;
    bool whole = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= limit;
    if (whole) {
        // Never more than the limit, even from a file that grows while it is read.
        bytes.resize(static_cast<qsizetype>(limit) + 1);
        qsizetype got = 0;
        while (got < bytes.size()) {
            const ssize_t n =
                ::read(fd, bytes.data() + got, static_cast<std::size_t>(bytes.size() - got));
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                whole = n == 0;
                break;
            }
            got += n;
        }
        whole = whole && got <= limit;
        bytes.truncate(got);
    }
    ::close(fd);
    return whole ? std::optional<QByteArray>(std::move(bytes)) : std::nullopt;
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
        if (path && isPlainFileWithin(QFile::encodeName(*path), kMaxCoverBytes)) {
            return path;
        }
    }
    return std::nullopt;
}

bool TitleCache::keepCover(const std::string& discId, const QByteArray& picture) {
    const std::optional<CoverKind> kind = coverPictureKind(picture);
    return kind && keepCover(discId, picture, *kind);
}

bool TitleCache::keepCover(const std::string& discId, const QByteArray& picture, CoverKind kind) {
    // Named for its kind, as programs that show it guess the kind from the name.
    const std::optional<QString> path = fileOf(discId, kind == CoverKind::Png ? ".png" : ".jpg");
    return path && write(*path, picture);
}
