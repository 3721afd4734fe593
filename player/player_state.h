#pragma once
// The state every handler of the main window shares, and the small arithmetic all displays use.

#include <QColor>
#include <QString>

#include <cstdint>

class TMediaPlayer;

struct PlayerState {
    std::uint8_t DispMin = 0;  // minutes of the time last worked out for the time label
    std::uint8_t DispSec = 0;  // seconds of that time
    std::uint8_t CurTrack = 0; // current track from 1; 0 none. Only the disc monitor writes it
    std::uint8_t TrackMin = 0; // length of the current track, minutes part
    std::uint8_t TrackSec = 0; // length of the current track, seconds part
    bool FirstPoll = false;    // the next monitor tick is the first after the device was opened
    bool TrackDirty = false;   // the next monitor tick reads the current track's figures again
    std::uint8_t Mode = 0;     // device mode read at the latest tick
    std::uint8_t PrevMode = 0; // device mode read at the tick before
    std::int32_t PosMs = 0;
    std::int32_t TrackLenMs = 0;
    std::int32_t TrackStartMs = 0;
    std::int32_t NextStartMs = 0;
    std::int32_t DiscLenMs = 0;
    std::uint8_t TrackCount = 0;
    std::uint8_t TimeView = 0; // 1: counts up from the track's start; otherwise down to its end
    bool LastTrack = false;
    std::uint8_t SeekSecs = 0; // seconds of one rewind or fast-forward step
    bool CdMode = false;
    bool AutoPlayOn = false;
    bool ShowInfoOn = false;
    bool DoorOpen = false; // the program opened the tray and has not closed it since
    QString SkinPath;
    std::int32_t AuxDevice = 0;
};

// Minutes and seconds of ms, by truncating signed division, each kept to its low 8 bits.
void SplitMinSec(std::int32_t ms, std::uint8_t& minutes, std::uint8_t& seconds);

// The track that holds the device's position: 0 before track 1, the track count in the last.
std::uint8_t FindCurrentTrack(TMediaPlayer& player);

// "3:07", "12:45": minutes unpadded, seconds in two digits.
QString TimeText(std::uint8_t minutes, std::uint8_t seconds);

// Closes the tray of the device with this identifier and clears DoorOpen.
void CloseDoor(PlayerState& state, std::uint16_t deviceId);

// round(part * 100 / whole) for the position bar: the product wraps in signed 32 bits, the
// quotient rounds half to even. A zero whole gives 0.
std::int32_t PercentOf(std::int32_t part, std::int32_t whole);

// round(a * b / c) with the product wrapping in signed 32 bits and ties to even; 0 when c is 0.
std::int32_t ScaledRound(std::int32_t a, std::int32_t b, std::int32_t c);

// Status lamp colours, as 0x00BBGGRR values.
inline constexpr std::uint32_t clNavy = 0x800000;
inline constexpr std::uint32_t clLime = 0x00FF00;
inline constexpr std::uint32_t clYellow = 0x00FFFF;

// A 0x00BBGGRR colour value as a QColor, and back.
QColor colorFromValue(std::uint32_t bgr);
std::uint32_t valueFromColor(const QColor& color);
