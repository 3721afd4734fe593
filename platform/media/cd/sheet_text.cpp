// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/cd/sheet_text.h"

#include <array>
#include <cstdint>

namespace cd {
namespace {

// Windows-1252 from 0x80 to 0x9F; the five bytes it leaves undefined (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) stand for the C1 controls of the same number, as in Latin-1, so that every byte has
// its character and the text encodes back to the bytes it came from.
constexpr std::array<char32_t, 32> kHigh1252 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t char1252(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? kHigh1252[byte - 0x80] : char32_t{byte};
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The length of the UTF-8 sequence at text[i], or 0 when none starts there (a stray
// continuation byte, an overlong form, a surrogate, a code point past U+10FFFF, a cut end).
std::size_t utf8SequenceAt(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (i + length > text.size() || byte(i + 1) < low || byte(i + 1) > high) {
        return 0;
    }
    for (std::size_t k = 2; k < length; ++k) {
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) {
            return 0;
        }
    }
    return length;
}

bool isUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = utf8SequenceAt(text, i);
        if (length == 0) {
            return false;
        }
        i += length;
    }
    return true;
}

std::string fromUtf16(std::string_view bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size());
    const auto unit = [&](std::size_t i) {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<char32_t>(bigEndian ? (a << 8 | b) : (b << 8 | a));
    };
    std::size_t i = 0;
    for (; i + 1 < bytes.size(); i += 2) {
        const char32_t c = unit(i);
        if (c >= 0xD800 && c < 0xDC00 && i + 3 < bytes.size()) {
            const char32_t next = unit(i + 2);
            if (next >= 0xDC00 && next < 0xE000) {
                appendUtf8(out, 0x10000 + ((c - 0xD800) << 10) + (next - 0xDC00));
                i += 2;
                continue;
            }
        }
        appendUtf8(out, c >= 0xD800 && c < 0xE000 ? char32_t{0xFFFD} : c);
    }
    if (i < bytes.size()) {
        appendUtf8(out, 0xFFFD);
    }
    return out;
}

std::string from1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (const char b : bytes) {
        appendUtf8(out, char1252(static_cast<unsigned char>(b)));
    }
    return out;
}

} // namespace

SheetText decodeSheetText(std::string_view bytes) {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        // Marked as UTF-8: taken as it is, as always (a stray byte shows as U+FFFD).
        return {std::string(bytes.substr(3)), SheetEncoding::Utf8};
    }
    if (bytes.substr(0, 2) == "\xFF\xFE") {
        return {fromUtf16(bytes.substr(2), false), SheetEncoding::Utf16};
    }
    if (bytes.substr(0, 2) == "\xFE\xFF") {
        return {fromUtf16(bytes.substr(2), true), SheetEncoding::Utf16};
    }
    if (isUtf8(bytes)) {
        return {std::string(bytes), SheetEncoding::Utf8};
    }
    return {from1252(bytes), SheetEncoding::Windows1252};
}

std::string writtenBytes(const std::string& utf8, SheetEncoding encoding) {
    if (encoding != SheetEncoding::Windows1252) {
        return utf8;
    }
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t length = utf8SequenceAt(utf8, i);
        if (length == 0) { // not from decoding: kept as it is
            out += utf8[i++];
            continue;
        }
        char32_t c = static_cast<unsigned char>(utf8[i]);
        if (length > 1) {
            c &= 0x3F >> (length - 1);
            for (std::size_t k = 1; k < length; ++k) {
                c = c << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
            }
        }
        int byte = -1;
        if (c < 0x80 || (c >= 0xA0 && c < 0x100)) {
            byte = static_cast<int>(c);
        }
        for (std::size_t k = 0; k < kHigh1252.size() && byte < 0; ++k) {
            if (kHigh1252[k] == c) {
                byte = static_cast<int>(0x80 + k);
            }
        }
        if (byte >= 0) {
            out += static_cast<char>(byte);
        } else {
            out.append(utf8, i, length);
        }
        i += length;
    }
    return out;
}

} // namespace cd
