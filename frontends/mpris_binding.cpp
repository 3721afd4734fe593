// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/mpris_binding.h"

#include "core/disc_titles.h"
#include "platform/paths/file_url.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int kVolumeSteps = 65535; // the volume slider's range
}

MprisBinding::MprisBinding(PlayerCore& core, WindowActions window)
    : core_(core), window_(std::move(window)),
      service_(std::make_unique<mpris::MprisService>(*this)) {
    core_.subscribe(*this);
}

MprisBinding::MprisBinding(PlayerCore& core, WindowActions window, const QDBusConnection& bus)
    : core_(core), window_(std::move(window)),
      service_(std::make_unique<mpris::MprisService>(*this, bus)) {
    core_.subscribe(*this);
}

MprisBinding::~MprisBinding() {
    core_.unsubscribe(*this);
}

void MprisBinding::playerUpdated(const PlayerDisplay&) {
    service_->refresh();
}

bool MprisBinding::hasFile() const {
    return !core_.currentFile().isEmpty();
}

// What the lamp means: a command sets it with the lamp's colour, and every tick from the mode it
// read, so the desktop hears Playing when the lamp turns green.
mpris::PlaybackStatus MprisBinding::playbackStatus() const {
    const std::optional<LampState> lamp = core_.display().lampState;
    if (lamp == LampState::Playing) {
        return mpris::PlaybackStatus::Playing;
    }
    if (lamp == LampState::Paused) {
        return mpris::PlaybackStatus::Paused;
    }
    return mpris::PlaybackStatus::Stopped;
}

mpris::Abilities MprisBinding::abilities() const {
    const PlayerDisplay& shown = core_.display();
    mpris::Abilities can;
    can.canPlay = shown.isEnabled(TransportButton::Play);
    can.canPause = shown.isEnabled(TransportButton::Pause) || can.canPlay;
    can.canStop = shown.isEnabled(TransportButton::Stop);
    if (core_.inCdMode()) {
        can.canGoNext = shown.isEnabled(TransportButton::NextTrack);
        can.canGoPrevious = shown.isEnabled(TransportButton::PreviousTrack);
        // The bar seeks within a track of a disc that is there.
        can.canSeek = core_.currentTrack() > 0 && core_.trackLengthMs() > 0;
    } else {
        // ... and within an open file whose length is known.
        can.canSeek = hasFile() && core_.trackLengthMs() > 0;
    }
    return can;
}

// Within the track: a tick may read the place just past its end before the track changes.
std::int64_t MprisBinding::positionUs() const {
    const std::int64_t us =
        std::max<std::int64_t>(0, std::int64_t{core_.positionInTrackMs()} * 1000);
    const std::int64_t lengthUs = std::int64_t{core_.trackLengthMs()} * 1000;
    return lengthUs > 0 ? std::min(us, lengthUs) : us;
}

mpris::TrackMetadata MprisBinding::currentTrack() const {
    mpris::TrackMetadata track;
    if (core_.inCdMode()) {
        if (core_.trackCount() > 0 && core_.currentTrack() > 0) {
            track.number = core_.currentTrack();
            track.medium = core_.mediumNumber();
            track.lengthUs = std::int64_t{core_.trackLengthMs()} * 1000;
            // The disc's CD-Text, where it has any, and the names looked up online.
            track.title = disc_titles::trackTitle(core_.discText(), track.number);
            track.artist = disc_titles::trackPerformer(core_.discText(), track.number);
            track.album = disc_titles::discTitle(core_.discText());
            track.artUrl = core_.discCoverUrl();
        }
    } else if (hasFile()) {
        track.number = 1;
        track.medium = core_.mediumNumber();
        track.lengthUs = std::int64_t{core_.trackLengthMs()} * 1000;
        track.url = file_url::fromLocalFileName(core_.currentFile());
        // The file's tags, as a disc of one track.
        const DiscText tags = core_.fileTags();
        track.title = core_.fileTitle();
        track.artist = disc_titles::trackPerformer(tags, 1);
        track.album = disc_titles::discTitle(tags);
    }
    return track;
}

double MprisBinding::volume() const {
    return double(core_.display().volume) / kVolumeSteps;
}

// The Pause button's meaning in either mode, except that a paused disc plays on, as every
// desktop client expects of Play and PlayPause.
void MprisBinding::playPause() {
    if (core_.mode() == DeviceMode::Playing) {
        core_.pausePressed();
    } else {
        core_.playOrResume();
    }
}

void MprisBinding::play() {
    if (core_.mode() != DeviceMode::Playing) {
        core_.playOrResume();
    }
}

void MprisBinding::pause() {
    if (core_.mode() == DeviceMode::Playing) {
        playPause();
    }
}

void MprisBinding::stop() {
    core_.stop();
}

void MprisBinding::next() {
    core_.nextTrack();
}

void MprisBinding::previous() {
    core_.previousTrack();
}

void MprisBinding::setPositionUs(std::int64_t us) {
    core_.seekInTrack(static_cast<std::int32_t>(us / 1000));
}

// A disc image opens as the disc; any other file in file mode, as the open dialog opens it.
void MprisBinding::openFile(const QByteArray& fileName) {
    core_.open(fileName, OpenRequest::fromTheDesktop());
}

void MprisBinding::setVolume(double volume) {
    core_.setVolume(int(std::lround(std::clamp(volume, 0.0, 1.0) * kVolumeSteps)));
}

void MprisBinding::raise() {
    if (window_.raise) {
        window_.raise();
    }
}

void MprisBinding::quit() {
    if (window_.quit) {
        window_.quit();
    }
}
