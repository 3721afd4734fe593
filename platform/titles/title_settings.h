// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings of the title lookup, read from the program's settings store:
//   LookUpTitles       boolean, default true: whether discs are looked up at all
//   MusicBrainzServer  base URL of the MusicBrainz web service (a mirror, or a test's server),
//                      default https://musicbrainz.org
//   CoverArtServer     base URL of the Cover Art Archive, default https://coverartarchive.org
// A server that is not an http or https URL counts as unset.

#include <QUrl>

class SettingsStore;

struct TitleLookupSettings {
    bool enabled = true;
    QUrl musicBrainzServer = QUrl(QStringLiteral("https://musicbrainz.org"));
    QUrl coverArtServer = QUrl(QStringLiteral("https://coverartarchive.org"));
};

// Reads the three settings from the program's section; a value the store cannot read gives the
// default (a lookup setting never stops the player). UI thread, as the store is used.
TitleLookupSettings readTitleLookupSettings(SettingsStore& store);
