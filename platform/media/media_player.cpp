// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/media_player.h"
#include "platform/media/device_texts.h"

#include "platform/media/tmsf.h"

#include <utility>

namespace {
const char* const kNoDevice = QT_TRANSLATE_NOOP("MediaDevice", "No MCI device open");
} // namespace

MediaPlayer::MediaPlayer(std::shared_ptr<MediaDeviceFactory> factory)
    : factory_(std::move(factory)) {}

MediaPlayer::~MediaPlayer() {
    close();
}

void MediaPlayer::openCdAudio() {
    open(MediaKind::CdAudio, std::string());
}

void MediaPlayer::openFile(const std::string& fileName) {
    open(MediaKind::AutoSelect, fileName);
}

void MediaPlayer::open(MediaKind kind, const std::string& fileName) {
    kind_ = kind;
    fileName_ = fileName;
    if (device_) {
        takeWait(true);
        close();
    }
    takeWait(true);
    std::unique_ptr<MediaDevice> device =
        kind_ == MediaKind::CdAudio ? factory_->openCdAudio() : factory_->openFile(fileName_);
    adopt(std::move(device));
}

void MediaPlayer::openDisc(const std::string& path) {
    takeWait(true);
    const bool cdWasOpen = device_ && kind_ == MediaKind::CdAudio;
    if (cdWasOpen) {
        close();
    }
    std::unique_ptr<MediaDevice> device;
    try {
        device = factory_->openDisc(path);
    } catch (const DeviceOpenError&) {
        if (cdWasOpen) {
            try {
                adopt(factory_->openCdAudio());
            } catch (const DeviceOpenError&) {
                // The drive that was open is gone as well; the error of the disc asked for is
                // the one to tell.
            }
        }
        throw;
    }
    close();
    kind_ = MediaKind::CdAudio;
    fileName_.clear();
    adopt(std::move(device));
}

void MediaPlayer::adopt(std::unique_ptr<MediaDevice> device) {
    if (!device) {
        throw DeviceOpenError(deviceText(device_texts::kUnknownError));
    }
    device_ = std::move(device);
    canEject_ = device_->canEject();
    device_->setDeEmphasis(deEmphasis_);
    timeFormat_ = kind_ == MediaKind::CdAudio ? TimeFormat::Tmsf : TimeFormat::Milliseconds;
    lastError_.clear();
}

void MediaPlayer::close() {
    device_.reset();
}

MediaDevice& MediaPlayer::requireDevice() const {
    if (!device_) {
        throw DeviceOpenError(deviceText(kNoDevice));
    }
    return *device_;
}

bool MediaPlayer::takeWait(bool byDefault) {
    if (!waitOnce_) {
        return byDefault;
    }
    const bool wait = *waitOnce_;
    waitOnce_.reset();
    return wait;
}

template <typename F>
auto MediaPlayer::record(F&& call, decltype(call()) fallback) -> decltype(call()) {
    try {
        auto value = call();
        lastError_.clear();
        return value;
    } catch (const MediaDeviceFailure& failure) {
        lastError_ = failure.what();
        return fallback;
    }
}

template <typename F> void MediaPlayer::recordCommand(F&& call) {
    try {
        call();
        lastError_.clear();
    } catch (const MediaDeviceFailure& failure) {
        lastError_ = failure.what();
    }
}

void MediaPlayer::setDeEmphasis(bool on) {
    deEmphasis_ = on;
    if (device_) {
        device_->setDeEmphasis(on);
    }
}

void MediaPlayer::setTimeFormat(int format) {
    if (format == TimeFormat::Milliseconds || format == TimeFormat::Tmsf) {
        timeFormat_ = format;
        lastError_.clear();
    } else {
        lastError_ = deviceText(device_texts::kOutOfRange);
    }
}

std::int32_t MediaPlayer::toFormat(std::int32_t ms, bool isLength) {
    if (timeFormat_ != TimeFormat::Tmsf || !device_) {
        return ms;
    }
    if (isLength) {
        return tmsf::packMsf(ms);
    }
    return tmsf::packTmsf(
        ms, [this](std::int32_t n) { return device_->trackPosition(n); }, device_->trackCount());
}

