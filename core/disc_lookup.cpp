// SPDX-License-Identifier: GPL-3.0-or-later
// The disc's titles from the online database (MusicBrainz): a disc the monitor reads is looked
// up beside it, and the names that arrive later join the disc's own CD-Text (which wins) in the
// selector's list, its hint and what the front ends read (discText(), discCoverUrl()). The
// lookup runs on the event loop and reports back: nothing here waits for it, so the disc plays,
// ticks and starts up as it does without one; a lookup that fails leaves the numbers.
#include "core/player_core.h"
#include "platform/titles/disc_id.h"
#include "platform/titles/title_lookup.h"
#include "platform/titles/title_settings.h"

void PlayerCore::lookUpTitles() {
    if (!titleLookupAllowed_) {
        return;
    }
    if (!titleLookup_) {
        const TitleLookupSettings chosen = readTitleLookupSettings(settings());
        if (!chosen.enabled) {
            titleLookupAllowed_ = false;
            return;
        }
        titleLookup_ = std::make_unique<TitleLookup>(TitleLookup::optionsFrom(chosen));
        QObject::connect(titleLookup_.get(), &TitleLookup::titlesFound, titleLookup_.get(),
                         [this](const QString& discId, const LookedUpTitles& titles) {
                             titlesArrived(discId, titles);
                         });
        QObject::connect(
            titleLookup_.get(), &TitleLookup::coverFound, titleLookup_.get(),
            [this](const QString& discId, const QUrl& fileUrl) { coverArrived(discId, fileUrl); });
    }
    const DiscSectors sectors = player_.discSectors();
    const std::optional<DiscIdentity> identity = identifyDisc(sectors);
    if (identity && !lookedUpId_.empty() && identity->musicBrainzId == lookedUpId_) {
        // The same disc again (back from file mode): its names and cover at once.
        discText_ = mergeTitles(discOwnText_, lookedUp_.text);
        coverUrl_ = lookedUpCover_;
        return;
    }
    lookedUpId_.clear();
    lookedUp_ = LookedUpTitles();
    lookedUpCover_.clear();
    titleLookup_->lookUp(sectors);
}

// The tray opened, the disc went or file mode hides it: what is under way is dropped; the names
// found stay for the disc they name.
void PlayerCore::stopTitleLookup() {
    coverUrl_.clear();
    if (titleLookup_) {
        titleLookup_->cancel();
    }
}

// Only the disc still loaded takes the names (an answer about the disc before is dropped).
void PlayerCore::titlesArrived(const QString& discId, const LookedUpTitles& titles) {
    const UpdateNews news(*this);
    if (!titleLookup_->disc() || discId.toStdString() != titleLookup_->disc()->musicBrainzId) {
        return;
    }
    lookedUpId_ = discId.toStdString();
    lookedUp_ = titles;
    if (!state_.cdMode || state_.trackCount == 0) {
        return; // shown when the disc's selector is filled again
    }
    discText_ = mergeTitles(discOwnText_, titles.text);
    fillSelector(disc_titles::selectorListItems(discText_, state_.trackCount));
    if (state_.currentTrack > 0) {
        selectInSelector(state_.currentTrack - 1);
        showSelectorHint(disc_titles::selectorHint(discText_, state_.currentTrack));
    }
}

void PlayerCore::coverArrived(const QString& discId, const QUrl& fileUrl) {
    const UpdateNews news(*this);
    if (discId.toStdString() == lookedUpId_) {
        lookedUpCover_ = fileUrl;
        if (state_.cdMode && state_.trackCount > 0) {
            coverUrl_ = fileUrl;
        }
    }
}
