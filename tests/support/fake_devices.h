// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fake media devices for the window tests: a CD drive whose disc, modes, tray and failures a
// test sets directly, with a manual clock, and a factory that hands it to the component.
//
// The fakes refuse what the real devices refuse (tests/devices/cd/device_contract_test.cpp runs
// the same cases against the fake CD drive and the real CD device on a disc image): no disc
// query, seek or play with the tray open or no disc, no play from a data track or the end of the
// disc, no pause unless playing. A file has no tray, and pausing a file that does not play or
// playing one at its end does nothing, as the file device does.

#include "platform/media/media_device.h"
#include "platform/sound/aux_audio.h"
#include "platform/ui/dialogs.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

struct FakeTrack {
    std::int32_t startMs;
    std::int32_t lengthMs;
    bool audio = true;
};

// The state behind a fake device. A test keeps it and changes it between calls.
struct FakeDisc {
    std::vector<FakeTrack> tracks; // empty: no medium (the drive then reports the tray open)
    std::uint8_t mode = 1;         // 6: the tray is open; the disc in it comes back on closing
    std::int32_t positionMs = 0;
    std::int32_t playsUntil = 0; // where the run of audio being played ends; 0: the last audio
    bool canEject = true;
    // Faults to inject.
    std::set<std::string> failing;         // operation names that raise MediaDeviceFailure
    std::optional<std::uint8_t> nextMode;  // a disc change: the mode reported by the next query
    std::vector<FakeTrack> discAfterClose; // the disc the tray brings in when it closes
    DiscText text;                         // the disc's titles, reported while it is in
    std::vector<std::string> notices;      // messages for the user, told one at a time
    int firstTrack = 1;                    // the disc's number of its first track
    // Every command the device received, in order ("seek 2000", "play", "pause", ...).
    std::vector<std::string> calls;
    // What the device was last told of de-emphasis (MediaDevice::setDeEmphasis); none: nothing.
    std::optional<bool> deEmphasis;

    // A disc of audio tracks with these lengths, track 1 at 2000 ms.
    static std::vector<FakeTrack> audioDisc(const std::vector<std::int32_t>& lengthsMs);

    std::int32_t endOfAudio() const;
    std::int32_t length() const;
    // A disc is in and the tray is closed.
    bool hasMedium() const { return !tracks.empty() && mode != 6; }
    // The clock: a playing disc moves on by ms, stopping at the end of the last audio track.
    void advance(std::int32_t ms);
    void clearCalls() { calls.clear(); }
};

class FakeDevice : public MediaDevice {
public:
    enum class Kind { Cd, File };
    explicit FakeDevice(std::shared_ptr<FakeDisc> disc, Kind kind = Kind::Cd)
        : disc_(std::move(disc)), kind_(kind) {}
    DeviceMode mode() override;
    std::int32_t position() override;
    std::int32_t length() override;
    std::int32_t trackCount() override;
    std::int32_t trackPosition(std::int32_t n) override;
    std::int32_t trackLength(std::int32_t n) override;
    bool isAudioTrack(std::int32_t n) override;
    void seekTo(std::int32_t p, bool wait) override;
    void play() override;
    void pause(bool wait) override;
    void resume() override;
    void stop(bool wait) override;
    bool canEject() override;
    void openDoor(bool wait) override;
    void closeDoor() override;
    DiscText discText() override;
    std::string takeNotice() override;
    void setDeEmphasis(bool on) override { disc_->deEmphasis = on; }
    // The disc's tracks and end in sectors (a millisecond start becomes the sector holding it,
    // so track 1 at 2000 ms starts at sector 150); empty as discText() is.
    DiscSectors discSectors() override;

private:
    void failIf(const std::string& operation) const;
    // Raises as the real drive does when there is no disc to ask or move.
    void requireMedium() const;
    const FakeTrack& track(std::int32_t n) const;
    std::shared_ptr<FakeDisc> disc_;
    Kind kind_;
};

class FakeDeviceFactory : public MediaDeviceFactory {
public:
    std::shared_ptr<FakeDisc> cd = std::make_shared<FakeDisc>();
    bool driveBusy = false;
    // Files the fake "file device" can open, by path; any other path fails with fileError.
    std::map<std::string, std::shared_ptr<FakeDisc>> files;
    std::string fileError = "Cannot open the file";
    int cdOpens = 0;
    // Disc images by path, which openDisc() makes the drive; those in heldDiscs another player
    // holds, so opening them fails (a check without holding still finds them discs).
    std::map<std::string, std::shared_ptr<FakeDisc>> discs;
    std::set<std::string> heldDiscs;
    std::string chosenDisc; // the disc openDisc() made the drive; empty: the drive (driveBusy)

    std::unique_ptr<MediaDevice> openCdAudio() override;
    std::unique_ptr<MediaDevice> openFile(const std::string& path) override;
    bool isDisc(const std::string& path) override;
    std::unique_ptr<MediaDevice> openDisc(const std::string& path) override;
};

// Sound sources by number with their volumes; a missing number has no volume control.
class FakeAuxAudio : public AuxAudio {
public:
    std::map<std::int32_t, std::uint32_t> volumes;
    std::vector<std::pair<std::int32_t, std::uint32_t>> sets;
    bool getVolume(std::int32_t device, std::uint32_t& volume) override;
    bool setVolume(std::int32_t device, std::uint32_t volume) override;
};

// Dialog answers queued by the test; an empty queue answers "cancel".
class FakeDialogs : public Dialogs {
public:
    std::deque<std::optional<QString>> files;
    std::deque<std::optional<QColor>> colors;
    std::vector<OpenDialogOptions> fileRequests;
    std::optional<QString> openFile(QWidget* parent, const OpenDialogOptions& options) override;
    std::optional<QColor> chooseColor(QWidget* parent, const QColor& initial) override;
};
