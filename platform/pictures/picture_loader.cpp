// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/pictures/picture_loader.h"

#include "platform/locale/our_text.h"
#include "platform/pictures/picture_internal.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cstring>

namespace picture_detail {

float Bytes::f32(std::size_t offset) const {
    const std::uint32_t bits = u32(offset);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

QImage decodeMetafile(const QByteArray& data) {
    // The content says which kind it is, whatever the extension.
    const Bytes file(data);
    constexpr std::uint32_t kEmrHeader = 1;
    constexpr std::uint32_t kEmfSignature = 0x464D4520;
    if (file.has(0, 44) && file.u32(0) == kEmrHeader && file.u32(40) == kEmfSignature) {
        return playEnhancedMetafile(file);
    }
    return playWindowsMetafile(file);
}

} // namespace picture_detail

namespace {

using namespace picture_detail;

enum class Kind { Bitmap, Icon, Metafile };

// A failure in the user's language, for the error box of a skin that does not load.
PictureError failure(const char* english) {
    return PictureError(ourText("Pictures", english).toStdString());
}

PictureError badContent(Kind kind) {
    switch (kind) {
    case Kind::Bitmap:
        return failure(QT_TRANSLATE_NOOP("Pictures", "Bitmap image is not valid"));
    case Kind::Icon:
        return failure(QT_TRANSLATE_NOOP("Pictures", "Icon image is not valid"));
    case Kind::Metafile:
        break;
    }
    return failure(QT_TRANSLATE_NOOP("Pictures", "Metafile is not valid"));
}

// The kind for an extension (without the dot), in either case; raises for any other.
Kind kindOf(const QString& extension) {
    const QString lower = extension.toLower();
    if (lower == QLatin1String("bmp")) {
        return Kind::Bitmap;
    }
    if (lower == QLatin1String("ico")) {
        return Kind::Icon;
    }
    if (lower == QLatin1String("wmf") || lower == QLatin1String("emf")) {
        return Kind::Metafile;
    }
    //: %1 is the extension of the picture's file name, without its dot (jpg)
    throw PictureError(
        ourText("Pictures", QT_TRANSLATE_NOOP("Pictures", "Unknown picture file extension (.%1)"),
                {extension.toStdString()}));
}

QImage decode(const QByteArray& data, Kind kind) {
    if (data.size() > picture_limits::kMaxFileBytes) {
        throw badContent(kind);
    }
    try {
        switch (kind) {
        case Kind::Bitmap:
            return decodeBitmapFile(data);
        case Kind::Icon:
            return decodeIconFile(data);
        case Kind::Metafile:
            break;
        }
        return decodeMetafile(data);
    } catch (const BadContent&) {
        throw badContent(kind);
    } catch (const CutOff&) {
        throw failure(QT_TRANSLATE_NOOP("Pictures", "Stream read error"));
    }
}

// The extension: what follows the last dot of the file name.
QString extensionOf(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1);
}

} // namespace

QImage decodePicture(const QByteArray& data, const QString& extension) {
    return decode(data, kindOf(extension));
}

QImage loadPicture(const QString& path) {
    const Kind kind = kindOf(extensionOf(path));
    const auto cannotOpen = [&] {
        //: %1 is the picture's file name
        return PictureError(ourText("Pictures",
                                    QT_TRANSLATE_NOOP("Pictures", "Cannot open file %1"),
                                    {path.toStdString()}));
    };
    // Only regular files: a directory, a device or a pipe is not a picture (and a pipe could
    // block the UI thread forever).
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile()) {
        throw cannotOpen();
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw cannotOpen();
    }
    if (file.size() > picture_limits::kMaxFileBytes) {
        throw badContent(kind);
    }
    // Read in pieces, so the memory taken follows the file's real length, and never more than
    // one piece past the cap (the file may have grown since its size was asked).
    QByteArray data;
    data.reserve(static_cast<qsizetype>(file.size()));
    while (data.size() <= picture_limits::kMaxFileBytes) {
        const QByteArray piece = file.read(1 << 20);
        if (piece.isEmpty()) {
            break;
        }
        data.append(piece);
    }
    if (file.error() != QFileDevice::NoError) {
        throw cannotOpen();
    }
    return decode(data, kind);
}
