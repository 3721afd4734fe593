// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Hand-built metafiles for the picture loader's tests: little-endian byte writers for EMF and
// WMF records, so each test says exactly which bytes it feeds the loader.

#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstdint>
#include <initializer_list>

namespace metafile_bytes {

inline void put16(QByteArray& out, std::uint32_t v) {
    out.append(static_cast<char>(v & 0xFF));
    out.append(static_cast<char>((v >> 8) & 0xFF));
}
inline void put32(QByteArray& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}
inline void set32(QByteArray& out, int at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    }
}

// A packed DIB: BITMAPINFOHEADER (40 bytes), 24 bits, bottom-up, then the rows. pixels are
// 0xRRGGBB values, top row first.
inline QByteArray dib24(int width, int height, std::initializer_list<std::uint32_t> pixels) {
    QByteArray out;
    put32(out, 40);
    put32(out, static_cast<std::uint32_t>(width));
    put32(out, static_cast<std::uint32_t>(height));
    put16(out, 1);
    put16(out, 24);
    for (int i = 0; i < 6; ++i) {
        put32(out, 0);
    }
    const std::uint32_t* p = pixels.begin();
    const int stride = ((width * 24 + 31) / 32) * 4;
    for (int row = height - 1; row >= 0; --row) {
        QByteArray line;
        for (int x = 0; x < width; ++x) {
            const std::uint32_t rgb = p[row * width + x];
            line.append(static_cast<char>(rgb & 0xFF));
            line.append(static_cast<char>((rgb >> 8) & 0xFF));
            line.append(static_cast<char>((rgb >> 16) & 0xFF));
        }
        line.append(QByteArray(stride - line.size(), '\0'));
        out.append(line);
    }
    return out;
}

// An enhanced metafile whose logical units are the picture's pixels: a reference device of 96
// pixels per inch, a frame of width x height pixels at the top-left corner.
class Emf {
public:
    Emf(int width, int height, std::uint16_t handles = 8) {
        put32(data_, 1);   // EMR_HEADER
        put32(data_, 108); // nSize
        for (std::uint32_t v : {0u, 0u, std::uint32_t(width - 1), std::uint32_t(height - 1)}) {
            put32(data_, v); // rclBounds
        }
        // rclFrame in 0.01 mm: 2540 per 96 pixels
        for (std::uint32_t v :
             {0u, 0u, std::uint32_t(width * 2540 / 96), std::uint32_t(height * 2540 / 96)}) {
            put32(data_, v);
        }
        put32(data_, 0x464D4520); // " EMF"
        put32(data_, 0x10000);    // nVersion
        put32(data_, 0);          // nBytes, patched
        put32(data_, 0);          // nRecords, patched
        put16(data_, handles);
        put16(data_, 0);
        put32(data_, 0); // nDescription
        put32(data_, 0); // offDescription
        put32(data_, 0); // nPalEntries
        put32(data_, 960);
        put32(data_, 960); // szlDevice
        put32(data_, 254);
        put32(data_, 254); // szlMillimeters
        put32(data_, 0);
        put32(data_, 0);
        put32(data_, 0); // pixel format, OpenGL
        put32(data_, 254000);
        put32(data_, 254000); // szlMicrometers
        records_ = 1;
    }
    // A record of 32-bit values.
    Emf& rec(std::uint32_t type, std::initializer_list<std::uint32_t> values) {
        QByteArray payload;
        for (std::uint32_t v : values) {
            put32(payload, v);
        }
        return raw(type, payload);
    }
    // A record with any payload (padded to four bytes).
    Emf& raw(std::uint32_t type, QByteArray payload) {
        while (payload.size() % 4) {
            payload.append('\0');
        }
        put32(data_, type);
        put32(data_, static_cast<std::uint32_t>(8 + payload.size()));
        data_.append(payload);
        ++records_;
        return *this;
    }
    // EXTTEXTOUTW at (x, y) with an empty rectangle and a Dx array.
    Emf& text(int x, int y, const QString& text) {
        QByteArray p;
        for (int i = 0; i < 4; ++i) {
            put32(p, 0); // rclBounds
        }
        put32(p, 1); // iGraphicsMode
        put32(p, 0x3F800000);
        put32(p, 0x3F800000); // exScale, eyScale 1.0
        put32(p, static_cast<std::uint32_t>(x));
        put32(p, static_cast<std::uint32_t>(y));
        put32(p, static_cast<std::uint32_t>(text.size()));
        const int offString = 76 + 4 * static_cast<int>(text.size());
        put32(p, static_cast<std::uint32_t>(offString));
        put32(p, 0); // fOptions
        for (int i = 0; i < 4; ++i) {
            put32(p, 0); // rcl
        }
        put32(p, 76); // offDx
        for (qsizetype i = 0; i < text.size(); ++i) {
            put32(p, 8);
        }
        for (QChar c : text) {
            put16(p, c.unicode());
        }
        return raw(84, p);
    }
    // STRETCHDIBITS of a packed 24-bit DIB into the destination rectangle.
    Emf& stretchDib(int x, int y, int w, int h, const QByteArray& dib, int srcW, int srcH) {
        QByteArray p;
        for (int i = 0; i < 4; ++i) {
            put32(p, 0); // rclBounds
        }
        for (int v : {x, y, 0, 0, srcW, srcH}) {
            put32(p, static_cast<std::uint32_t>(v));
        }
        put32(p, 80);      // offBmiSrc
        put32(p, 40);      // cbBmiSrc
        put32(p, 80 + 40); // offBitsSrc
        put32(p, static_cast<std::uint32_t>(dib.size() - 40));
        put32(p, 0);          // DIB_RGB_COLORS
        put32(p, 0x00CC0020); // SRCCOPY
        put32(p, static_cast<std::uint32_t>(w));
        put32(p, static_cast<std::uint32_t>(h));
        p.append(dib);
        return raw(81, p);
    }
    QByteArray bytes() {
        QByteArray out = data_;
        QByteArray eof;
        put32(eof, 14);
        put32(eof, 20);
        put32(eof, 0);
        put32(eof, 16);
        put32(eof, 20);
        out.append(eof);
        set32(out, 48, static_cast<std::uint32_t>(out.size()));
        set32(out, 52, static_cast<std::uint32_t>(records_ + 1));
        return out;
    }

private:
    QByteArray data_;
    int records_ = 0;
};

