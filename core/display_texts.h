// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts the player shows in more than one place, each written once. Each is looked up in
// the user's language when it is shown (the translations are installed after start-up's static
// objects are made, so none of these may be kept in a static).

#include <QCoreApplication>
#include <QString>

namespace display_texts {

inline QString text(const char* english) {
    return QCoreApplication::translate("DisplayTexts", english);
}

inline QString noDisc() {
    return text(QT_TRANSLATE_NOOP("DisplayTexts", "No Disk"));
}
inline QString dataDisc() {
    return text(QT_TRANSLATE_NOOP("DisplayTexts", "Data Disk"));
}
// The track line without a disc.
inline QString noTrackLine() {
    return QStringLiteral("----------");
}
inline QString wait() {
    return text(QT_TRANSLATE_NOOP("DisplayTexts", "Wait"));
}
// The time label while a disc's figures are read; the start-up's own has no trailing blank.
inline QString loadingDisc() {
    return text(QT_TRANSLATE_NOOP("DisplayTexts", "Loading... "));
}
inline QString loadingDrive() {
    return text(QT_TRANSLATE_NOOP("DisplayTexts", "Loading..."));
}
inline QString trackPrefix() {
    return text(QT_TRANSLATE_NOOP("DisplayTexts", "Track: "));
}
inline QString driveInUse() {
    return text(QT_TRANSLATE_NOOP("DisplayTexts", "Drive in use"));
}
inline QString fileMode() {
    return text(QT_TRANSLATE_NOOP("DisplayTexts", "File Mode"));
}
// "12 Tracks" and "Total Play : 48:03".
inline QString trackCount(int tracks) {
    // One form in English ("1 Tracks"); the languages with plural forms choose theirs by n.
    return QCoreApplication::translate("DisplayTexts", "%n Tracks", nullptr, tracks);
}
inline QString totalPlay(const QString& time) {
    return text(QT_TRANSLATE_NOOP("DisplayTexts", "Total Play : %1")).arg(time);
}

// The taskbar title while a track plays: "Track [3] 1:07   12%".
inline QString trackInTitle(int track, const QString& time, int percent) {
    return text(QT_TRANSLATE_NOOP("DisplayTexts", "Track [%1] %2   %3%"))
        .arg(track)
        .arg(time)
        .arg(percent);
}

} // namespace display_texts
