// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/settings/ini_text.h"

#include <array>

namespace ini_text {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

QByteArrayView trimmed(QByteArrayView text) {
    while (!text.isEmpty() && (isBlank(text.front()) || text.front() == '\r')) {
        text = text.sliced(1);
    }
    while (!text.isEmpty() && (isBlank(text.back()) || text.back() == '\r')) {
        text.chop(1);
    }
    return text;
}

// The end of the line starting at begin, its line end included.
qsizetype lineEndFrom(const QByteArray& text, qsizetype begin, qsizetype limit) {
    const qsizetype newline = text.indexOf('\n', begin);
    return newline < 0 || newline >= limit ? limit : newline + 1;
}

// The line without its line end ("\n" or "\r\n").
QByteArrayView lineText(const QByteArray& text, qsizetype begin, qsizetype end) {
    QByteArrayView line(text.constData() + begin, end - begin);
    if (line.endsWith('\n')) {
        line.chop(1);
    }
    if (line.endsWith('\r')) {
        line.chop(1);
    }
    return line;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

bool isTypedValue(const QString& text) {
    static const std::array<QLatin1StringView, 7> kTyped = {
        QLatin1StringView("@ByteArray("), QLatin1StringView("@Variant("),
        QLatin1StringView("@DateTime("),  QLatin1StringView("@Rect("),
        QLatin1StringView("@Size("),      QLatin1StringView("@Point("),
        QLatin1StringView("@Invalid(")};
    if (!text.endsWith(QLatin1Char(')'))) {
        return false;
    }
    for (QLatin1StringView prefix : kTyped) {
        if (text.startsWith(prefix)) {
            return true;
        }
    }
    return false;
}

} // namespace

std::vector<Section> indexSections(const QByteArray& text) {
    std::vector<Section> sections{Section{QByteArray(), 0, text.size()}};
    qsizetype begin = 0;
    while (begin < text.size()) {
        const qsizetype end = lineEndFrom(text, begin, text.size());
        const QByteArrayView line = trimmed(lineText(text, begin, end));
        if (line.startsWith('[')) {
            const qsizetype close = line.lastIndexOf(']');
            if (close > 0) {
                sections.back().end = begin;
                sections.push_back(
                    Section{line.sliced(1, close - 1).toByteArray(), end, text.size()});
            }
        }
        begin = end;
    }
    return sections;
}

std::vector<Entry> findEntries(const QByteArray& text, const std::vector<Section>& sections,
                               const QByteArray& name, const QByteArray& key) {
    std::vector<Entry> entries;
    for (const Section& section : sections) {
        if (section.name != name) {
            continue;
        }
        qsizetype begin = section.bodyBegin;
        while (begin < section.end) {
            const qsizetype end = lineEndFrom(text, begin, section.end);
            const QByteArrayView line = lineText(text, begin, end);
            const qsizetype equals = line.indexOf('=');
            const QByteArrayView lead = trimmed(line);
            if (equals > 0 && !lead.startsWith(';') && !lead.startsWith('#') &&
                trimmed(line.first(equals)) == key) {
                entries.push_back(Entry{begin, end, begin + equals + 1, begin + line.size()});
            }
            begin = end;
        }
    }
    return entries;
}

Value decodeValue(QByteArrayView raw) {
    QString text;
    qsizetype i = 0;
    while (i < raw.size()) {
        const char c = raw[i];
        if (c == '"') {
            ++i; // quotes only keep blanks and separators; they are not part of the value
            continue;
        }
        if (c != '\\' || i + 1 == raw.size()) {
            qsizetype run = i + 1;
            while (run < raw.size() && raw[run] != '"' && raw[run] != '\\') {
                ++run;
            }
            text += QString::fromUtf8(raw.sliced(i, run - i));
            i = run;
            continue;
        }
        const char e = raw[i + 1];
        i += 2;
        switch (e) {
        case 'a':
            text += QChar(u'\a');
            break;
        case 'b':
            text += QChar(u'\b');
            break;
        case 'f':
            text += QChar(u'\f');
            break;
        case 'n':
            text += QChar(u'\n');
            break;
        case 'r':
            text += QChar(u'\r');
            break;
        case 't':
            text += QChar(u'\t');
            break;
        case 'v':
            text += QChar(u'\v');
            break;
        case 'x': {
            unsigned code = 0;
            while (i < raw.size() && hexValue(raw[i]) >= 0) {
                code = (code << 4 | static_cast<unsigned>(hexValue(raw[i]))) & 0xFFFF;
                ++i;
            }
            text += QChar(static_cast<char16_t>(code));
            break;
        }
        default:
            if (e >= '0' && e <= '7') {
                unsigned code = static_cast<unsigned>(e - '0');
                while (i < raw.size() && raw[i] >= '0' && raw[i] <= '7') {
                    code = (code << 3 | static_cast<unsigned>(raw[i] - '0')) & 0xFFFF;
                    ++i;
                }
                text += QChar(static_cast<char16_t>(code));
            } else {
                text += QLatin1Char(e); // \" \' \\ \? and any other character stand for themselves
            }
            break;
        }
    }
    if (text.startsWith(QLatin1StringView("@@"))) {
        return Value{true, text.mid(1)};
    }
    if (text.startsWith(QLatin1StringView("@String(")) && text.endsWith(QLatin1Char(')'))) {
        return Value{true, text.mid(8, text.size() - 9)};
    }
    if (isTypedValue(text)) {
        return Value{false, QString()};
    }
    return Value{true, text};
}

QByteArray encodeValue(const QString& value) {
    const QString text = value.startsWith(QLatin1Char('@')) ? QLatin1Char('@') + value : value;
    QByteArray out;
    QString plain;
    bool needsQuotes = false;
    bool escapeNextHexDigit = false;
    const auto flush = [&] {
        out += plain.toUtf8();
        plain.clear();
    };
    const auto escapeHex = [&](char16_t c) {
        flush();
        out += "\\x" + QByteArray::number(c, 16);
        escapeNextHexDigit = true;
    };
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c == ';' || c == ',' || c == '=') {
            needsQuotes = true;
        }
        if (escapeNextHexDigit && c < 0x80 && hexValue(static_cast<char>(c)) >= 0) {
            escapeHex(c); // a digit right after a numeric escape would join it
            continue;
        }
        escapeNextHexDigit = false;
        static const char* const kLetters = "abtnvfr";
        switch (c) {
        case u'\0':
            flush();
            out += "\\0";
            escapeNextHexDigit = true;
            break;
        case u'\a':
        case u'\b':
        case u'\t':
        case u'\n':
        case u'\v':
        case u'\f':
        case u'\r':
            flush();
            out += '\\';
            out += kLetters[c - u'\a'];
            break;
        case u'"':
        case u'\\':
            flush();
            out += '\\';
            out += static_cast<char>(c);
            break;
        default:
            if (c <= 0x1F) {
                escapeHex(c);
            } else {
                plain += ch;
            }
            break;
        }
    }
    flush();
    if (needsQuotes || text.startsWith(QLatin1Char(' ')) || text.endsWith(QLatin1Char(' '))) {
        out = '"' + out + '"';
    }
    return out;
}

