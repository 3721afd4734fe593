// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/disc_titles.h"

#include <QRegularExpression>

namespace disc_titles {
namespace {

const DiscTextEntry* entry(const DiscText& text, int n) {
    if (n < 1 || static_cast<std::size_t>(n) > text.tracks.size()) {
        return nullptr;
    }
    return &text.tracks[static_cast<std::size_t>(n - 1)];
}

// CD-Text and cue sheets pad with blanks now and then; a title of blanks is no title. A name is
// one line in a list row and in the hint: each run of line breaks becomes one space.
QString cleaned(const std::string& text) {
    static const QRegularExpression lineBreaks(
        QStringLiteral("[\\r\\n\\v\\f\\x{85}\\x{2028}\\x{2029}]+"));
    return QString::fromStdString(text).replace(lineBreaks, QStringLiteral(" ")).trimmed();
}

} // namespace

QString trackTitle(const DiscText& text, int n) {
    const DiscTextEntry* track = entry(text, n);
    return track ? cleaned(track->title) : QString();
}

QString trackPerformer(const DiscText& text, int n) {
    const DiscTextEntry* track = entry(text, n);
    const QString own = track ? cleaned(track->performer) : QString();
    return own.isEmpty() ? cleaned(text.disc.performer) : own;
}

QString discTitle(const DiscText& text) {
    return cleaned(text.disc.title);
}

QStringList selectorListItems(const DiscText& text, int count) {
    QStringList items;
    bool anyTitle = false;
    for (int n = 1; n <= count; ++n) {
        const QString title = trackTitle(text, n);
        anyTitle = anyTitle || !title.isEmpty();
        items << (title.isEmpty() ? QString::number(n)
                                  : QString::number(n) + QStringLiteral("  ") + title);
    }
    return anyTitle ? items : QStringList();
}

QString selectorHint(const DiscText& text, int n) {
    const QString title = trackTitle(text, n);
    const QString performer = trackPerformer(text, n);
    if (title.isEmpty() && performer.isEmpty()) {
        return plainSelectorHint();
    }
    QString names = title;
    if (!title.isEmpty() && !performer.isEmpty()) {
        names += QStringLiteral(" - ");
    }
    names += performer;
    return plainSelectorHint() + QLatin1Char('\n') + names;
}

} // namespace disc_titles
