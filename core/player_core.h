// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player: its state, the media player component, the three one-second timers (disc poll,
// file progress, start-up retry) and every user command. It has no widget: it tells a
// PlayerView what changed and asks the user through PlayerDialogs, so the main window, its keys
// and menu, and any other front end drive the same code.
//
// Every public command runs to its end or stops at the first failure, which goes to the error
// box; what the command had already changed stays changed. UI thread only.

#include "core/disc_titles.h"
#include "core/player_dialogs.h"
#include "core/player_state.h"
#include "core/player_view.h"
#include "core/preferences.h"
#include "platform/media/media_player.h"
#include "platform/settings/settings_store.h"
#include "platform/sound/aux_audio.h"

#include <QString>
#include <QTimer>

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

// What the player needs from the system; the program passes the real ones, tests fakes.
struct PlayerDevices {
    std::shared_ptr<MediaDeviceFactory> media;
    std::shared_ptr<AuxAudio> sound; // may be null: no volume control at all
};

class PlayerCore {
public:
    // The main window's caption, which the title shows when it mirrors nothing.
    static inline const QString kCaption = QStringLiteral("Tonalia 3.0");
    static constexpr int kTickMs = 1000;

    PlayerCore(PlayerDevices devices, PlayerView& view, PlayerDialogs& dialogs);
    ~PlayerCore();
    PlayerCore(const PlayerCore&) = delete;
    PlayerCore& operator=(const PlayerCore&) = delete;

    // --- start-up: opens the CD device and applies the stored settings; while another program
    // holds the drive it shows "Drive in use" and retries once a second.
    void start();

    // --- the ticks of the three timers (public so tests and benchmarks can run one)
    void discPollTick();
    void fileProgressTick();
    void retryTick();

    // --- transport
    void playPause();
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

    // --- file mode
    void switchMode();
    void openFile();
    void openFile(const QString& path); // a file named by a front end, as if picked in the dialog
    void filePlayPause();
    // A disc or file a front end names (the desktop's "open"): a disc image (or a drive) becomes
    // the disc, in CD mode, as when the command line names it; any other file opens in file
    // mode. A disc that cannot be opened is reported and the player goes on as it was.
    void openMedia(const QString& path);

    // --- appearance
    void selectSkin();
    void removeSkin();
    void selectColour();
    void setVolume(int position); // the user moved the volume slider (0 to 65535)

    // --- options and the rest
    void loadPreferences(); // program start: reads the stored "Stop CD on exit" only
    void options();         // fills the options dialog from the store and shows it
    void editPreferences(const Preferences& shown);   // the dialog's boxes as they stand now
    void applyPreferences(const Preferences& chosen); // OK: apply, store, hide
    void resetSkinAndColour();                        // forget the stored skin and colour
    void about();
    // The program ends: stops the CD when the dialog's "Stop CD on exit" is ticked, then closes
    // the device.
    void shutDown();

    // Called after every disc poll and file progress tick, so other front ends can follow.
    void setAfterTick(std::function<void()> listener) { afterTick_ = std::move(listener); }

    // --- state, for any front end
    PlayerMode mode() const { return state_.mode; }
    bool isPlaying() const { return state_.mode == PlayerMode::Playing; }
    bool inCdMode() const { return state_.cdMode; }
    int currentTrack() const { return state_.currentTrack; }
    int trackCount() const { return state_.trackCount; }
    // The titles of the disc in the track selector (its CD-Text); empty without.
    const DiscText& discText() const { return discText_; }
    // Position within the current track and its length, ms, as the latest tick read them.
    std::int32_t positionInTrackMs() const { return state_.positionMs - state_.trackStartMs; }
    std::int32_t trackLengthMs() const { return state_.trackLengthMs; }
    int volume() const { return volume_; }
    bool isEnabled(TransportButton button) const;
    int barPercent() const { return barPercent_; }
    // What the lamp means, as the view was last told (nothing before start-up).
    std::optional<LampState> lampState() const { return lampState_; }
    QString title() const { return title_; }
    std::uint32_t windowColour() const { return windowColour_; }
    const Preferences& shownPreferences() const { return shown_; }
    const PlayerState& state() const { return state_; }
    bool discPollRunning() const { return discPoll_.isActive(); }
    bool fileProgressRunning() const { return fileProgress_.isActive(); }
    bool retryRunning() const { return retry_.isActive(); }

    // The component and the settings object (made on demand before start-up could make it).
    MediaPlayer& mediaPlayer() { return player_; }
    SettingsStore& settings();
    bool hasSettings() const { return settings_ != nullptr; }

private:
    friend struct PlayerCoreTestAccess; // tests arrange states no command reaches

    template <typename F> void guard(F&& command) {
        try {
            command();
        } catch (const std::exception& error) {
            dialogs_.showError(QString::fromUtf8(error.what()));
        }
    }

    // Start-up.
    void openCdAndApplySettings();
    void applyStoredSettings();
    void showDriveInUse();
    // The disc monitor's pieces.
    bool isDataDisc();
    void showDiscTotals();
    void showNoPlayableDisc(const QString& why);
    void showTrayOpened();
    void mediumArrived();
    void readTrackFigures();
    void updateTrackAndTime();
    void pollDisc();
    void followFile();
    void fillTrackSelector();
    void clearTrackSelector();
    void showSelectorHint(const QString& hint);
    // Transport pieces.
    void stopAtTrackStart();
    void ejectOrClose();
    void stepBy(std::int32_t deltaMs);
    // File mode pieces.
    void switchToFileMode();
    void switchToCdMode();
    void leaveFileMode();
    void openDisc(const QString& path);
    void showNewDisc();
    // Appearance and preferences.
    void loadSkin(const QString& path);
    void readPreferences();
    void apply(const Preferences& chosen);
    // Small helpers that keep the view and the core's record of it together.
    void enableTransport(bool enabled);
    void enable(TransportButton button, bool enabled);
    void showBar(std::int32_t percent);
    void setTitle(const QString& title);
    void setLamp(LampColour colour);
    LampState deviceLampState() const; // from the device mode the latest tick read
    void tellLampState(LampState state);

    PlayerState state_;
    MediaPlayer player_;
    std::shared_ptr<AuxAudio> sound_;
    PlayerView& view_;
    PlayerDialogs& dialogs_;
    std::unique_ptr<SettingsStore> settings_;
    QTimer discPoll_;
    QTimer fileProgress_;
    QTimer retry_;
    std::function<void()> afterTick_;

    // What the view shows, as far as the player reads it back.
    std::array<bool, std::size(kTransportButtons)> enabled_{};
    int barPercent_ = 0;
    std::optional<LampState> lampState_;
    QString title_;
    int volume_ = 0;
    std::uint32_t windowColour_ = 0x989898;
    DiscText discText_;                                      // as the selector was filled
    QString selectorHint_ = disc_titles::kPlainSelectorHint; // as the view shows it
    Preferences shown_;                                      // the options dialog's content

    // The dialogs open on the previous choice.
    QString lastSkinChoice_;
    QString lastMediaChoice_;
    std::uint32_t lastColourChoice_ = 0; // black the first time
};
