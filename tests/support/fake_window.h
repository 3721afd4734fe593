// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window's requests and dialogs for the player core without any widget: the requests are
// counted, and the dialogs answer from queues the test fills.

#include "core/player_dialogs.h"
#include "core/player_display.h"
#include "core/window_requests.h"

#include <QImage>
#include <QStringList>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

// What the player asked of a window: the skin picture, the focus, the options dialog. What it
// shows is in the core's display (PlayerCore::display()).
class FakeWindow : public WindowRequests {
public:
    std::optional<QImage> skin; // nullopt: the built-in skin was never replaced
    bool skinCleared = false;
    int focusRequests = 0;
    bool optionsShown = false;

    void focusBrushedControls() override { ++focusRequests; }
    void showSkin(const QImage& picture) override {
        skin = picture;
        skinCleared = false;
    }
    void clearSkin() override {
        skin = QImage();
        skinCleared = true;
    }
    void showOptions() override { optionsShown = true; }
    void hideOptions() override { optionsShown = false; }
};

// Only Eject enabled, as the player leaves the buttons without a playable disc.
inline bool onlyEjectEnabled(const PlayerDisplay& shown) {
    for (TransportButton button : kTransportButtons) {
        if (shown.isEnabled(button) != (button == TransportButton::Eject)) {
            return false;
        }
    }
    return true;
}
inline bool allEnabled(const PlayerDisplay& shown) {
    for (TransportButton button : kTransportButtons) {
        if (!shown.isEnabled(button)) {
            return false;
        }
    }
    return true;
}

class FakePlayerDialogs : public PlayerDialogs {
public:
    std::deque<std::optional<QString>> files; // an empty queue answers "cancel"
    std::deque<std::optional<std::uint32_t>> colours;
    std::vector<FileRequest> fileRequests;
    std::vector<std::uint32_t> colourRequests;
    QStringList errors;

    std::optional<QString> pickFile(const FileRequest& request) override {
        fileRequests.push_back(request);
        if (files.empty()) {
            return std::nullopt;
        }
        const bool chosen = files.front().has_value();
        const QString name = chosen ? *files.front() : QString();
        files.pop_front();
        return chosen ? std::optional<QString>(name) : std::nullopt;
    }
    std::optional<std::uint32_t> pickColour(std::uint32_t initial) override {
        colourRequests.push_back(initial);
        if (colours.empty()) {
            return std::nullopt;
        }
        const std::optional<std::uint32_t> answer = colours.front();
        colours.pop_front();
        return answer;
    }
    void showError(const QString& text) override { errors << text; }
    void showDesktopError(const QString& text) override { desktopErrors << text; }
    QStringList desktopErrors; // errors of the desktop's commands, which share one box
};
