// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts the player makes of a disc's titles (its CD-Text): the track selector's list items,
// its hint, and the names the desktop's media controls show. A disc without titles gives the
// plain texts, so the window then looks as it always did.

#include "platform/media/disc_text.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace disc_titles {

// The selector's hint without titles, and while no track is current.
inline QString plainSelectorHint() {
    return QCoreApplication::translate("MainWindow", "Select track");
}

// Title of track n (from 1); empty when the disc names none.
QString trackTitle(const DiscText& text, int n);
// Performer of track n: its own, else the disc's; empty when the disc names neither.
QString trackPerformer(const DiscText& text, int n);
QString discTitle(const DiscText& text);

// What the dropped-down list shows for tracks 1 to count: the number, two blanks and the title
// ("3  Night Train"), or the number alone for a track without a title. Empty when no track has
// a title: the list then shows the numbers, as the closed box always does.
QStringList selectorListItems(const DiscText& text, int count);

// The selector's hint while track n is current: "Select track", and on a second line the
// track's title and performer ("Night Train - The Quiet Hours") when the disc names either.
QString selectorHint(const DiscText& text, int n);

} // namespace disc_titles
