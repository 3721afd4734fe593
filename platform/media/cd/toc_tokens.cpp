// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/cd/toc_tokens.h"

#include "platform/media/cd/disc_source.h"
#include "platform/media/cd/image_messages.h"
#include "platform/media/device_texts.h"

#include <algorithm>
#include <cctype>

namespace cd {
namespace {

SourceError invalid(int line, const std::string& why) {
    return SourceError(notAValidToc(line, why));
}

bool isWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

} // namespace

std::string tocText(const std::string& bytes) {
    std::size_t i = 0;
    bool valid = true;
    while (valid && i < bytes.size()) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        const std::size_t length = c < 0x80         ? 1
                                   : (c >> 5) == 6  ? 2
                                   : (c >> 4) == 14 ? 3
                                   : (c >> 3) == 30 ? 4
                                                    : 0;
        valid = length > 0 && i + length <= bytes.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            valid = (static_cast<unsigned char>(bytes[i + k]) >> 6) == 2;
        }
        i += length;
    }
    std::string out;
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20) {
            continue; // no control characters in a title
        }
        if (u < 0x80 || valid) {
            out += c;
        } else {
            out += static_cast<char>(0xC0 | (u >> 6));
            out += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    return out;
}

std::vector<TocToken> tocTokens(std::string_view text) {
    std::vector<TocToken> out;
    int line = 1;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\n') {
            ++line;
            ++i;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            i = std::min(text.find('\n', i), text.size());
        } else if (c == '"') {
            std::string value;
            ++i;
            while (true) {
                if (i >= text.size() || text[i] == '\n') {
                    throw invalid(line, deviceText(QT_TRANSLATE_NOOP(
                                            "MediaDevice", "a string is not closed with '\"'")));
                }
                if (text[i] == '"') {
                    ++i;
                    break;
                }
                if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '"') {
                    value += '"';
                    i += 2;
                } else if (text[i] == '\\' && i + 3 < text.size() &&
                           std::all_of(text.begin() + i + 1, text.begin() + i + 4,
                                       [](char d) { return d >= '0' && d <= '7'; })) {
                    value += static_cast<char>(
                        ((text[i + 1] - '0') * 64 + (text[i + 2] - '0') * 8 + (text[i + 3] - '0')) &
                        0xFF);
                    i += 4;
                } else {
                    value += text[i++];
                }
            }
            out.push_back({TocToken::String, value, line});
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            const std::size_t start = i;
            while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
                ++i;
            }
            out.push_back({TocToken::Number, std::string(text.substr(start, i - start)), line});
        } else if (isWordChar(c)) {
            const std::size_t start = i;
            while (i < text.size() && isWordChar(text[i])) {
                ++i;
            }
            out.push_back({TocToken::Word, std::string(text.substr(start, i - start)), line});
        } else if (c == ':' || c == '{' || c == '}' || c == ',' || c == '#' || c == '-') {
            out.push_back({TocToken::Symbol, std::string(1, c), line});
            ++i;
        } else {
            const auto u = static_cast<unsigned char>(c);
            throw invalid(line,
                          u >= 0x20 && u < 0x7F
                              ? deviceText(QT_TRANSLATE_NOOP("MediaDevice", "'%1' is out of place"),
                                           std::string(1, c))
                              : deviceText(QT_TRANSLATE_NOOP(
                                    "MediaDevice", "the file holds a byte that is not text")));
        }
    }
    out.push_back({TocToken::End, "", line});
    return out;
}

} // namespace cd
