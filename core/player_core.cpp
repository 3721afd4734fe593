// SPDX-License-Identifier: GPL-3.0-or-later
// The player core's construction, and the helpers that write its display.
#include "core/player_core.h"

#include "platform/titles/title_lookup.h"

#include <algorithm>

PlayerCore::PlayerCore(PlayerDevices devices, PlayerDialogs& dialogs)
    : player_(std::move(devices.media)), sound_(std::move(devices.sound)), dialogs_(dialogs) {
    for (QTimer* timer : {&discPoll_, &fileProgress_, &retry_}) {
        timer->setInterval(kTickMs);
    }
    QObject::connect(&discPoll_, &QTimer::timeout, [this] { discPollTick(); });
    QObject::connect(&fileProgress_, &QTimer::timeout, [this] { fileProgressTick(); });
    QObject::connect(&retry_, &QTimer::timeout, [this] { retryTick(); });
    outputVolumeRest_.setSingleShot(true);
    outputVolumeRest_.setInterval(kVolumeRestMs);
    QObject::connect(&outputVolumeRest_, &QTimer::timeout, [this] {
        const UpdateNews news(*this);
        guard([this] { storeOutputVolume(); });
    });
}

PlayerCore::~PlayerCore() = default;

void PlayerCore::start() {
    const UpdateNews news(*this);
    // The disc poll runs from the start; start-up stops it while the drive is in use.
    discPoll_.start();
    guard([this] { openCdAndApplySettings(); });
    tellLampState(deviceLampState());
}

SettingsStore& PlayerCore::settings() {
    if (!settings_) {
        settings_ = std::make_unique<SettingsStore>(kSettingsKey);
    }
    return *settings_;
}

namespace {
// Where the requests go while no window is attached (a core under test, a benchmark).
class NoWindow final : public WindowRequests {
public:
    void showSkin(const QImage&) override {}
    void clearSkin() override {}
    void focusBrushedControls() override {}
    void showOptions() override {}
    void hideOptions() override {}
};
} // namespace

WindowRequests& PlayerCore::requestWindow() {
    static NoWindow nowhere;
    return window_ ? *window_ : nowhere;
}

bool PlayerCore::isEnabled(TransportButton button) const {
    return display_.isEnabled(button);
}

void PlayerCore::enable(TransportButton button, bool enabled) {
    display_.enabled[static_cast<std::size_t>(button)] = enabled;
}

void PlayerCore::enableTransport(bool enabled) {
    for (TransportButton button : kTransportButtons) {
        enable(button, enabled);
    }
}

void PlayerCore::showBar(std::int32_t percent) {
    // The bar's range is 0 to 100; a value outside shows as the nearest end.
    display_.bar = std::clamp<std::int32_t>(percent, 0, 100);
}

void PlayerCore::fillSelector(const QStringList& listItems) {
    display_.selectorItems.clear();
    for (int i = 1; i <= state_.trackCount; ++i) {
        display_.selectorItems << QString::number(i);
    }
    display_.selectorListItems = listItems;
    display_.selected = -1;
}

void PlayerCore::emptySelector() {
    display_.selectorItems.clear();
    display_.selectorListItems.clear();
    display_.selected = -1;
}

// An index the selector does not hold selects nothing, as the box does.
void PlayerCore::selectInSelector(int index) {
    display_.selected = index >= 0 && index < display_.selectorItems.size() ? index : -1;
}

void PlayerCore::setTitle(const QString& title) {
    display_.title = title;
}

// What the lamp means in words. A command tells it at once with the colour it sets; every tick
// then tells it from the device mode it read. So the words also tell a navy lamp's "no disc" from
// "stopped", and stay "paused" where the monitor turns the lamp lime on entering a track while
// the disc is paused.
void PlayerCore::setLamp(LampColour colour) {
    display_.lamp = colour;
    switch (colour) {
    case LampColour::Playing:
        return tellLampState(LampState::Playing);
    case LampColour::Paused:
        return tellLampState(LampState::Paused);
    case LampColour::Stopped:
        return tellLampState(LampState::Stopped);
    }
}

LampState PlayerCore::deviceLampState() const {
    if (state_.cdMode && hasNoMedium(state_.mode)) {
        return LampState::NoDisc;
    }
    // In file mode before a file is open, the mode read last belongs to the disc.
    if (!state_.cdMode && !player_.isOpen()) {
        return LampState::Stopped;
    }
    switch (state_.mode) {
    case DeviceMode::Playing:
        return LampState::Playing;
    case DeviceMode::Paused:
        return LampState::Paused;
    default:
        return LampState::Stopped;
    }
}

void PlayerCore::tellLampState(LampState state) {
    display_.lampState = state;
}
