// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text of an INI settings file as QSettings writes it: "[section]" lines, "key=value" lines,
// comment lines starting with ";" or "#". Values are escaped the way QSettings escapes them
// (backslash escapes, double quotes around values with ";", ",", "=" or blanks at the ends, a
// leading "@" doubled), and read back exactly: blanks are part of a value, never trimmed. Lines
// this reader does not understand are kept as they are and otherwise ignored.

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace ini_text {

// One "[name]" header and the byte range of the lines under it. Lines before the first header
// belong to a section with an empty name.
struct Section {
    QByteArray name;
    qsizetype bodyBegin = 0;
    qsizetype end = 0;
};

// The sections of text, in order. Costs one pass over the text.
std::vector<Section> indexSections(const QByteArray& text);

// One "key=value" line: the line's range (its line end included) and the value's raw bytes.
struct Entry {
    qsizetype lineBegin = 0;
    qsizetype lineEnd = 0;
    qsizetype valueBegin = 0;
    qsizetype valueEnd = 0;
};

// The lines that set key in the sections called name, in order. Costs a pass over those
// sections only.
std::vector<Entry> findEntries(const QByteArray& text, const std::vector<Section>& sections,
                               const QByteArray& name, const QByteArray& key);

// A stored value: text, or something QSettings stores with a type of its own
// ("@Variant(...)", "@ByteArray(...)" and the like).
struct Value {
    bool isText = true;
    QString text;
};
Value decodeValue(QByteArrayView raw);
QByteArray encodeValue(const QString& text);

// A changed text and its sections.
struct Edited {
    QByteArray text;
    std::vector<Section> sections;
};

// The text with key set to value (nullopt: removed) in section name, and its sections (moved
// along, not found again); nullopt when nothing changes. Other lines are kept byte for byte.
// The sections are indexSections(text) or an earlier result's; an empty list is read afresh.
std::optional<Edited> withValue(const QByteArray& text, const std::vector<Section>& sections,
                                const QByteArray& name, const QByteArray& key,
                                const std::optional<QString>& value);

} // namespace ini_text
