// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The titles looked up before, kept on disk so that a disc seen once is named at once, and
// without a network, the next time. Under the user's cache folder
// (QStandardPaths::CacheLocation/titles), one file per disc, named by its MusicBrainz disc ID:
//   <id>.json      the web service's answer that named the disc, as it came (read again with
//                  readMusicBrainzAnswer, so the one reader of answers also reads the cache)
//   <id>.notfound  the time the service last knew nothing of the disc; believed for a day
//   <id>.jpg       the release's front cover (or <id>.png), for the desktop's media controls
// The files are small and local; a missing, unreadable or foreign file is as no entry, and so is
// anything that is not a plain file of a sensible size (a named pipe, a link to a device): no
// entry is opened unless it is a plain file, none waits, none is read past its size limit.

#include "platform/titles/cover_picture.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <chrono>
#include <optional>
#include <string>

class TitleCache {
public:
    // How long a "not found" stands before the disc is asked about again.
    static constexpr std::chrono::hours kNotFoundKept{24};

    // The cache in folder dir (created when first written).
    explicit TitleCache(QString dir);
    // QStandardPaths::CacheLocation/titles.
    static QString defaultFolder();

    enum class Kind { Unknown, Answer, NotFound };
    struct Entry {
        Kind kind = Kind::Unknown;
        QByteArray answer; // for Kind::Answer
    };
    // What is kept about the disc; a "not found" older than a day (or dated in the future) is
    // Unknown again.
    Entry find(const std::string& discId, const QDateTime& now) const;
    // Keep an answer (replacing a "not found"), or a "not found" at now. False when the disc ID
    // is not one or the file cannot be written.
    bool keepAnswer(const std::string& discId, const QByteArray& answer);
    bool keepNotFound(const std::string& discId, const QDateTime& now);

    // The kept front cover's file, or nothing.
    std::optional<QString> cover(const std::string& discId) const;
    // Keeps a cover picture; false when it is not one (cover_picture.h) or cannot be
    // written.
    bool keepCover(const std::string& discId, const QByteArray& picture);
    // Keeps a picture already found to be a cover of that kind; false when it cannot be written.
    bool keepCover(const std::string& discId, const QByteArray& picture, CoverKind kind);

    const QString& folder() const { return dir_; }

private:
    std::optional<QString> fileOf(const std::string& discId, const char* suffix) const;
    bool write(const QString& path, const QByteArray& bytes);
    QString dir_;
};
