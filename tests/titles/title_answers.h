// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The recorded MusicBrainz answers of tests/titles/answers and the disc they are about.
//   discid-aerial.json  /ws/2/discid/<id>?inc=recordings+artist-credits: one release of two
//                       media, the second carrying the disc
//   toc-aerial.json     /ws/2/discid/-?toc=...: two releases, an earlier one without the disc's
//                       ID and the one carrying it
// and a cover picture made as the tests need it.

#include "platform/titles/disc_id.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace titles_test {

// The table of contents of the recorded answers' disc (the second disc of a two-disc album).
inline DiscSectors aerialSectors() {
    DiscSectors disc;
    for (const std::int32_t start :
         {150, 6614, 32287, 54041, 61236, 88129, 92729, 115276, 153877}) {
        disc.tracks.push_back({start, true});
    }
    disc.leadout = 189343;
    return disc;
}

inline DiscIdentity aerial() {
    const std::optional<DiscIdentity> identity = identifyDisc(aerialSectors());
    return identity ? *identity : DiscIdentity{};
}

inline QByteArray answerFile(const char* name) {
    QFile file(QStringLiteral(TONALIA_TITLES_ANSWERS "/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << name;
        return {};
    }
    return file.readAll();
}

// A real picture of that format ("JPEG", "PNG") and size, as a cover server sends one.
inline QByteArray coverPicture(const char* format = "JPEG", QSize size = QSize(25, 25)) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(200, 60, 30));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format)) {
        ADD_FAILURE() << "cannot make a " << format << " picture";
    }
    return buffer.data();
}

} // namespace titles_test
