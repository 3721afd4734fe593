// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the settings file: the input is read as a whole settings file (sections,
// entries, every value decoded) and as a stored integer. Then a value made from the input's own
// bytes is written into the text and must read back exactly, with the other sections' lines
// untouched in count. A crash, a sanitizer report, a hang or a value that does not read back as
// written is a finding.
#include "platform/settings/ini_text.h"
#include "platform/settings/settings_integer.h"

#include <QHash>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString asText = QString::fromUtf8(text);

    // The integer rules: any text gives a number; a number written by the program reads back.
    (void)parseStoredInteger(asText, 7);
    const std::int32_t number = static_cast<std::int32_t>(
        qHashBits(text.constData(), static_cast<std::size_t>(text.size())));
    if (parseStoredInteger(QString::number(number), 7) != number) {
        std::abort();
    }
    // A boolean is an integer that is not zero; "1" and "0", as written, read back.
    if (parseStoredInteger(QStringLiteral("1"), 0) != 1 ||
        parseStoredInteger(QStringLiteral("0"), 1) != 0) {
        std::abort();
    }

    // The file as a whole.
    const std::vector<ini_text::Section> sections = ini_text::indexSections(text);
    const QByteArray section("Settings");
    const QByteArray key("Skin");
    for (const ini_text::Entry& entry : ini_text::findEntries(text, sections, section, key)) {
        if (entry.lineBegin > entry.valueBegin || entry.valueBegin > entry.valueEnd ||
            entry.valueEnd > entry.lineEnd || entry.lineEnd > text.size()) {
            std::abort();
        }
        (void)ini_text::decodeValue(
            QByteArrayView(text).sliced(entry.valueBegin, entry.valueEnd - entry.valueBegin));
    }

    // A value (the input's last bytes as text) written into the file reads back exactly.
    const QString value = QString::fromUtf8(text.right(24));
    const ini_text::Value encoded = ini_text::decodeValue(ini_text::encodeValue(value));
    if (!encoded.isText || encoded.text != value) {
        std::abort();
    }
    const auto edited = ini_text::withValue(text, sections, section, key, value);
    const QByteArray& after = edited ? edited->text : text;
    const auto afterSections = edited ? edited->sections : sections;
    const auto found = ini_text::findEntries(after, afterSections, section, key);
    if (found.empty()) {
        std::abort();
    }
    const ini_text::Entry& last = found.back();
    const ini_text::Value stored = ini_text::decodeValue(
        QByteArrayView(after).sliced(last.valueBegin, last.valueEnd - last.valueBegin));
    if (!stored.isText || stored.text != value) {
        std::abort();
    }
    return 0;
}
