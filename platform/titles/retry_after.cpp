// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/titles/retry_after.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>

// Turns a Retry-After value into a pause by trying plain seconds first, then a date. The same date
// reader parses both the value and the server's Date header, so the two subtract as UTC times.
QDateTime readHttpDate(const QByteArray& text) {
    // Collapsing blanks turns "Nov  6" into "Nov 6", which the last form's single blank and "d"
    // need.
    QString date = QString::fromLatin1(text.trimmed()).simplified();
    // The old form's two-digit year ("Sunday, 06-Nov-94") is of this century or the last.
    static const QRegularExpression kOldForm(
        QStringLiteral("^([A-Za-z]+), ([0-9]{2})-([A-Za-z]{3})-([0-9]{2}) "));
    if (const QRegularExpressionMatch old = kOldForm.match(date); old.hasMatch()) {
        // 69 gives 2069, 70 gives 1970.
        const int year = old.captured(4).toInt();
        date = QStringLiteral("%1, %2 %3 %4 ")
                   .arg(old.captured(1), old.captured(2), old.captured(3))
                   .arg(year < 70 ? 2000 + year : 1900 + year) +
               date.mid(old.capturedLength());
    }
    // The forms HTTP allows, the current one first; month and day names are English.
    static const char* const kForms[] = {
        "ddd, dd MMM yyyy HH:mm:ss 'GMT'",
        "dddd, dd MMM yyyy HH:mm:ss 'GMT'",
        "ddd MMM d HH:mm:ss yyyy",
    };
    for (const char* form : kForms) {
        QDateTime when = QLocale::c().toDateTime(date, QLatin1String(form));
        if (when.isValid()) {
            // The quoted 'GMT' is matched only as text, so the parsed time counts as local; this
            // relabels it without shifting the clock.
            when.setTimeSpec(Qt::UTC);
            return when;
        }
    }
    return {};
}

std::optional<std::chrono::seconds>
retryAfterPause(const QByteArray& value, const QByteArray& serverDate, const QDateTime& now) {
    const QByteArray text = value.trimmed();
    // Ten digits or a sign fail here, then fail as a date too, giving nothing.
    static const QRegularExpression kSeconds(QStringLiteral("^[0-9]{1,9}$"));
    if (kSeconds.match(QString::fromLatin1(text)).hasMatch()) {
        return std::chrono::seconds(text.toLongLong());
    }
    const QDateTime until = readHttpDate(text);
    if (!until.isValid()) {
        return std::nullopt;
    }
    const QDateTime sent = readHttpDate(serverDate);
    const qint64 seconds = (sent.isValid() ? sent : now).secsTo(until);
    // A date already past gives zero, not a negative pause.
    return std::chrono::seconds(std::max<qint64>(seconds, 0));
}
