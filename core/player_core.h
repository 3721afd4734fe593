// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player: its state, the media player component, the three one-second timers (disc poll,
// file progress, start-up retry) and every user command. It has no widget: the program start owns
// it and hands it to its front ends (the main window, the desktop's media controls). It keeps what
// it shows in one PlayerDisplay; each front end subscribes a PlayerView and reads the display
// when it hears, at the end of every command and tick, that the player was updated. It asks the
// user through PlayerDialogs, and the window for what only a window does through WindowRequests.
// So every front end drives the same code.
//
// Every public command runs to its end or stops at the first failure, which goes to the error
// box; what the command had already changed stays changed. UI thread only.

#include "core/disc_titles.h"
#include "core/player_dialogs.h"
#include "core/player_display.h"
#include "core/player_state.h"
#include "core/player_view.h"
#include "core/preferences.h"
#include "core/view_list.h"
#include "core/window_requests.h"
#include "platform/media/media_player.h"
#include "platform/settings/settings_store.h"
#include "platform/sound/aux_audio.h"
#include "platform/threads/ui_thread.h"
#include "platform/titles/looked_up_titles.h"
#include "program_version.h"

#include <QByteArray>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class TitleLookup;

// What a name given to the player stands for: a disc (a drive or a disc image) or a media file.
enum class NamedMedia { Disc, File };

// Where the errors of a command go: a box of their own, or the one box the desktop's commands
// share (its newest text), so that a client repeating a failing call cannot pile boxes up.
enum class ErrorBox { Own, SharedWithTheDesktop };

// How a front end asks for a name to be opened (PlayerCore::open).
struct OpenRequest {
    // What the name stands for; none: the player tells it by the name, as a drop and the
    // desktop's open do (a disc image or a drive becomes the disc, any other file opens in
    // file mode). A later start of the program has told it already, as its command line does.
    std::optional<NamedMedia> kind;
    bool play = false; // the desktop's rule: a file that opens plays at once
    ErrorBox errors = ErrorBox::Own;

    // A drop, the command line's file: told by the name, not played, in a box of its own.
    static OpenRequest byName() { return {}; }
    // The desktop's open (MPRIS OpenUri): told by the name, played, in the shared box.
    static OpenRequest fromTheDesktop() {
        return {std::nullopt, true, ErrorBox::SharedWithTheDesktop};
    }
    // What a later start of the program hands over: as its command line told it, not played,
    // in the shared box.
    static OpenRequest handedOver(NamedMedia kind) {
        return {kind, false, ErrorBox::SharedWithTheDesktop};
    }
};

// What the player needs from the system; the program passes the real ones, tests fakes.
struct PlayerDevices {
    std::shared_ptr<MediaDeviceFactory> media;
    std::shared_ptr<AuxAudio> sound; // may be null: no volume control at all
};

class PlayerCore {
public:
    // The main window's caption, which the title shows when it mirrors nothing.
    static inline const QString kCaption = QStringLiteral("Tonalia " TONALIA_VERSION);

    // --- core/player_core.cpp: construction, the front ends, start-up's entry
    PlayerCore(PlayerDevices devices, PlayerDialogs& dialogs);
    ~PlayerCore();
    PlayerCore(const PlayerCore&) = delete;
    PlayerCore& operator=(const PlayerCore&) = delete;

    // A front end subscribes its view and is told from then on, until it unsubscribes it before
    // it goes; views are told in the order they subscribed. After each command and each tick
    // every view hears PlayerView::playerUpdated(display()), once.
    void subscribe(PlayerView& view) { views_.add(view); }
    void unsubscribe(PlayerView& view) { views_.remove(view); }
    // The main window takes the requests only a window carries out, and detaches before it goes
    // (nullptr).
    void attachWindow(WindowRequests* window) { window_ = window; }

    // Whether a disc's titles may be looked up online (MusicBrainz, core/disc_lookup.cpp). The
    // program allows it unless its command line says --no-lookup, and the stored LookUpTitles
    // can still turn it off; a core nobody allows it to (a test's) asks no server. Call before
    // start().
    void allowTitleLookup(bool allowed) { titleLookupAllowed_ = allowed; }

    // Opens the CD device and applies the stored settings; while another program holds the drive
    // it shows "Drive in use" and retries once a second. Run once the first views subscribed.
    void start();
    bool isEnabled(TransportButton button) const;

    // --- core/transport.cpp
    // The buttons whose meaning follows the mode: every front end presses them here. In file mode
    // Pause pauses or resumes the file and Eject opens a file; in CD mode they are playPause()
    // and eject(). The Play button is playPause() in both modes.
    void pausePressed();
    void ejectPressed();
    void playPause();
    // The desktop's Play: a paused disc plays on (the Play/Pause button leaves it paused); in file
    // mode and on a stopped disc, the Pause button's meaning.
    void playOrResume();
    void stop();
    void eject(); // opens the tray, or closes it when the player opened it
    void rewind();
    void fastForward();
    void previousTrack();
    void nextTrack();
    void pickTrack(int index);           // index from 0, as the selector counts
    void seekToBar(int x, int barWidth); // a press at x on a bar barWidth pixels wide
    void seekInTrack(std::int32_t ms);   // to ms from the current track's start
    void toggleTimeView();               // elapsed or remaining time

