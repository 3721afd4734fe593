// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fake_devices.h"

#include <algorithm>

std::vector<FakeTrack> FakeDisc::audioDisc(const std::vector<std::int32_t>& lengthsMs) {
    std::vector<FakeTrack> tracks;
    std::int32_t start = 2000;
    for (std::int32_t length : lengthsMs) {
        tracks.push_back({start, length, true});
        start += length;
    }
    return tracks;
}

std::int32_t FakeDisc::endOfAudio() const {
    std::int32_t end = 0;
    for (const FakeTrack& t : tracks) {
        if (t.audio) {
            end = t.startMs + t.lengthMs;
        }
    }
    return end;
}

std::int32_t FakeDisc::length() const {
    return tracks.empty() ? 0 : tracks.back().startMs + tracks.back().lengthMs;
}

void FakeDisc::advance(std::int32_t ms) {
    if (mode != 2) {
        return;
    }
    const std::int32_t end = playsUntil > 0 ? playsUntil : endOfAudio();
    positionMs += ms;
    if (positionMs >= end) {
        positionMs = end;
        mode = 1;
        playsUntil = 0;
    }
}

namespace {

// The texts of the real CD device.
const char* const kNoDisc = "There is no disc in the drive";
const char* const kNoTrack = "The specified track does not exist";
const char* const kOutOfRange = "The specified parameter is out of range for the specified command";
const char* const kNothingToPlay = "There is no audio track to play from here";
const char* const kNotPlaying = "The device is not playing";
const char* const kNotPaused = "The device is not paused";
const char* const kNoDoor = "The device has no tray";

} // namespace

void FakeDevice::failIf(const std::string& operation) const {
    if (disc_->failing.count(operation) != 0) {
        throw MediaDeviceFailure("fake failure of " + operation);
    }
}

void FakeDevice::requireMedium() const {
    if (!disc_->hasMedium()) {
        throw MediaDeviceFailure(kNoDisc);
    }
}

const FakeTrack& FakeDevice::track(std::int32_t n) const {
    requireMedium();
    if (n < 1 || n > static_cast<std::int32_t>(disc_->tracks.size())) {
        throw MediaDeviceFailure(kNoTrack);
    }
    return disc_->tracks[static_cast<std::size_t>(n - 1)];
}

DeviceMode FakeDevice::mode() {
    if (disc_->nextMode) {
        const std::uint8_t reported = *disc_->nextMode;
        disc_->nextMode.reset();
        return static_cast<DeviceMode>(reported);
    }
    // A drive without a disc reports its tray open.
    if (disc_->tracks.empty() && disc_->mode != 0) {
        return DeviceMode::Open;
    }
    return static_cast<DeviceMode>(disc_->mode);
}

std::int32_t FakeDevice::position() {
    failIf("position");
    return disc_->hasMedium() ? disc_->positionMs : 0;
}

std::int32_t FakeDevice::length() {
    failIf("length");
    requireMedium();
    return disc_->length();
}

std::int32_t FakeDevice::trackCount() {
    failIf("tracks");
    requireMedium();
    return static_cast<std::int32_t>(disc_->tracks.size());
}

std::int32_t FakeDevice::trackPosition(std::int32_t n) {
    failIf("trackPosition");
    return track(n).startMs;
}

std::int32_t FakeDevice::trackLength(std::int32_t n) {
    failIf("trackLength");
    return track(n).lengthMs;
}

bool FakeDevice::isAudioTrack(std::int32_t n) {
    return disc_->hasMedium() && n >= 1 && n <= static_cast<std::int32_t>(disc_->tracks.size()) &&
           disc_->tracks[static_cast<std::size_t>(n - 1)].audio;
}

void FakeDevice::seekTo(std::int32_t p, bool wait) {
    disc_->calls.push_back("seek " + std::to_string(p) + (wait ? "" : " nowait"));
    failIf("seek");
    requireMedium();
    if (p < 0 || p > disc_->length()) {
        throw MediaDeviceFailure(kOutOfRange);
    }
    disc_->positionMs = p;
    disc_->mode = 1;
    disc_->playsUntil = 0;
}

void FakeDevice::play() {
    disc_->calls.push_back("play");
    failIf("play");
    requireMedium();
    if (disc_->mode == 2) {
        return;
    }
    if (kind_ == Kind::File) {
        // Playing a file from its end plays nothing; it stays stopped there.
        if (disc_->positionMs < disc_->length()) {
            disc_->mode = 2;
        }
        return;
    }
    // As a CD drive: from the track that holds the position (a data track skipped), to the end of
    // the run of audio tracks it starts.
    const auto& tracks = disc_->tracks;
    std::size_t i = 0;
    while (i + 1 < tracks.size() && tracks[i + 1].startMs <= disc_->positionMs) {
        ++i;
    }
    while (i < tracks.size() && !tracks[i].audio) {
        ++i;
    }
    std::size_t last = i;
    while (last + 1 < tracks.size() && tracks[last + 1].audio) {
        ++last;
    }
    const std::int32_t from =
        i < tracks.size() ? std::max(disc_->positionMs, tracks[i].startMs) : disc_->length();
    const std::int32_t until =
        i < tracks.size() ? tracks[last].startMs + tracks[last].lengthMs : disc_->length();
    if (from >= until) {
        throw MediaDeviceFailure(kNothingToPlay);
    }
    disc_->positionMs = from;
    disc_->playsUntil = until;
    disc_->mode = 2;
}

