// The player core's construction, its guard, and the helpers that keep the view and the core's
// record of what it shows together.
#include "core/player_core.h"

#include <algorithm>

PlayerCore::PlayerCore(PlayerDevices devices, PlayerView& view, PlayerDialogs& dialogs)
    : player_(std::move(devices.media)), sound_(std::move(devices.sound)), view_(view),
      dialogs_(dialogs) {
    // The buttons are enabled until the first tick or a busy drive says otherwise.
    enabled_.fill(true);
    for (QTimer* timer : {&discPoll_, &fileProgress_, &retry_}) {
        timer->setInterval(kTickMs);
    }
    QObject::connect(&discPoll_, &QTimer::timeout, [this] { discPollTick(); });
    QObject::connect(&fileProgress_, &QTimer::timeout, [this] { fileProgressTick(); });
    QObject::connect(&retry_, &QTimer::timeout, [this] { retryTick(); });
}

PlayerCore::~PlayerCore() = default;

void PlayerCore::start() {
    // The disc poll runs from the start; start-up stops it while the drive is in use.
    discPoll_.start();
    guard([this] { openCdAndApplySettings(); });
}

SettingsStore& PlayerCore::settings() {
    if (!settings_) {
        settings_ = std::make_unique<SettingsStore>(kSettingsKey);
    }
    return *settings_;
}

bool PlayerCore::isEnabled(TransportButton button) const {
    return enabled_[static_cast<std::size_t>(button)];
}

void PlayerCore::enable(TransportButton button, bool enabled) {
    enabled_[static_cast<std::size_t>(button)] = enabled;
    view_.enableButton(button, enabled);
}

void PlayerCore::enableTransport(bool enabled) {
    for (TransportButton button : kTransportButtons) {
        enable(button, enabled);
    }
}

void PlayerCore::showBar(std::int32_t percent) {
    // The bar's range is 0 to 100; a value outside shows as the nearest end.
    barPercent_ = std::clamp<std::int32_t>(percent, 0, 100);
    view_.showPosition(barPercent_);
}

void PlayerCore::setTitle(const QString& title) {
    title_ = title;
    view_.showTitle(title);
}

void PlayerCore::setLamp(LampColour colour) {
    view_.showLamp(colour);
}
