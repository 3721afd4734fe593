// SPDX-License-Identifier: GPL-3.0-or-later
// Bitmaps and icons: the headers are checked here, then Qt's readers decode the pixels.
#include "platform/pictures/picture_internal.h"
#include "platform/pictures/picture_loader.h"

#include <QBuffer>
#include <QImageReader>

#include <cstdlib>

namespace picture_detail {

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiRle8 = 1;
constexpr std::uint32_t kBiRle4 = 2;
constexpr std::uint32_t kBiBitfields = 3;

// Raised by the DIB check when the bytes end before the header says they do.
struct DibLayout {
    std::int64_t width = 0;
    std::int64_t height = 0;      // rows, always above 0
    std::size_t tableEnd = 0;     // bytes of info header, masks and colour table
    std::int64_t pixelBytes = -1; // bytes of pixel data, or -1 when compressed (unknown)
};

// Checks a DIB info header and its colour table (info = from the header to the end of the
// data). BadContent for what no bitmap can be, CutOff when the header or table is cut off.
DibLayout inspectDibHeader(Bytes info) {
    if (!info.has(0, 4)) {
        throw CutOff{};
    }
    const std::uint32_t headerSize = info.u32(0);
    const bool core = headerSize == 12;
    if (!(core || headerSize == 40 || headerSize == 52 || headerSize == 56 || headerSize == 64 ||
          headerSize == 108 || headerSize == 124)) {
        throw BadContent{};
    }
    if (!info.has(0, headerSize)) {
        throw CutOff{};
    }
    DibLayout layout;
    std::uint32_t bpp = 0;
    std::uint32_t planes = 0;
    std::uint32_t compression = kBiRgb;
    std::uint32_t colorsUsed = 0;
    if (core) {
        layout.width = info.u16(4);
        layout.height = info.u16(6);
        planes = info.u16(8);
        bpp = info.u16(10);
        if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24) {
            throw BadContent{};
        }
    } else {
        layout.width = info.i32(4);
        const std::int64_t height = info.i32(8);
        planes = info.u16(12);
        bpp = info.u16(14);
        compression = info.u32(16);
        colorsUsed = info.u32(32);
        const bool topDown = height < 0;
        layout.height = topDown ? -height : height;
        if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) {
            throw BadContent{};
        }
        const bool ok = compression == kBiRgb || (compression == kBiRle8 && bpp == 8) ||
                        (compression == kBiRle4 && bpp == 4) ||
                        (compression == kBiBitfields && (bpp == 16 || bpp == 32));
        if (!ok || (topDown && compression != kBiRgb && compression != kBiBitfields)) {
            throw BadContent{};
        }
    }
    if (planes != 1 || layout.width <= 0 || layout.height <= 0 ||
        layout.width > picture_limits::kMaxBitmapSide ||
        layout.height > picture_limits::kMaxBitmapSide ||
        layout.width * layout.height > picture_limits::kMaxBitmapPixels) {
        throw BadContent{};
    }
    if (colorsUsed > 256 || (bpp <= 8 && colorsUsed > (1u << bpp))) {
        throw BadContent{};
    }
    const std::uint32_t entries = bpp <= 8 ? (colorsUsed ? colorsUsed : 1u << bpp) : colorsUsed;
    const std::size_t masks = (compression == kBiBitfields && headerSize == 40) ? 12 : 0;
    layout.tableEnd = headerSize + masks + entries * (core ? 3u : 4u);
    if (!info.has(0, layout.tableEnd)) {
        throw CutOff{};
    }
    if (compression == kBiRgb || compression == kBiBitfields) {
        const std::int64_t stride = ((layout.width * bpp + 31) / 32) * 4;
        layout.pixelBytes = stride * layout.height;
    }
    return layout;
}

// Decodes a whole bitmap file (already checked) with Qt's reader; nothing when it fails.
std::optional<QImage> readWithQt(const QByteArray& file, const char* format, int index = 0) {
    QBuffer buffer;
    buffer.setData(file);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(false);
    if (index > 0 && !reader.jumpToImage(index)) {
        return std::nullopt;
    }
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        return std::nullopt;
    }
    return image;
}

// Checks a whole .bmp file: BadContent or CutOff, or the file is fit for Qt's reader.
void checkBitmapFile(Bytes file) {
    if (!file.has(0, kFileHeaderSize)) {
        throw CutOff{};
    }
    if (file.u8(0) != 'B' || file.u8(1) != 'M') {
        throw BadContent{};
    }
    const DibLayout layout = inspectDibHeader(file.from(kFileHeaderSize));
    const std::size_t tableEnd = kFileHeaderSize + layout.tableEnd;
    const std::uint32_t offBits = file.u32(10);
    const std::size_t bitsStart = offBits ? offBits : tableEnd;
    if (bitsStart < kFileHeaderSize + file.u32(kFileHeaderSize)) {
        throw BadContent{};
    }
    if (bitsStart > file.size()) {
        throw CutOff{};
    }
    if (layout.pixelBytes >= 0 &&
        static_cast<std::uint64_t>(layout.pixelBytes) > file.size() - bitsStart) {
        throw CutOff{};
    }
}

