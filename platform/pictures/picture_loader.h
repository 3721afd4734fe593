// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Loading of skin pictures: Windows bitmaps (.bmp), icons (.ico), Windows metafiles (.wmf, with
// or without the placeable header) and enhanced metafiles (.emf). The kind comes from the file
// name's extension, in upper or lower case; a metafile's own content says which of the two
// metafile kinds it is. Skins come from anywhere, so every byte is checked before it is used.
//
// Every failure is a PictureError with one of the texts the user sees (these in English; in the
// user's language, through the translations' context "Pictures", in other locales):
//   "Unknown picture file extension (.%s)"  any other extension
//   "Cannot open file %s"                   missing, unreadable or not a regular file
//   "Bitmap image is not valid"             bad bitmap content (also: larger than the limits)
//   "Icon image is not valid"               bad icon content
//   "Metafile is not valid"                 bad metafile content
//   "Stream read error"                     a file shorter than its own header says
// An empty .bmp file (0 bytes) is an empty (null) picture without error.

#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstdint>
#include <stdexcept>

class PictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace picture_limits {
// The memory one decoded picture may take: what Qt's own image reader allows by default
// (QImageReader::allocationLimit, 256 MB), at four bytes a pixel.
inline constexpr std::int64_t kMaxImageBytes = 256LL * 1024 * 1024;
// A larger file is refused as bad content; the megabyte over the image's budget leaves room
// for the headers and colour table of the largest bitmap.
inline constexpr std::int64_t kMaxFileBytes = kMaxImageBytes + 1024 * 1024;
// The largest width or height of a bitmap, and its pixels.
inline constexpr int kMaxBitmapSide = 16384;
inline constexpr std::int64_t kMaxBitmapPixels = kMaxImageBytes / 4;
// The largest width or height of the drawing a metafile is played into.
inline constexpr int kMaxMetafileSide = 4096;
// Records played from one metafile; the rest is skipped.
inline constexpr std::int64_t kMaxMetafileRecords = 1000000;
// Drawing work (pixels touched, estimated) for one metafile; later records are skipped.
inline constexpr std::int64_t kMaxMetafileWork = 1LL << 29;
} // namespace picture_limits

// Reads the file and decodes it by its extension. UI thread (drawing uses QPainter and fonts).
QImage loadPicture(const QString& path);

// Decodes the bytes of a picture file whose extension (without the dot) is given.
QImage decodePicture(const QByteArray& data, const QString& extension);