    // --- core/file_mode.cpp
    void switchMode();
    // The open media file in file mode (as it was named), and its tags as a disc of one track
    // (title and artist as track 1's, album as the disc's); empty in CD mode and without a file.
    QByteArray currentFile() const;
    DiscText fileTags() const;
    // What the desktop calls the open file: its title tag, or else its file name; empty in CD
    // mode and without a file.
    QString fileTitle() const;

    // --- core/open_media.cpp
    // A disc or file a front end names: a disc becomes the disc, in CD mode, as when the command
    // line names it (no play without auto-play; a disc image with request.play plays when the
    // next tick finds it, as auto-play does); a file opens in file mode. While start-up waits for
    // a busy drive a disc ends the wait and a file is refused. A disc that cannot be opened is
    // reported and the player goes on as it was.
    void open(const QByteArray& fileName, const OpenRequest& request);

    // --- core/appearance.cpp
    void selectSkin();
    void removeSkin();
    void selectColour();
    void setVolume(int position); // the user moved the volume slider (0 to 65535)

    // --- core/options.cpp: options and the rest
    void loadPreferences(); // program start: reads the stored "Stop CD on exit" only
    void options();         // fills the options dialog from the store and shows it
    void editPreferences(const Preferences& shown);   // the dialog's boxes as they stand now
    void applyPreferences(const Preferences& chosen); // OK: apply, store, hide
    void resetSkinAndColour();                        // forget the stored skin and colour
    // The program ends: stores the player's own volume if it changed since it was last stored,
    // stops the CD when the dialog's "Stop CD on exit" is ticked, then closes the device.
    void shutDown();

    // --- here: the state, for any front end
    // The device mode the latest tick read (or a command that read it): what the commands act
    // on, so it does not follow a command before the next tick. What a command changes at once
    // is the lamp and its meaning, display().lampState, which the desktop hears as its status.
    DeviceMode mode() const { return state_.mode; }
    bool inCdMode() const { return state_.cdMode; }
    int currentTrack() const { return state_.currentTrack; }
    int trackCount() const { return state_.trackCount; }
    // The titles of the disc in the track selector: its CD-Text, and where the disc names
    // nothing, what the online lookup found; empty without either.
    const DiscText& discText() const { return discText_; }
    // The front cover of the release of the disc in the selector, as a file:// URL of the kept
    // picture; empty without one.
    const QUrl& discCoverUrl() const { return coverUrl_; }
    // Position within the current track and its length, ms, as the latest tick read them.
    std::int32_t positionInTrackMs() const { return state_.positionMs - state_.trackStartMs; }
    std::int32_t trackLengthMs() const { return state_.trackLengthMs; }
    int volume() const { return display_.volume; }
    // Counts the discs and files put in or opened, so a front end tells one medium from the next.
    std::uint32_t mediumNumber() const { return mediumNumber_; }
    std::uint32_t windowColour() const { return display_.windowColour; }
    // What the player shows, as every front end reads it once the core says it was updated.
    const PlayerDisplay& display() const { return display_; }

private:
    friend struct PlayerCoreTestAccess; // tests arrange states no command reaches, run the ticks

    static constexpr int kTickMs = 1000;
    static constexpr int kVolumeRestMs = 1000;

    // Tells the views that the player was updated once the outermost command or tick ends.
    class UpdateNews {
    public:
        explicit UpdateNews(PlayerCore& core) : core_(core) {
            assertUiThread(); // every command and tick passes here
            ++core_.running_;
        }
        ~UpdateNews() {
            if (--core_.running_ == 0) {
                core_.views_.playerUpdated(core_.display_);
            }
        }
        UpdateNews(const UpdateNews&) = delete;
        UpdateNews& operator=(const UpdateNews&) = delete;

    private:
        PlayerCore& core_;
    };

    // Runs a command: an error goes to the given box, and the views hear of the update.
    template <typename F> void guard(F&& command, ErrorBox box = ErrorBox::Own) {
        const UpdateNews news(*this);
        try {
            command();
        } catch (const std::exception& error) {
            if (box == ErrorBox::SharedWithTheDesktop) {
                dialogs_.showDesktopError(QString::fromUtf8(error.what()));
            } else {
                dialogs_.showError(QString::fromUtf8(error.what()));
            }
        }
    }

