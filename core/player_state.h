// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The state every command and tick of the player shares, and the small arithmetic all displays
// use. Touched only on the user-interface thread.

#include "platform/media/media_device.h"

#include <QString>

#include <cstdint>

class MediaPlayer;

// Not ready or open: no medium the player can show.
constexpr bool hasNoMedium(DeviceMode mode) {
    return mode == DeviceMode::NotReady || mode == DeviceMode::Open;
}

// What the time label shows: the time into the current track, or the time left to its end.
enum class TimeView : std::uint8_t { Remaining = 0, Elapsed = 1 };

struct PlayerState {
    std::uint8_t shownMinutes = 0; // minutes of the time last worked out for the time label
    std::uint8_t shownSeconds = 0; // seconds of that time
    std::uint8_t currentTrack = 0; // from 1; 0 none. Only the disc monitor writes it
    std::uint8_t trackMinutes = 0; // length of the current track, minutes part
    std::uint8_t trackSeconds = 0; // length of the current track, seconds part
    bool firstPoll = false;        // the next monitor tick is the first after the device was opened
    bool trackDirty = false;       // the next monitor tick reads the current track's figures again
    DeviceMode mode = DeviceMode::NotReady;         // device mode read at the latest tick
    DeviceMode previousMode = DeviceMode::NotReady; // device mode read at the tick before
    std::int32_t positionMs = 0;
    std::int32_t trackLengthMs = 0;
    std::int32_t trackStartMs = 0;
    std::int32_t nextStartMs = 0;
    std::int32_t discLengthMs = 0;
    std::uint8_t trackCount = 0;
    TimeView timeView = TimeView::Remaining;
    bool onLastTrack = false;
    std::uint8_t stepSeconds = 0; // seconds of one rewind or fast-forward step
    bool cdMode = false;          // false in file mode
    bool autoPlay = false;
    bool showInfoInTitle = false; // mirror track and time in the application title
    bool trayOpenedByUs = false;  // the player opened the tray and has not closed it since
    QString skinSetting;          // the stored skin value as start-up read it
    std::int32_t soundSource = 0; // number of the sound source the volume slider sets
};

// Minutes and seconds of ms, by truncating signed division, each kept to its low 8 bits.
void splitMinutesSeconds(std::int32_t ms, std::uint8_t& minutes, std::uint8_t& seconds);

// The track that holds the device's position: 0 before track 1, the track count in the last.
std::uint8_t findCurrentTrack(MediaPlayer& player);

// "3:07", "12:45": minutes unpadded, seconds in two digits.
QString timeText(std::uint8_t minutes, std::uint8_t seconds);

// round(part * 100 / whole) for the position bar: the product wraps in signed 32 bits, the
// quotient rounds half to even. A zero whole gives 0.
std::int32_t percentOf(std::int32_t part, std::int32_t whole);

// round(a * b / c) with the product wrapping in signed 32 bits and ties to even; 0 when c is 0.
std::int32_t scaledRound(std::int32_t a, std::int32_t b, std::int32_t c);