void FakeDevice::pause(bool wait) {
    disc_->calls.push_back(wait ? "pause" : "pause nowait");
    failIf("pause");
    if (disc_->mode == 2) {
        disc_->mode = 5;
    } else if (kind_ == Kind::Cd) {
        throw MediaDeviceFailure(kNotPlaying);
    }
}

void FakeDevice::resume() {
    disc_->calls.push_back("resume");
    failIf("resume");
    if (kind_ == Kind::File && disc_->mode == 2) {
        return;
    }
    if (disc_->mode != 5) {
        throw MediaDeviceFailure(kNotPaused);
    }
    disc_->mode = 2;
}

void FakeDevice::stop(bool wait) {
    disc_->calls.push_back(wait ? "stop" : "stop nowait");
    failIf("stop");
    if (disc_->mode == 2 || disc_->mode == 5) {
        disc_->mode = 1;
        disc_->playsUntil = 0;
    }
}

bool FakeDevice::canEject() {
    return kind_ == Kind::Cd && disc_->canEject;
}

void FakeDevice::openDoor(bool wait) {
    disc_->calls.push_back(wait ? "open door" : "open door nowait");
    failIf("openDoor");
    if (kind_ == Kind::File) {
        throw MediaDeviceFailure(kNoDoor);
    }
    disc_->mode = 6;
    disc_->playsUntil = 0;
}

void FakeDevice::closeDoor() {
    disc_->calls.push_back("close door");
    failIf("closeDoor");
    if (kind_ == Kind::File) {
        throw MediaDeviceFailure(kNoDoor);
    }
    if (disc_->hasMedium()) {
        return; // the tray is closed already, the disc in it stays as it is
    }
    if (!disc_->discAfterClose.empty()) {
        disc_->tracks = disc_->discAfterClose;
    }
    disc_->positionMs = disc_->tracks.empty() ? 0 : disc_->tracks.front().startMs;
    disc_->mode = disc_->tracks.empty() ? 6 : 1;
}

std::string FakeDevice::takeNotice() {
    if (disc_->notices.empty()) {
        return {};
    }
    std::string notice = disc_->notices.front();
    disc_->notices.erase(disc_->notices.begin());
    return notice;
}

DiscText FakeDevice::discText() {
    return disc_->mode == 6 || disc_->tracks.empty() ? DiscText() : disc_->text;
}

DiscSectors FakeDevice::discSectors() {
    DiscSectors sectors;
    if (kind_ == Kind::File || disc_->mode == 6 || disc_->tracks.empty()) {
        return sectors;
    }
    const auto sectorOf = [](std::int64_t ms) { return static_cast<std::int32_t>(ms * 75 / 1000); };
    for (const FakeTrack& track : disc_->tracks) {
        sectors.tracks.push_back({sectorOf(track.startMs), track.audio});
    }
    sectors.leadout = sectorOf(disc_->length());
    sectors.firstTrack = disc_->firstTrack;
    return sectors;
}

std::unique_ptr<MediaDevice> FakeDeviceFactory::openCdAudio() {
    ++cdOpens;
    if (chosenDisc.empty() ? driveBusy : heldDiscs.count(chosenDisc) != 0) {
        throw DeviceOpenError("The drive is in use by another program");
    }
    return std::make_unique<FakeDevice>(cd);
}

std::unique_ptr<MediaDevice> FakeDeviceFactory::openFile(const std::string& path) {
    const auto it = files.find(path);
    if (it == files.end()) {
        throw DeviceOpenError(fileError);
    }
    return std::make_unique<FakeDevice>(it->second, FakeDevice::Kind::File);
}

bool FakeDeviceFactory::isDisc(const std::string& path) {
    return discs.count(path) != 0;
}

std::unique_ptr<MediaDevice> FakeDeviceFactory::openDisc(const std::string& path) {
    const auto it = discs.find(path);
    if (it == discs.end()) {
        throw DeviceOpenError("Cannot open " + path + ": not a CD drive or a disc image");
    }
    if (heldDiscs.count(path) != 0) {
        throw DeviceOpenError("The disc image is in use by another player");
    }
    ++cdOpens;
    cd = it->second;
    chosenDisc = path;
    return std::make_unique<FakeDevice>(cd);
}

bool FakeAuxAudio::getVolume(std::int32_t device, std::uint32_t& volume) {
    const auto it = volumes.find(device);
    if (it == volumes.end()) {
        return false;
    }
    volume = it->second;
    return true;
}

bool FakeAuxAudio::setVolume(std::int32_t device, std::uint32_t volume) {
    sets.emplace_back(device, volume);
    const auto it = volumes.find(device);
    if (it == volumes.end()) {
        return false;
    }
    it->second = volume;
    return true;
}

std::optional<QString> FakeDialogs::openFile(QWidget*, const OpenDialogOptions& options) {
    fileRequests.push_back(options);
    if (files.empty()) {
        return std::nullopt;
    }
    const bool chosen = files.front().has_value();
    const QString name = chosen ? *files.front() : QString();
    files.pop_front();
    if (!chosen) {
        return std::nullopt;
    }
    return name;
}

std::optional<QColor> FakeDialogs::chooseColor(QWidget*, const QColor&) {
    if (colors.empty()) {
        return std::nullopt;
    }
    const std::optional<QColor> answer = colors.front();
    colors.pop_front();
    return answer;
}