std::int32_t MediaPlayer::fromFormat(std::int32_t value) {
    if (timeFormat_ != TimeFormat::Tmsf || !device_) {
        return value;
    }
    return tmsf::unpackTmsf(
        value, [this](std::int32_t n) { return device_->trackPosition(n); }, device_->trackCount());
}

DeviceMode MediaPlayer::mode() {
    if (!device_) {
        return DeviceMode::NotReady;
    }
    const DeviceMode mode = device_->mode();
    if (std::string fault = device_->takeFault(); !fault.empty()) {
        lastError_ = std::move(fault); // recorded, not raised: the program never sees a box
    }
    // Any number a device reports passes on as it is; the player acts on the named ones.
    return mode;
}

std::string MediaPlayer::takeNotice() {
    return device_ ? device_->takeNotice() : std::string();
}

std::int32_t MediaPlayer::position() {
    if (!device_) {
        return 0;
    }
    return record([this] { return toFormat(device_->position(), false); }, 0);
}

std::int32_t MediaPlayer::length() {
    MediaDevice& device = requireDevice();
    return record([&] { return toFormat(device.length(), true); }, 0);
}

std::int32_t MediaPlayer::tracks() {
    MediaDevice& device = requireDevice();
    return record([&] { return device.trackCount(); }, 0);
}

std::int32_t MediaPlayer::trackLength(std::int32_t n) {
    MediaDevice& device = requireDevice();
    return record([&] { return toFormat(device.trackLength(n), true); }, 0);
}

std::int32_t MediaPlayer::trackPosition(std::int32_t n) {
    if (!device_) {
        return 0;
    }
    return record(
        [&] {
            const std::int32_t start = device_->trackPosition(n);
            // In TMSF a track's start is the track number with a zero time.
            return timeFormat_ == TimeFormat::Tmsf ? (n & 0xFF) : start;
        },
        0);
}

bool MediaPlayer::trackIsAudio(std::int32_t n) {
    return requireDevice().isAudioTrack(n);
}

DiscText MediaPlayer::discText() const {
    return device_ ? device_->discText() : DiscText{};
}

DiscSectors MediaPlayer::discSectors() {
    return device_ ? device_->discSectors() : DiscSectors{};
}

void MediaPlayer::seekTo(std::int32_t p) {
    MediaDevice& device = requireDevice();
    const bool wait = takeWait(true);
    recordCommand([&] { device.seekTo(fromFormat(p), wait); });
}

void MediaPlayer::play(AtTheEnd atTheEnd) {
    MediaDevice& device = requireDevice();
    takeWait(false);
    recordCommand([&] {
        if (atTheEnd == AtTheEnd::Rewind && device.position() == device.length()) {
            device.seekTo(0, true);
        }
        device.play();
    });
}

void MediaPlayer::pauseToggle(AtTheEnd atTheEnd) {
    MediaDevice& device = requireDevice();
    const DeviceMode current = device.mode();
    if (current == DeviceMode::Playing) {
        const bool wait = takeWait(true);
        recordCommand([&] { device.pause(wait); });
    } else if (current == DeviceMode::Paused) {
        resume(atTheEnd);
    }
}

void MediaPlayer::resume(AtTheEnd atTheEnd) {
    MediaDevice& device = requireDevice();
    try {
        device.resume();
        takeWait(false);
        lastError_.clear();
    } catch (const MediaDeviceFailure&) {
        // A device that cannot resume plays from where it stands instead.
        play(atTheEnd);
    }
}

void MediaPlayer::stop() {
    MediaDevice& device = requireDevice();
    const bool wait = takeWait(true);
    recordCommand([&] { device.stop(wait); });
}

void MediaPlayer::eject() {
    MediaDevice& device = requireDevice();
    const bool wait = takeWait(true);
    if (canEject_) {
        recordCommand([&] { device.openDoor(wait); });
    }
}

void MediaPlayer::closeTray() {
    if (!device_) {
        return;
    }
    try {
        device_->closeDoor();
    } catch (const MediaDeviceFailure&) {
        // The result is not looked at, as with any command of the tray.
    }
}
