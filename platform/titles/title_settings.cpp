// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/titles/title_settings.h"

#include "platform/settings/settings_store.h"

namespace {

QUrl serverOr(SettingsStore& store, const QString& name, const QUrl& fallback) {
    const QUrl url(store.readString(kSettingsSection, name, QString()).trimmed(), QUrl::StrictMode);
    const bool web =
        url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
    return url.isValid() && web && !url.host().isEmpty() ? url : fallback;
}

} // namespace

TitleLookupSettings readTitleLookupSettings(SettingsStore& store) {
    TitleLookupSettings settings;
    try {
        settings.enabled = store.readBool(kSettingsSection, QStringLiteral("LookUpTitles"), true);
    } catch (const SettingsError&) {
    }
    try {
        settings.musicBrainzServer =
            serverOr(store, QStringLiteral("MusicBrainzServer"), settings.musicBrainzServer);
    } catch (const SettingsError&) {
    }
    try {
        settings.coverArtServer =
            serverOr(store, QStringLiteral("CoverArtServer"), settings.coverArtServer);
    } catch (const SettingsError&) {
    }
    return settings;
}
