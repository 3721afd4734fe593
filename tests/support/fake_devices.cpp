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
    positionMs += ms;
    if (positionMs >= endOfAudio()) {
        positionMs = endOfAudio();
        mode = 1;
    }
}

void FakeDevice::failIf(const std::string& operation) const {
    if (disc_->failing.count(operation) != 0) {
        throw MediaDeviceFailure("fake failure of " + operation);
    }
}

const FakeTrack& FakeDevice::track(std::int32_t n) const {
    if (n < 1 || n > static_cast<std::int32_t>(disc_->tracks.size())) {
        throw MediaDeviceFailure("no such track");
    }
    return disc_->tracks[static_cast<std::size_t>(n - 1)];
}

std::uint8_t FakeDevice::mode() {
    if (disc_->nextMode) {
        const std::uint8_t reported = *disc_->nextMode;
        disc_->nextMode.reset();
        return reported;
    }
    return disc_->mode;
}

std::int32_t FakeDevice::position() {
    failIf("position");
    return disc_->positionMs;
}

std::int32_t FakeDevice::length() {
    failIf("length");
    if (disc_->tracks.empty()) {
        throw MediaDeviceFailure("no medium");
    }
    return disc_->length();
}

std::int32_t FakeDevice::trackCount() {
    failIf("tracks");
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
    return n >= 1 && n <= static_cast<std::int32_t>(disc_->tracks.size()) &&
           disc_->tracks[static_cast<std::size_t>(n - 1)].audio;
}

void FakeDevice::seekTo(std::int32_t p, bool wait) {
    disc_->calls.push_back("seek " + std::to_string(p) + (wait ? "" : " nowait"));
    failIf("seek");
    // As a real drive: nothing to seek on with the tray open or without a disc.
    if (disc_->mode == 6 || disc_->tracks.empty()) {
        throw MediaDeviceFailure("no medium");
    }
    if (p < 0 || p > disc_->length()) {
        throw MediaDeviceFailure("out of range");
    }
    disc_->positionMs = p;
    disc_->mode = 1;
}

void FakeDevice::play() {
    disc_->calls.push_back("play");
    failIf("play");
    if (disc_->mode == 6 || disc_->tracks.empty()) {
        throw MediaDeviceFailure("no medium");
    }
    disc_->mode = 2;
}

void FakeDevice::pause(bool wait) {
    disc_->calls.push_back(wait ? "pause" : "pause nowait");
    failIf("pause");
    disc_->mode = 5;
}

void FakeDevice::resume() {
    disc_->calls.push_back("resume");
    failIf("resume");
    if (disc_->mode != 5) {
        throw MediaDeviceFailure("not paused");
    }
    disc_->mode = 2;
}

void FakeDevice::stop(bool wait) {
    disc_->calls.push_back(wait ? "stop" : "stop nowait");
    failIf("stop");
    if (disc_->mode == 2 || disc_->mode == 5) {
        disc_->mode = 1;
    }
}

bool FakeDevice::canEject() {
    return disc_->canEject;
}

void FakeDevice::openDoor(bool wait) {
    disc_->calls.push_back(wait ? "open door" : "open door nowait");
    failIf("openDoor");
    disc_->mode = 6;
}

void FakeDevice::closeDoor() {
    disc_->calls.push_back("close door");
    failIf("closeDoor");
    if (!disc_->discAfterClose.empty()) {
        disc_->tracks = disc_->discAfterClose;
    }
    disc_->positionMs = disc_->tracks.empty() ? 0 : disc_->tracks.front().startMs;
    disc_->mode = disc_->tracks.empty() ? 6 : 1;
}

DiscText FakeDevice::discText() {
    return disc_->mode == 6 || disc_->tracks.empty() ? DiscText() : disc_->text;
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
    return std::make_unique<FakeDevice>(it->second);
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
