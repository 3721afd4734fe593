// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The seam between the media player component and the devices behind it (CD audio drives and
// disc images, media files, and the fakes of the tests).
//
// Every call is made on the user-interface thread and must return promptly: a device answers
// queries from the state it keeps and hands long work (reading, playing, the tray) to threads
// of its own. Positions and lengths are always milliseconds here; the component converts them
// to the time format the program selected.

#include "platform/media/device_texts.h"
#include "platform/media/disc_sectors.h"
#include "platform/media/disc_text.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

// An error of a media device, carrying the text the user sees.
class DeviceOpenError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Raised by a device operation that fails on an open device. The component records it and does
// not pass it on (only opening reports errors to the program).
class MediaDeviceFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Device modes: the one set of names the devices, the component and the player share. A mode is
// a small number, and a device may report one without a name here, which passes on as it is; the
// names compare with it directly and stay out of the global scope (DeviceMode::Playing).
struct DeviceModes {
    enum Mode : std::uint8_t {
        NotReady = 0,
        Stopped = 1,
        Playing = 2,
        Recording = 3,
        Seeking = 4,
        Paused = 5,
        Open = 6, // the tray is open or there is no medium
    };
};
using DeviceMode = DeviceModes::Mode;

class MediaDevice {
public:
    virtual ~MediaDevice() = default;

    // Current mode. Never raises.
    virtual DeviceMode mode() = 0;
    // Position from the start of the medium, ms. Never raises; 0 without a medium.
    virtual std::int32_t position() = 0;
    // Length of the whole medium, ms. Raises MediaDeviceFailure without a medium.
    virtual std::int32_t length() = 0;
    // Number of tracks (a data disc reports 1). Raises MediaDeviceFailure without a medium.
    virtual std::int32_t trackCount() = 0;
    // Start of track n (from 1) from the start of the medium, ms. Raises MediaDeviceFailure for
    // a track the medium does not have.
    virtual std::int32_t trackPosition(std::int32_t n) = 0;
    // Length of track n, ms. Raises MediaDeviceFailure for a track the medium does not have.
    virtual std::int32_t trackLength(std::int32_t n) = 0;
    // Whether track n holds audio; false for a track the medium does not have. Never raises.
    virtual bool isAudioTrack(std::int32_t n) = 0;

    // Moves to p ms and leaves the device stopped there. With wait false the device may finish
    // the move after returning (reporting mode 4 meanwhile). Raises MediaDeviceFailure.
    virtual void seekTo(std::int32_t p, bool wait) = 0;
    // Starts playing from the current position to the end of the medium; returns at once.
    // Raises MediaDeviceFailure.
    virtual void play() = 0;
    // Pauses a playing device. Raises MediaDeviceFailure when it cannot.
    virtual void pause(bool wait) = 0;
    // Continues a paused device. Raises MediaDeviceFailure when it cannot (the component then
    // plays instead).
    virtual void resume() = 0;
    // Stops playing, keeping the position. Raises MediaDeviceFailure.
    virtual void stop(bool wait) = 0;
    // Whether the device can open its tray; asked once, at open.
    virtual bool canEject() = 0;
    // Opens the tray (or unloads a disc image). Raises MediaDeviceFailure.
    virtual void openDoor(bool wait) = 0;
    // Closes the tray (or loads the disc image again). Raises MediaDeviceFailure.
    virtual void closeDoor() = 0;
    // An error the device met on its own since it was last asked (a read error that stopped
    // playing), once; empty when none. The component records it as its error.
    virtual std::string takeFault() { return {}; }
    // A message for the user about the medium that did not stop playing (a stretch of a disc
    // that could not be read and was played as silence), once, as it is heard; empty when none.
    virtual std::string takeNotice() { return {}; }
    // The titles and performers of the medium (a CD's CD-Text; a media file's tags, as a disc
    // of one track: its album as the disc's title, its title and artist as track 1's); empty
    // without a medium or without text, and for a device whose media carry none. Answers from
    // kept state; never raises.
    virtual DiscText discText() { return {}; }
    // Whether tracks mastered with pre-emphasis are de-emphasised as they play (true until set;
    // false plays them as the disc holds them). Takes effect at the next play; a device whose
    // media carry no such flag ignores it.
    virtual void setDeEmphasis(bool /*on*/) {}
    // The loaded disc's table of contents in sectors, for the disc's identity; empty without a
    // disc (tray open, not loaded yet) and for a device whose media are not discs. Answers from
    // kept state; never raises.
    virtual DiscSectors discSectors() { return {}; }
};

// What the component opens: a CD audio device, or the device that fits a media file.
class MediaDeviceFactory {
public:
    virtual ~MediaDeviceFactory() = default;
    // Opens the CD audio device. Raises DeviceOpenError with the text to show (for example when
    // another program holds the drive).
    virtual std::unique_ptr<MediaDevice> openCdAudio() = 0;
    // Opens the device that can play the file at path. Raises DeviceOpenError with the text to
    // show when nothing can play it.
    virtual std::unique_ptr<MediaDevice> openFile(const std::string& path) = 0;
    // Whether path names a disc the CD audio device plays (a disc image, or a drive), checked
    // without holding it. A factory of one fixed drive knows no other.
    virtual bool isDisc(const std::string& /*path*/) { return false; }
    // Opens the CD audio device on the disc at path and, once it is open, makes path the drive
    // that openCdAudio() opens from then on. Raises DeviceOpenError with the text to show, the
    // choice of drive unchanged.
    virtual std::unique_ptr<MediaDevice> openDisc(const std::string& path) {
        throw DeviceOpenError(deviceText(
            QT_TRANSLATE_NOOP("MediaDevice", "Cannot open %1: not a disc this player plays"),
            path));
    }
};
