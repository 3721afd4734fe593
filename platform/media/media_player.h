// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The media player component: the one object through which the program drives a media device.
// It keeps the open device, the time format and the one-shot wait choice, checks for an open
// device where the program relies on that check, and records the errors of an open device
// instead of raising them (only opening raises).

#include "platform/media/media_device.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// What was last opened: the device that fits a media file, or the CD audio device.
enum class MediaKind { AutoSelect, CdAudio };

// What playing at the very end of the medium does: nothing (a disc, in CD mode), or it starts
// again from the start (a media file, in file mode).
enum class AtTheEnd { Stay, Rewind };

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

    // Each closes an open device, then opens the CD audio device (which starts in the TMSF time
    // format) or the device that fits the media file fileName (in milliseconds). Each raises
    // DeviceOpenError with the device's text; then no device is open.
    void openCdAudio();
    void openFile(const std::string& fileName);
    // Makes the CD audio device the one on the disc at path (a disc image or a drive) from now on,
    // in place of the open device: it opens as openCdAudio() opens it. Raises DeviceOpenError with
    // the device's text; then the device that was open stays open (an open CD device, which may
    // hold that very image locked, is closed for the attempt and opened again after it).
    void openDisc(const std::string& path);
    // Whether path names a disc that openDisc() can open, checked without holding it.
    bool isDisc(const std::string& path) { return factory_->isDisc(path); }
    // Closes the open device, if any.
    void close();
    bool isOpen() const { return device_ != nullptr; }
    // What was last asked to open, and the media file's name as it was given (empty for the CD
    // audio device); kept when opening failed.
    MediaKind kind() const { return kind_; }
    const std::string& fileName() const { return fileName_; }

    void setTimeFormat(int format);
    int timeFormat() const { return timeFormat_; }
    // Whether tracks mastered with pre-emphasis are de-emphasised (MediaDevice::setDeEmphasis),
    // for the open device and every device opened after. True until set.
    void setDeEmphasis(bool on);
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

    // Commands; all check for an open device. Playing (also when a pause toggle resumes, and
    // when a device cannot resume and plays instead) at the very end of the medium does what
    // atTheEnd says.
    void seekTo(std::int32_t p);
    void play(AtTheEnd atTheEnd);
    void pauseToggle(AtTheEnd atTheEnd);
    void resume(AtTheEnd atTheEnd);
    void stop();
    void eject();
    // Closes the tray of the open device (none: nothing), without asking whether it can, and
    // ignores the result.
    void closeTray();

    // A message for the user from the device (MediaDevice::takeNotice), once; empty when none
    // or without a device.
    std::string takeNotice();

    // The text of the last recorded device error, empty after a command that succeeded.
    const std::string& lastError() const { return lastError_; }

private:
    void open(MediaKind kind, const std::string& fileName);
    void adopt(std::unique_ptr<MediaDevice> device);
    MediaDevice& requireDevice() const;
    bool takeWait(bool byDefault);
    template <typename F> auto record(F&& call, decltype(call()) fallback) -> decltype(call());
    template <typename F> void recordCommand(F&& call);
    std::int32_t toFormat(std::int32_t ms, bool isLength);
    std::int32_t fromFormat(std::int32_t value);

    std::shared_ptr<MediaDeviceFactory> factory_;
    std::unique_ptr<MediaDevice> device_;
    MediaKind kind_ = MediaKind::CdAudio;
    std::string fileName_;
    bool canEject_ = false;
    int timeFormat_ = TimeFormat::Milliseconds;
    bool deEmphasis_ = true;
    std::optional<bool> waitOnce_;
    std::string lastError_;
};
