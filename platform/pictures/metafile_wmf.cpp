// SPDX-License-Identifier: GPL-3.0-or-later
// Windows metafiles (WMF), with the placeable (Aldus) header or without it: the header gives
// the picture's size, then each record is framed, checked and played onto the canvas. Records
// of kinds that are not drawn are skipped, but those that make objects keep their place in the
// object table, so later selections find the right objects.
#include "platform/pictures/metafile_wmf_player.h"
#include "platform/pictures/picture_loader.h"

#include <uwmf.h>

#include <cstdlib>
#include <cstring>

namespace picture_detail {

using namespace wmf;

QImage playWindowsMetafile(Bytes file) {
    std::size_t headerAt = 0;
    QRect box;
    int inch = 0;
    const bool placeable = file.has(0, 4) && file.u32(0) == kPlaceableKey;
    if (placeable) {
        if (!file.has(0, kPlaceableSize)) {
            throw CutOff{};
        }
        std::uint16_t checksum = 0;
        for (std::size_t i = 0; i < 10; ++i) {
            checksum ^= file.u16(2 * i);
        }
        if (checksum != file.u16(20)) {
            throw BadContent{};
        }
        box = QRect(QPoint(file.i16(6), file.i16(8)), QPoint(file.i16(10), file.i16(12)));
        inch = file.u16(14) ? file.u16(14) : 96;
        headerAt = kPlaceableSize;
    }
    if (!file.has(headerAt, kHeaderSize)) {
        if (placeable) {
            throw CutOff{};
        }
        throw BadContent{};
    }
    const Bytes header = file.sub(headerAt, kHeaderSize);
    const std::uint16_t type = header.u16(0);
    const std::uint16_t version = header.u16(4);
    if ((type != 1 && type != 2) || header.u16(2) != 9 ||
        (version != 0x0100 && version != 0x0300)) {
        throw BadContent{};
    }
    const std::uint64_t total = 2 * std::uint64_t{header.u32(6)};
    if (total > file.size() - headerAt) {
        throw CutOff{};
    }
    if (total < kHeaderSize + kRecordHead) {
        throw BadContent{};
    }
    const Bytes records = file.sub(headerAt + kHeaderSize, total - kHeaderSize);

    // The picture's size at the screen's 96 pixels per inch.
    std::int64_t width = 0;
    std::int64_t height = 0;
    QRectF window;
    if (placeable) {
        const std::int64_t boxWidth = std::int64_t{file.i16(10)} - file.i16(6);
        const std::int64_t boxHeight = std::int64_t{file.i16(12)} - file.i16(8);
        if (boxWidth < 0 || boxHeight < 0) {
            throw BadContent{};
        }
        width = (boxWidth * 96 + inch / 2) / inch;
        height = (boxHeight * 96 + inch / 2) / inch;
        window = QRectF(file.i16(6), file.i16(8), static_cast<double>(boxWidth),
                        static_cast<double>(boxHeight));
    } else {
        const std::optional<QSize> extent = firstWindowExtent(records);
        if (!extent) {
            throw BadContent{};
        }
        width = extent->width();
        height = extent->height();
        window = QRectF(0, 0, width, height);
    }
    if (width > picture_limits::kMaxMetafileSide || height > picture_limits::kMaxMetafileSide) {
        throw BadContent{};
    }
    const bool empty = width == 0 || height == 0;
    MetaCanvas canvas(empty ? 1 : static_cast<int>(width), empty ? 1 : static_cast<int>(height));
    DcState& dc = canvas.dc();
    dc.mapMode = gdi::kMmAnisotropic;
    dc.windowOrg = window.topLeft();
    dc.windowExt = window.size();
    dc.viewportExt = QSizeF(static_cast<double>(width), static_cast<double>(height));
    WmfPlayer player(canvas, header.u16(10));

    const char* const limit = reinterpret_cast<const char*>(records.data()) + records.size();
    std::size_t offset = 0;
    std::int64_t count = 0;
    while (offset < records.size()) {
        if (!records.has(offset, kRecordHead)) {
            throw BadContent{};
        }
        const std::uint64_t size = 2 * std::uint64_t{records.u32(offset)};
        if (size < kRecordHead || size > records.size() - offset) {
            throw BadContent{};
        }
        const Bytes rec = records.sub(offset, size);
        // libUEMF's own framing check agrees with ours.
        if (U_WMRRECSAFE_get(reinterpret_cast<const char*>(rec.data()), limit) != size) {
            throw BadContent{};
        }
        const std::uint16_t function = rec.u16(4);
        if (function == kEof) {
            break;
        }
        if (!empty && ++count <= picture_limits::kMaxMetafileRecords && canvas.hasBudget()) {
            player.record(function, rec);
        }
        offset += size;
    }
    return empty ? QImage() : canvas.takeImage();
}

} // namespace picture_detail