    // Runs a command that needs the device. In file mode with nothing open (a file that failed
    // to open closed the device) it does nothing, as the disabled buttons do, so that a shortcut
    // pressed again and again raises no box each time. While start-up waits for a busy drive
    // (not file mode) the command still reports that no device is open.
    template <typename F> void guardOnTheDevice(F&& command) {
        guard([this, &command] {
            if (!fileModeWithNothingOpen()) {
                command();
            }
        });
    }
    // File mode's controls are in place from the switch to file mode until the switch back has
    // opened the disc again.
    bool fileModeWithNothingOpen() const { return display_.fileModeControls && !player_.isOpen(); }
    // --- core/player_core.cpp: the settings object (made on demand before start-up could make
    // it), the window's requests, and small helpers that write the display
    SettingsStore& settings();
    WindowRequests& requestWindow(); // the attached window, or one that does nothing
    void enableTransport(bool enabled);
    void enable(TransportButton button, bool enabled);
    void showBar(std::int32_t percent);
    void setTitle(const QString& title);
    void fillSelector(const QStringList& listItems); // items "1" to the track count, none chosen
    void emptySelector();
    void selectInSelector(int index);
    void setLamp(LampColour colour);
    LampState deviceLampState() const; // from the device mode the latest tick read
    void tellLampState(LampState state);

    // --- core/startup.cpp, core/disc_monitor.cpp, core/file_mode.cpp: the ticks of the three
    // timers (tests and the benchmarks run them through PlayerCoreTestAccess)
    void retryTick();
    void discPollTick();
    void fileProgressTick();

    // --- core/startup.cpp
    void openCdAndApplySettings();
    void applyStoredSettings();
    void showDriveInUse();

    // --- core/disc_monitor.cpp: the monitor's pieces, and the displays other commands share
    bool isDataDisc();
    void pollDisc();
    void mediumArrived();
    void showTrayOpened();
    void readTrackFigures();
    void updateTrackAndTime();
    void fillTrackSelector();
    void clearTrackSelector();
    void showSelectorHint(const QString& hint);
    void showDiscTotals();               // "12 Tracks", "Total Play : 48:03"
    void clearDiscTotals();              // both empty
    void showNoDisc(const QString& why); // "No Disk" or "Data Disk", and the track line's dashes
    void showNoPlayableDisc(const QString& why); // showNoDisc, and only Eject enabled
    void showLoading();                          // "Wait", "Loading... "

    // --- core/disc_lookup.cpp: the disc's titles from the online database
    void lookUpTitles(); // for the disc just read; names kept for it are merged at once
    void stopTitleLookup();
    void titlesArrived(const QString& discId, const LookedUpTitles& titles);
    void coverArrived(const QString& discId, const QUrl& fileUrl);

    // --- core/transport.cpp
    // What playing at the end of the medium does: a file in file mode starts again.
    AtTheEnd atTheEnd() const { return state_.cdMode ? AtTheEnd::Stay : AtTheEnd::Rewind; }
    void stopAtTrackStart();
    void ejectOrClose();
    void stepBy(std::int32_t deltaMs);

    // --- core/file_mode.cpp
    // The Eject and Pause buttons' file-mode meanings (ejectPressed, pausePressed).
    void openFile();
    void filePlayPause();
    // A file named by a front end (open), or picked in the dialog. File names are bytes here, as
    // the system keeps them (they need not be UTF-8). Raises what the device raises.
    void openFile(const QByteArray& fileName);
    void switchToFileMode();
    void switchToCdMode();
    void followFile();
    void forgetPlace();
    void showNoFile(); // file mode with nothing open, as right after the switch

    // --- core/open_media.cpp
    void openNamed(const QByteArray& fileName, NamedMedia kind);
    void playOpenedFile();
    void openDisc(const QByteArray& fileName);
    void leaveFileMode();
    void showNewDisc();

    // --- core/appearance.cpp
    void loadSkin(const QString& path);
    void restoreOutputVolume(); // the player's own volume as last stored, once per run
    void storeOutputVolume();   // the level set since, if any

    // --- core/options.cpp
    void readPreferences();
    void apply(const Preferences& chosen);

    PlayerState state_;
    MediaPlayer player_;
    std::shared_ptr<AuxAudio> sound_;
    ViewList views_;
    WindowRequests* window_ = nullptr;
    int running_ = 0; // commands and ticks under way, nested
    PlayerDialogs& dialogs_;
    std::unique_ptr<SettingsStore> settings_;
    QTimer discPoll_;
    QTimer fileProgress_;
    QTimer retry_;
    // The player's own volume is stored once the slider has rested a moment, not at every step
    // of a drag, and at the end of the program.
    QTimer outputVolumeRest_;
    std::optional<int> unstoredOutputVolume_;
    bool outputVolumeRestored_ = false;

    PlayerDisplay display_; // what the front ends show
    std::uint32_t mediumNumber_ = 0;
    // The disc's number of its first track, for the title.
    int firstTrackNumber_ = 1;
    DiscText discText_;    // as the selector was filled
    DiscText discOwnText_; // the disc's CD-Text alone

    // The dialogs open on the previous choice.
    QString lastSkinChoice_;
    QString lastMediaChoice_;
    std::uint32_t lastColourChoice_ = 0; // black the first time

    // The online lookup: made at the first disc when allowed; the names last found and the
    // disc they belong to (kept while the disc is out of sight in file mode); the cover.
    bool titleLookupAllowed_ = false;
    std::unique_ptr<TitleLookup> titleLookup_;
    std::string lookedUpId_;
    LookedUpTitles lookedUp_;
    QUrl lookedUpCover_;
    QUrl coverUrl_; // the shown disc's: lookedUpCover_ while that disc is in the selector
};
