// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/titles/cover_picture.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QSize>

#include <array>
#include <cstdint>

namespace {

std::uint32_t bigEndian32(const QByteArray& bytes, qsizetype at) {
    std::uint32_t value = 0;
    for (qsizetype i = 0; i < 4; ++i) {
        value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
    }
    return value;
}

std::uint32_t bigEndian16(const QByteArray& bytes, qsizetype at) {
    return (static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at])) << 8) |
           static_cast<std::uint8_t>(bytes[at + 1]);
}

std::uint32_t crc32Of(const char* data, qsizetype size) {
    static const std::array<std::uint32_t, 256> kTable = [] {
        std::array<std::uint32_t, 256> table{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int bit = 0; bit < 8; ++bit) {
                c = (c & 1U) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
            }
            table[n] = c;
        }
        return table;
    }();
    std::uint32_t crc = 0xFFFFFFFFU;
    for (qsizetype i = 0; i < size; ++i) {
        crc = kTable[(crc ^ static_cast<std::uint8_t>(data[i])) & 0xFFU] ^ (crc >> 8);
    }
    return crc ^ 0xFFFFFFFFU;
}

bool fits(std::uint32_t width, std::uint32_t height) {
    return width >= 1 && height >= 1 && width <= kMaxCoverSide && height <= kMaxCoverSide;
}

// A PNG: its signature, a header of a size that fits with a valid sample format first, chunks
// whole with their checksums right, image data, and the end chunk last.
bool isWholePng(const QByteArray& bytes) {
    if (!bytes.startsWith("\x89PNG\r\n\x1A\n")) {
        return false;
    }
    qsizetype at = 8;
    bool first = true;
    bool data = false;
    while (at + 12 <= bytes.size()) {
        const std::uint32_t length = bigEndian32(bytes, at);
        if (length > static_cast<std::uint32_t>(bytes.size() - at - 12)) {
            return false;
        }
        const QByteArray type = bytes.mid(at + 4, 4);
        const qsizetype body = at + 8;
        if (crc32Of(bytes.constData() + at + 4, 4 + length) != bigEndian32(bytes, body + length)) {
            return false;
        }
        if (first) {
            if (type != "IHDR" || length != 13 ||
                !fits(bigEndian32(bytes, body), bigEndian32(bytes, body + 4))) {
                return false;
            }
            const int depth = static_cast<std::uint8_t>(bytes[body + 8]);
            const int colour = static_cast<std::uint8_t>(bytes[body + 9]);
            const bool wholeBytes = depth == 8 || depth == 16;
            const bool fewBits = depth == 1 || depth == 2 || depth == 4 || depth == 8;
            const bool format = (colour == 0 && (fewBits || depth == 16)) ||
                                (colour == 3 && fewBits) ||
                                ((colour == 2 || colour == 4 || colour == 6) && wholeBytes);
            if (!format || bytes[body + 10] != 0 || bytes[body + 11] != 0 ||
                static_cast<std::uint8_t>(bytes[body + 12]) > 1) {
                return false;
            }
            first = false;
        }
        data = data || type == "IDAT";
        at = body + length + 4;
        if (type == "IEND") {
            return data && length == 0 && at == bytes.size();
        }
    }
    return false;
}

// A JPEG: the start marker, whole segments up to the first scan with a frame header of a size
// that fits before it, and the end marker last.
bool isWholeJpeg(const QByteArray& bytes) {
    if (!bytes.startsWith("\xFF\xD8") || !bytes.endsWith("\xFF\xD9")) {
        return false;
    }
    qsizetype at = 2;
    bool frame = false;
    while (at + 4 <= bytes.size()) {
        if (static_cast<std::uint8_t>(bytes[at]) != 0xFF) {
            return false;
        }
        const int marker = static_cast<std::uint8_t>(bytes[at + 1]);
        if (marker == 0xFF) {
            ++at; // fill
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD9)) {
            if (marker == 0xD9) {
                return false; // ended before an image
            }
            at += 2;
            continue;
        }
        const std::uint32_t length = bigEndian16(bytes, at + 2);
        if (length < 2 || at + 2 + static_cast<qsizetype>(length) > bytes.size()) {
            return false;
        }
        const bool frameHeader =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frameHeader) {
            if (length < 8 || !fits(bigEndian16(bytes, at + 7), bigEndian16(bytes, at + 5))) {
                return false;
            }
            frame = true;
        }
        if (marker == 0xDA) {
            return frame;
        }
        at += 2 + length;
    }
    return false;
}

} // namespace

std::optional<CoverKind> coverPictureKind(const QByteArray& bytes) {
    if (bytes.size() > kMaxCoverBytes) {
        return std::nullopt;
    }
    std::optional<CoverKind> kind;
    if (isWholePng(bytes)) {
        kind = CoverKind::Png;
    } else if (isWholeJpeg(bytes)) {
        kind = CoverKind::Jpeg;
    } else {
        return std::nullopt;
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, kind == CoverKind::Png ? "png" : "jpeg");
    const QSize size = reader.size();
    QImage image;
    if (!size.isValid() || !reader.read(&image) || image.size() != size) {
        return std::nullopt;
    }
    return kind;
}
