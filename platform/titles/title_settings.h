// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings of the title lookup, read from the program's settings store:
//   LookUpTitles       boolean, default true: whether discs are looked up at all
//   MusicBrainzServer  base URL of the MusicBrainz web service (a mirror, or a test's server),
//                      default https://musicbrainz.org
//   CoverArtServer     base URL of the Cover Art Archive, default https://coverartarchive.org;
//                      empty: no covers
// A server that is not an http or https URL turns its lookup off (a MusicBrainzServer all
// lookups, a CoverArtServer the covers), with one line on stderr naming the setting: the disc's
// ID must not go to a server the user did not name.

#include <QUrl>

class SettingsStore;

struct TitleLookupSettings {
    bool enabled = true;
    QUrl musicBrainzServer = QUrl(QStringLiteral("https://musicbrainz.org"));
    QUrl coverArtServer = QUrl(QStringLiteral("https://coverartarchive.org")); // empty: no covers
};

// Reads the three settings from the program's section; a value the store cannot read gives the
// default (a lookup setting never stops the player). The servers are read (and told about) only
// while lookups are on. UI thread, as the store is used.
TitleLookupSettings readTitleLookupSettings(SettingsStore& store);