std::optional<Edited> withValue(const QByteArray& text, const std::vector<Section>& sections,
                                const QByteArray& name, const QByteArray& key,
                                const std::optional<QString>& value) {
    if (sections.empty()) {
        // Every text has its nameless first section; a list without it was never read.
        return withValue(text, indexSections(text), name, key, value);
    }
    const std::vector<Entry> entries = findEntries(text, sections, name, key);
    if (entries.empty() && !value) {
        return std::nullopt;
    }
    const QByteArray line = value ? key + '=' + encodeValue(*value) + '\n' : QByteArray();
    Edited edited;
    QByteArray& result = edited.text;
    result.reserve(text.size() + line.size() + name.size() + 4);
    edited.sections = sections;
    // Moves the sections behind the bytes that changed at `at` (and, with `home`, the end of
    // the section that grew there).
    const auto shift = [&](qsizetype at, qsizetype delta, const Section* home) {
        for (std::size_t n = 0; n < sections.size(); ++n) {
            Section& moved = edited.sections[n];
            if (sections[n].bodyBegin > at) {
                moved.bodyBegin += delta;
            }
            if (sections[n].end > at || &sections[n] == home) {
                moved.end += delta;
            }
        }
    };
    if (!entries.empty()) {
        // The first line that sets the key takes the new value; later ones go.
        qsizetype from = 0;
        for (std::size_t n = 0; n < entries.size(); ++n) {
            result.append(text.constData() + from, entries[n].lineBegin - from);
            if (n == 0) {
                result += line;
            }
            from = entries[n].lineEnd;
        }
        result.append(text.constData() + from, text.size() - from);
        if (result == text) {
            return std::nullopt;
        }
        if (entries.size() == 1) {
            shift(entries[0].lineBegin, result.size() - text.size(), nullptr);
        } else {
            edited.sections = indexSections(result);
        }
        return edited;
    }
    // A new key goes after the last line that is not blank in the (last) section of that name.
    const Section* home = nullptr;
    for (const Section& section : sections) {
        if (section.name == name && (!name.isEmpty() || section.bodyBegin == 0)) {
            home = &section;
        }
    }
    if (home == nullptr) {
        result = text;
        if (!result.isEmpty() && !result.endsWith('\n')) {
            result += '\n';
        }
        if (!result.isEmpty()) {
            result += '\n';
        }
        edited.sections.back().end = result.size();
        result += '[' + name + "]\n";
        edited.sections.push_back(Section{name, result.size(), result.size() + line.size()});
        result += line;
        return edited;
    }
    qsizetype at = home->end;
    while (at > home->bodyBegin &&
           (isBlank(text[at - 1]) || text[at - 1] == '\n' || text[at - 1] == '\r')) {
        --at;
    }
    // Past the line end of the last line with text.
    at = at == home->bodyBegin ? at : lineEndFrom(text, at, home->end);
    result.append(text.constData(), at);
    const bool lineEnded = result.isEmpty() || result.endsWith('\n');
    if (!lineEnded) {
        result += '\n';
    }
    result += line;
    result.append(text.constData() + at, text.size() - at);
    if (lineEnded) {
        shift(at, result.size() - text.size(), home);
    } else {
        // A text ending without a line end (rare): its last line moved a byte.
        edited.sections = indexSections(result);
    }
    return edited;
}

} // namespace ini_text
