// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/titles/title_settings.h"

#include "platform/locale/our_text.h"
#include "platform/settings/settings_store.h"

#include <cstdio>

namespace {

// The line on stderr for a server setting that is not a web address, by what turns off without
// it; the caller says which, so that the text follows the service and not the setting's name.
//: %1 is the name of the setting, such as MusicBrainzServer
const char* const kNoTitles = QT_TRANSLATE_NOOP(
    "TitleLookup", "the setting %1 is not an http or https address; no titles are looked up");
//: %1 is the name of the setting, such as CoverArtServer
const char* const kNoCovers = QT_TRANSLATE_NOOP(
    "TitleLookup", "the setting %1 is not an http or https address; no covers are looked up");

// What readString gives for a value that is not there; no address holds this character.
const QString kMissing = QStringLiteral("\u0001");

// The server a setting names: the default when it is missing, an empty URL when it is not an
// http or https address (told on stderr with unusable, the setting's name for its %1), or empty
// and quietly so when emptyIsOff.
QUrl serverOf(SettingsStore& store, const QString& name, const QUrl& fallback, bool emptyIsOff,
              const char* unusable) {
    const QString text = store.readString(kSettingsSection, name, kMissing);
    if (text == kMissing) {
        return fallback;
    }
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() && emptyIsOff) {
        return {};
    }
    const QUrl url(trimmed, QUrl::StrictMode);
    const bool web =
        url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
    if (url.isValid() && web && !url.host().isEmpty()) {
        return url;
    }
    std::fprintf(stderr, "tonalia: %s\n",
                 ourText("TitleLookup", unusable, {name.toStdString()}).c_str());
    return {};
}

} // namespace

TitleLookupSettings readTitleLookupSettings(SettingsStore& store) {
    TitleLookupSettings settings;
    try {
        settings.enabled = store.readBool(kSettingsSection, QStringLiteral("LookUpTitles"), true);
    } catch (const SettingsError&) {
    }
    if (!settings.enabled) {
        return settings;
    }
    try {
        settings.musicBrainzServer = serverOf(store, QStringLiteral("MusicBrainzServer"),
                                              settings.musicBrainzServer, false, kNoTitles);
    } catch (const SettingsError&) {
    }
    if (settings.musicBrainzServer.isEmpty()) {
        settings.enabled = false; // the disc ID goes nowhere the user did not send it
        return settings;
    }
    try {
        settings.coverArtServer = serverOf(store, QStringLiteral("CoverArtServer"),
                                           settings.coverArtServer, true, kNoCovers);
    } catch (const SettingsError&) {
    }
    return settings;
}
