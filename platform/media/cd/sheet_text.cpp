// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/cd/sheet_text.h"

#include <iconv.h>
#include <uchardet/uchardet.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <type_traits>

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

constexpr const char* kWindows1252 = "WINDOWS-1252";

// The text converted from one encoding to another by iconv; nothing when a byte sequence is
// not of the encoding or has no character in the other.
std::optional<std::string> converted(std::string_view text, const char* from, const char* to) {
    const iconv_t cd = ::iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        return std::nullopt;
    }
    std::string out(text.size() * 4 + 16, '\0');
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    char* at = out.data();
    std::size_t outLeft = out.size();
    std::size_t result = ::iconv(cd, &in, &inLeft, &at, &outLeft);
    if (result != static_cast<std::size_t>(-1)) {
        result = ::iconv(cd, nullptr, nullptr, &at, &outLeft); // the end of a shift state
    }
    ::iconv_close(cd);
    if (result == static_cast<std::size_t>(-1) || inLeft != 0) {
        return std::nullopt;
    }
    out.resize(out.size() - outLeft);
    return out;
}

// The code page uchardet recognises in the bytes, where it is of a script Windows-1252 cannot
// write; empty otherwise.
std::string otherScriptCodePage(std::string_view bytes) {
    static const std::set<std::string> kOtherScripts = {
        "SHIFT_JIS", "EUC-JP", "ISO-2022-JP", "EUC-KR",       "UHC",          "ISO-2022-KR",
        "BIG5",      "EUC-TW", "GB18030",     "HZ-GB-2312",   "ISO-2022-CN",  "WINDOWS-1251",
        "KOI8-R",    "IBM866", "ISO-8859-5",  "MAC-CYRILLIC", "WINDOWS-1253", "ISO-8859-7"};
    const std::unique_ptr<std::remove_pointer_t<uchardet_t>, decltype(&uchardet_delete)> detector(
        uchardet_new(), &uchardet_delete);
    if (!detector || uchardet_handle_data(detector.get(), bytes.data(), bytes.size()) != 0) {
        return {};
    }
    uchardet_data_end(detector.get());
    const char* found = uchardet_get_charset(detector.get());
    return found != nullptr && kOtherScripts.count(found) != 0 ? std::string(found) : std::string();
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
    if (const std::string codePage = otherScriptCodePage(bytes); !codePage.empty()) {
        if (std::optional<std::string> text = converted(bytes, codePage.c_str(), "UTF-8")) {
            return {std::move(*text), SheetEncoding::CodePage, codePage};
        }
    }
    return {from1252(bytes), SheetEncoding::CodePage, kWindows1252};
}

std::string writtenBytes(const std::string& utf8, const SheetText& sheet) {
    if (sheet.encoding != SheetEncoding::CodePage) {
        return utf8;
    }
    if (sheet.codePage != kWindows1252) {
        return converted(utf8, "UTF-8", sheet.codePage.c_str()).value_or(utf8);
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
