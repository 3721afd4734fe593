// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reaches into the player core, for tests and benchmarks that arrange a state no command reaches
// (a track length the device failed to report, a step length never stored), run a timer's tick
// at once, or read what only the next tick would show indirectly: the timers, the component.

#include "core/player_core.h"

struct PlayerCoreTestAccess {
    static PlayerState& state(PlayerCore& core) { return core.state_; }
    static const QString& lastSkinChoice(PlayerCore& core) { return core.lastSkinChoice_; }
    static std::uint32_t lastColourChoice(PlayerCore& core) { return core.lastColourChoice_; }
    static MediaPlayer& mediaPlayer(PlayerCore& core) { return core.player_; }
    static SettingsStore& settings(PlayerCore& core) { return core.settings(); }
    static bool discPollRunning(PlayerCore& core) { return core.discPoll_.isActive(); }
    static bool fileProgressRunning(PlayerCore& core) { return core.fileProgress_.isActive(); }
    static bool retryRunning(PlayerCore& core) { return core.retry_.isActive(); }
    static PlayerDisplay& display(PlayerCore& core) { return core.display_; }
    // The ticks of the three timers, run at once; and whether the mode the latest tick read is
    // Playing.
    static void retryTick(PlayerCore& core) { core.retryTick(); }
    static void discPollTick(PlayerCore& core) { core.discPollTick(); }
    static void fileProgressTick(PlayerCore& core) { core.fileProgressTick(); }
    static bool isPlaying(PlayerCore& core) { return core.state_.mode == DeviceMode::Playing; }
    static TitleLookup* titleLookup(PlayerCore& core) { return core.titleLookup_.get(); }
};

inline PlayerState& ps(PlayerCore& core) {
    return PlayerCoreTestAccess::state(core);
}
