// SPDX-License-Identifier: GPL-3.0-or-later
// Enhanced metafiles (EMF): the header gives the picture's frame, then each record is framed,
// checked (our own bounds-checked reads first, then libUEMF's record check) and played onto the
// canvas. Records of kinds that are not drawn are skipped.
#include "platform/pictures/metafile_emf_player.h"
#include "platform/pictures/picture_loader.h"

#include <uemf.h>
#include <uemf_safe.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace picture_detail {

using namespace emf;

namespace emf {

void EmfPlayer::play(std::size_t end) {
    const Bytes records = file_.sub(0, end);
    std::size_t offset = 0;
    std::int64_t count = 0;
    while (offset < end) {
        if (!records.has(offset, 8)) {
            throw BadContent{};
        }
        const std::uint32_t type = records.u32(offset);
        const std::uint32_t size = records.u32(offset + 4);
        if (size < 8 || size % 4 != 0 || size > end - offset) {
            throw BadContent{};
        }
        if (type == U_EMR_EOF) {
            return;
        }
        if (++count <= picture_limits::kMaxMetafileRecords && canvas_.hasBudget()) {
            record(type, records.sub(offset, size));
        }
        offset += size;
    }
}

} // namespace emf

QImage playEnhancedMetafile(Bytes file) {
    if (!file.has(0, kMinHeaderSize) || file.u32(0) != U_EMR_HEADER || file.u32(40) != kSignature) {
        throw BadContent{};
    }
    const std::uint32_t headerSize = file.u32(4);
    const std::uint32_t bytes = file.u32(48);
    if (bytes > file.size()) {
        throw CutOff{};
    }
    if (headerSize < kMinHeaderSize || headerSize % 4 != 0 || headerSize > bytes) {
        throw BadContent{};
    }
    // libUEMF reads records through its structs: give it 4-byte aligned records.
    std::vector<std::uint32_t> aligned((bytes + 3) / 4);
    std::memcpy(aligned.data(), file.data(), bytes);
    const Bytes data(reinterpret_cast<const unsigned char*>(aligned.data()), bytes);
    if (!U_emf_record_safe(reinterpret_cast<const char*>(data.data()))) {
        throw BadContent{};
    }

    const std::int64_t frameLeft = data.i32(24);
    const std::int64_t frameTop = data.i32(28);
    const std::int64_t frameWidth = data.i32(32) - frameLeft; // 0.01 mm
    const std::int64_t frameHeight = data.i32(36) - frameTop;
    const std::int64_t deviceX = data.i32(72);
    const std::int64_t deviceY = data.i32(76);
    const std::int64_t mmX = data.i32(80);
    const std::int64_t mmY = data.i32(84);
    if (frameWidth < 0 || frameHeight < 0 || deviceX <= 0 || deviceY <= 0 || mmX <= 0 || mmY <= 0) {
        throw BadContent{};
    }
    // The picture's size at the screen's 96 pixels per inch, as metafile pictures are measured.
    const std::int64_t width = (frameWidth * 96 + 1270) / 2540;
    const std::int64_t height = (frameHeight * 96 + 1270) / 2540;
    if (width > picture_limits::kMaxMetafileSide || height > picture_limits::kMaxMetafileSide) {
        throw BadContent{};
    }
    const std::uint32_t handles = data.u16(56);
    if (width == 0 || height == 0) {
        // Nothing to draw on; the records must still hold together.
        MetaCanvas none(1, 1);
        EmfPlayer(data, none, handles).play(bytes);
        return QImage();
    }
    MetaCanvas canvas(static_cast<int>(width), static_cast<int>(height));
    // Reference-device pixels to 0.01 mm, less the frame's corner, to the picture.
    QTransform toImage;
    toImage.scale(static_cast<double>(width) / static_cast<double>(frameWidth),
                  static_cast<double>(height) / static_cast<double>(frameHeight));
    toImage.translate(-static_cast<double>(frameLeft), -static_cast<double>(frameTop));
    toImage.scale(100.0 * static_cast<double>(mmX) / static_cast<double>(deviceX),
                  100.0 * static_cast<double>(mmY) / static_cast<double>(deviceY));
    canvas.setDeviceToImage(toImage, static_cast<double>(deviceX) / static_cast<double>(mmX),
                            static_cast<double>(deviceY) / static_cast<double>(mmY));
    EmfPlayer(data, canvas, handles).play(bytes);
    return canvas.takeImage();
}

} // namespace picture_detail
