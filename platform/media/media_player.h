// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The media player component: the one object through which the program drives a media device.
// It keeps the open device, its 16-bit identifier, the time format and the one-shot wait choice,
// checks for an open device where the program relies on that check, and records the errors of
// an open device instead of raising them (only opening raises).

#include "platform/media/media_device.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// What open() opens: the device that fits fileName, or the CD audio device.
enum class MediaKind { AutoSelect, CdAudio };

// Time formats the program uses.
namespace TimeFormat {
inline constexpr int Milliseconds = 0;
inline constexpr int Tmsf = 10; // tracks/minutes/seconds/frames, packed one byte each
} // namespace TimeFormat

class MediaPlayer {
public:
    explicit MediaPlayer(std::shared_ptr<MediaDeviceFactory> factory);
    ~MediaPlayer();
    MediaPlayer(const MediaPlayer&) = delete;
    MediaPlayer& operator=(const MediaPlayer&) = delete;

    MediaKind kind = MediaKind::CdAudio;
    std::string fileName;
    bool autoRewind = false;

    // Closes an open device, then opens kind (with fileName for MediaKind::AutoSelect). Raises
    // DeviceOpenError with the device's text; then no device is open. A CD device starts in the
    // TMSF time format, any other in milliseconds.
    void open();
    // Makes the CD audio device the one on the disc at path (a disc image or a drive) from now on,
    // in place of the open device: kind becomes MediaKind::CdAudio and fileName empty, and the
    // time format TMSF. Raises DeviceOpenError with the device's text; then the device that was
    // open stays open (an open CD device, which may hold that very image locked, is closed for
    // the attempt and opened again after it).
    void openDisc(const std::string& path);
    // Whether path names a disc that openDisc() can open, checked without holding it.
    bool isDisc(const std::string& path) { return factory_->isDisc(path); }
    // Closes the open device, if any.
    void close();
    bool isOpen() const { return device_ != nullptr; }
    // Identifier of the open device (0 when none).
    std::uint16_t deviceId() const { return deviceId_; }

    void setTimeFormat(int format);
    int timeFormat() const { return timeFormat_; }
    // The wait choice for the next waiting command only.
    void setWait(bool wait) { waitOnce_ = wait; }

    // Queries. Those marked "checks" raise "No MCI device open" without a device; a query the
    // device cannot answer returns 0 and records the error.
    DeviceMode mode();
    std::int32_t position();
    std::int32_t length();                    // checks
    std::int32_t tracks();                    // checks
    std::int32_t trackLength(std::int32_t n); // checks
    std::int32_t trackPosition(std::int32_t n);
    bool trackIsAudio(std::int32_t n); // checks
    // The medium's titles; empty without a device.
    DiscText discText() const;
    // The medium's table of contents in sectors (MediaDevice::discSectors); empty without a
    // device.
    DiscSectors discSectors();

    // Commands; all check for an open device.
    void seekTo(std::int32_t p);
    void play();
    void pauseToggle();
    void resume();
    void stop();
    void eject();

    // A message for the user from the device (MediaDevice::takeNotice), once; empty when none
    // or without a device.
    std::string takeNotice();

    // The text of the last recorded device error, empty after a command that succeeded.
    const std::string& lastError() const { return lastError_; }

private:
    void adopt(std::unique_ptr<MediaDevice> device);
    MediaDevice& requireDevice() const;
    bool takeWait(bool byDefault);
    template <typename F> auto record(F&& call, decltype(call()) fallback) -> decltype(call());
    template <typename F> void recordCommand(F&& call);
    std::int32_t toFormat(std::int32_t ms, bool isLength);
    std::int32_t fromFormat(std::int32_t value);

    std::shared_ptr<MediaDeviceFactory> factory_;
    std::unique_ptr<MediaDevice> device_;
    std::uint16_t deviceId_ = 0;
    bool canEject_ = false;
    int timeFormat_ = TimeFormat::Milliseconds;
    std::optional<bool> waitOnce_;
    std::string lastError_;
};

// Sends "close the tray" to the open device with this identifier and ignores the result.
void closeTrayOfDevice(std::uint16_t deviceId);
