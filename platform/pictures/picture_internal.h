// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pieces of the picture loader shared by its files; not for use elsewhere.

#include <QByteArray>
#include <QImage>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace picture_detail {

// Raised inside a decoder for content that does not hold together; the decoder's caller turns it
// into the text of its kind ("Bitmap image is not valid", "Metafile is not valid", ...).
struct BadContent {};
// Raised inside a decoder for a file shorter than its own header says ("Stream read error").
struct CutOff {};

// A bounds-checked little-endian view of bytes. Every read outside the view raises BadContent,
// so a decoder can never read past the end of what it was given.
class Bytes {
public:
    Bytes() = default;
    Bytes(const unsigned char* data, std::size_t size) : p_(data), n_(size) {}
    explicit Bytes(const QByteArray& data)
        : p_(reinterpret_cast<const unsigned char*>(data.constData())),
          n_(static_cast<std::size_t>(data.size())) {}

    std::size_t size() const { return n_; }
    const unsigned char* data() const { return p_; }
    // True when [offset, offset + length) lies inside the view (no overflow).
    bool has(std::size_t offset, std::size_t length) const {
        return offset <= n_ && length <= n_ - offset;
    }
    // The part [offset, offset + length); BadContent when it is not inside.
    Bytes sub(std::size_t offset, std::size_t length) const {
        need(offset, length);
        return Bytes(p_ + offset, length);
    }
    Bytes from(std::size_t offset) const {
        need(offset, 0);
        return Bytes(p_ + offset, n_ - offset);
    }
    std::uint8_t u8(std::size_t offset) const {
        need(offset, 1);
        return p_[offset];
    }
    std::uint16_t u16(std::size_t offset) const {
        need(offset, 2);
        return static_cast<std::uint16_t>(p_[offset] | (p_[offset + 1] << 8));
    }
    std::int16_t i16(std::size_t offset) const { return static_cast<std::int16_t>(u16(offset)); }
    std::uint32_t u32(std::size_t offset) const {
        need(offset, 4);
        return static_cast<std::uint32_t>(p_[offset]) |
               (static_cast<std::uint32_t>(p_[offset + 1]) << 8) |
               (static_cast<std::uint32_t>(p_[offset + 2]) << 16) |
               (static_cast<std::uint32_t>(p_[offset + 3]) << 24);
    }
    std::int32_t i32(std::size_t offset) const { return static_cast<std::int32_t>(u32(offset)); }
    float f32(std::size_t offset) const;

private:
    void need(std::size_t offset, std::size_t length) const {
        if (!has(offset, length)) {
            throw BadContent{};
        }
    }
    const unsigned char* p_ = nullptr;
    std::size_t n_ = 0;
};

// A whole .bmp file. Empty data gives a null image; BadContent or CutOff otherwise.
QImage decodeBitmapFile(const QByteArray& data);
// A whole .ico file; BadContent or CutOff.
QImage decodeIconFile(const QByteArray& data);
// A whole .wmf or .emf file (the content says which); BadContent or CutOff.
QImage decodeMetafile(const QByteArray& data);

// The two metafile players (metafile_emf.cpp, metafile_wmf.cpp).
QImage playEnhancedMetafile(Bytes file);
QImage playWindowsMetafile(Bytes file);

// A device-independent bitmap embedded in a metafile: its info header with colour table, and its
// pixel bits. Nothing when the bitmap cannot be decoded or is beyond the limits.
std::optional<QImage> decodeDib(Bytes info, Bytes bits);
// A packed DIB (info header, colour table and bits in one run of bytes), as WMF records hold it.
std::optional<QImage> decodePackedDib(Bytes dib);

} // namespace picture_detail