// A Windows metafile with the placeable header: bounding box 0,0 to width,height in logical
// units at 96 per inch, so logical units are the picture's pixels.
class Wmf {
public:
    Wmf(int width, int height, std::uint16_t objects = 8, bool placeable = true)
        : placeable_(placeable), objects_(objects) {
        if (placeable) {
            QByteArray p;
            put32(p, 0x9AC6CDD7);
            put16(p, 0);
            for (int v : {0, 0, width, height}) {
                put16(p, static_cast<std::uint32_t>(v));
            }
            put16(p, 96);
            put32(p, 0);
            std::uint16_t sum = 0;
            for (int i = 0; i < 20; i += 2) {
                sum ^= static_cast<std::uint16_t>(static_cast<unsigned char>(p[i]) |
                                                  (static_cast<unsigned char>(p[i + 1]) << 8));
            }
            put16(p, sum);
            head_ = p;
        }
    }
    // A record of 16-bit values, in the order the record holds them.
    Wmf& rec(std::uint16_t function, std::initializer_list<int> words) {
        QByteArray payload;
        for (int w : words) {
            put16(payload, static_cast<std::uint32_t>(w));
        }
        return raw(function, payload);
    }
    Wmf& raw(std::uint16_t function, QByteArray payload) {
        if (payload.size() % 2) {
            payload.append('\0');
        }
        put32(records_, static_cast<std::uint32_t>(3 + payload.size() / 2));
        put16(records_, function);
        records_.append(payload);
        return *this;
    }
    Wmf& textOut(int x, int y, const QByteArray& text) {
        QByteArray p;
        put16(p, static_cast<std::uint32_t>(text.size()));
        p.append(text);
        if (p.size() % 2) {
            p.append('\0');
        }
        put16(p, static_cast<std::uint32_t>(y));
        put16(p, static_cast<std::uint32_t>(x));
        return raw(0x0521, p);
    }
    // STRETCHDIB of a packed DIB into the destination rectangle.
    Wmf& stretchDib(int x, int y, int w, int h, const QByteArray& dib, int srcW, int srcH) {
        QByteArray p;
        put32(p, 0x00CC0020);
        put16(p, 0); // DIB_RGB_COLORS
        for (int v : {srcH, srcW, 0, 0, h, w, y, x}) {
            put16(p, static_cast<std::uint32_t>(v));
        }
        p.append(dib);
        return raw(0x0F43, p);
    }
    QByteArray bytes() const {
        QByteArray records = records_;
        put32(records, 3);
        put16(records, 0); // EOF
        QByteArray header;
        put16(header, 1);
        put16(header, 9);
        put16(header, 0x0300);
        put32(header, static_cast<std::uint32_t>((18 + records.size()) / 2));
        put16(header, objects_);
        put32(header, 0);
        put16(header, 0);
        return head_ + header + records;
    }

private:
    bool placeable_;
    std::uint16_t objects_;
    QByteArray head_;
    QByteArray records_;
};

} // namespace metafile_bytes
