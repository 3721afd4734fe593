// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts the player shows in more than one place, each written once.

#include <QString>

namespace display_texts {

inline const QString kNoDisc = QStringLiteral("No Disk");
inline const QString kDataDisc = QStringLiteral("Data Disk");
inline const QString kNoTrackLine = QStringLiteral("----------"); // the track line without a disc
inline const QString kWait = QStringLiteral("Wait");
// The time label while a disc's figures are read; the start-up's own has no trailing blank.
inline const QString kLoadingDisc = QStringLiteral("Loading... ");
inline const QString kLoadingDrive = QStringLiteral("Loading...");
inline const QString kTrackPrefix = QStringLiteral("Track: ");
inline const QString kDriveInUse = QStringLiteral("Drive in use");
inline const QString kFileMode = QStringLiteral("File Mode");

} // namespace display_texts