QByteArray bitmapFile(Bytes info, Bytes bits, std::size_t bitsOffsetInInfo) {
    QByteArray file;
    const std::size_t total = kFileHeaderSize + info.size() + bits.size();
    file.reserve(static_cast<qsizetype>(total));
    const auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            file.append(static_cast<char>((v >> (8 * i)) & 0xFF));
        }
    };
    file.append("BM", 2);
    put32(static_cast<std::uint32_t>(total));
    put32(0);
    put32(static_cast<std::uint32_t>(kFileHeaderSize + bitsOffsetInInfo));
    file.append(reinterpret_cast<const char*>(info.data()), static_cast<qsizetype>(info.size()));
    file.append(reinterpret_cast<const char*>(bits.data()), static_cast<qsizetype>(bits.size()));
    return file;
}

std::optional<QImage> decodeBuiltBitmap(const QByteArray& file) {
    try {
        checkBitmapFile(Bytes(file));
    } catch (const BadContent&) {
        return std::nullopt;
    } catch (const CutOff&) {
        return std::nullopt;
    }
    return readWithQt(file, "bmp");
}

} // namespace

QImage decodeBitmapFile(const QByteArray& data) {
    if (data.isEmpty()) {
        return QImage();
    }
    checkBitmapFile(Bytes(data));
    std::optional<QImage> image = readWithQt(data, "bmp");
    if (!image) {
        throw BadContent{};
    }
    return *image;
}

std::optional<QImage> decodeDib(Bytes info, Bytes bits) {
    if (info.size() > static_cast<std::size_t>(picture_limits::kMaxFileBytes) ||
        bits.size() > static_cast<std::size_t>(picture_limits::kMaxFileBytes)) {
        return std::nullopt;
    }
    return decodeBuiltBitmap(bitmapFile(info, bits, info.size()));
}

std::optional<QImage> decodePackedDib(Bytes dib) {
    if (dib.size() > static_cast<std::size_t>(picture_limits::kMaxFileBytes)) {
        return std::nullopt;
    }
    DibLayout layout;
    try {
        layout = inspectDibHeader(dib);
    } catch (const BadContent&) {
        return std::nullopt;
    } catch (const CutOff&) {
        return std::nullopt;
    }
    return decodeBuiltBitmap(bitmapFile(dib, Bytes(), layout.tableEnd));
}

QImage decodeIconFile(const QByteArray& data) {
    const Bytes file(data);
    if (!file.has(0, 6)) {
        throw CutOff{};
    }
    const std::uint16_t count = file.u16(4);
    if (file.u16(0) != 0 || file.u16(2) != 1 || count == 0) {
        throw BadContent{};
    }
    const std::size_t directoryEnd = 6 + 16 * static_cast<std::size_t>(count);
    if (!file.has(0, directoryEnd)) {
        throw CutOff{};
    }
    // The image an icon file shows at window size: the one nearest to 32 x 32, the deepest of
    // those.
    int best = -1;
    long bestScore = 0;
    for (int i = 0; i < count; ++i) {
        const std::size_t entry = 6 + 16 * static_cast<std::size_t>(i);
        const int width = file.u8(entry) ? file.u8(entry) : 256;
        const int height = file.u8(entry + 1) ? file.u8(entry + 1) : 256;
        const std::uint32_t bytes = file.u32(entry + 8);
        const std::uint32_t offset = file.u32(entry + 12);
        if (bytes < 4 || offset < directoryEnd) {
            throw BadContent{};
        }
        if (!file.has(offset, bytes)) {
            throw CutOff{};
        }
        // The image itself: a PNG, or a DIB of at most 256 x 512 (picture and mask).
        const Bytes image = file.sub(offset, bytes);
        const bool png = image.has(0, 8) && image.u32(0) == 0x474E5089u;
        if (!png) {
            if (image.u32(0) != 40 || !image.has(0, 40)) {
                throw BadContent{};
            }
            const std::int32_t w = image.i32(4);
            const std::int32_t h = image.i32(8);
            if (w <= 0 || w > 256 || h <= 0 || h > 512) {
                throw BadContent{};
            }
        } else {
            // The PNG's IHDR: width and height, big-endian, from 1 to 4096.
            const auto be32 = [&](std::size_t at) {
                return (static_cast<std::uint32_t>(image.u8(at)) << 24) |
                       (static_cast<std::uint32_t>(image.u8(at + 1)) << 16) |
                       (static_cast<std::uint32_t>(image.u8(at + 2)) << 8) | image.u8(at + 3);
            };
            const std::uint32_t w = be32(16);
            const std::uint32_t h = be32(20);
            if (w == 0 || h == 0 || w > 4096 || h > 4096) {
                throw BadContent{};
            }
        }
        const int depth = file.u16(entry + 6);
        const long score = std::labs(width - 32) * 1000 + std::labs(height - 32) * 1000 - depth;
        if (best < 0 || score < bestScore) {
            best = i;
            bestScore = score;
        }
    }
    std::optional<QImage> image = readWithQt(data, "ico", best);
    if (!image) {
        throw BadContent{};
    }
    return *image;
}

} // namespace picture_detail
