// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A view and dialogs for the player core without any widget: the view keeps what it was told
// last, as a window's controls would, and the dialogs answer from queues the test fills.

#include "core/player_dialogs.h"
#include "core/player_view.h"

#include <QImage>
#include <QStringList>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

class FakeView : public PlayerView {
public:
    QString trackLine, time, trackCount, totalTime, title;
    int bar = 0;
    std::optional<LampColour> lamp;     // the last colour told; reset it to see what a command does
    std::optional<LampState> lampState; // what the lamp means, as last told
    std::array<bool, 8> enabled{true, true, true, true,
                                true, true, true, true}; // in the order of kTransportButtons
    bool fileModeControls = false;
    bool modeButtonShown = false;
    QStringList selectorItems;     // what the closed box shows for each item
    QStringList selectorListItems; // what the dropped-down list shows, when it differs
    QString selectorHint = QStringLiteral("Select track");
    int selected = -1;
    bool selectorShown = true;
    bool hintsShown = true;
    std::optional<std::uint32_t> windowColour, brushColour;
    int focusRequests = 0;
    std::optional<QImage> skin; // nullopt: the built-in skin was never replaced
    bool skinCleared = false;
    std::optional<int> volume;
    bool stayOnTop = false;
    std::optional<Preferences> preferences;
    bool optionsShown = false;
    int aboutBoxes = 0;

    bool isEnabled(TransportButton button) const {
        return enabled[static_cast<std::size_t>(button)];
    }
    // Only Eject enabled, as the player leaves the buttons without a playable disc.
    bool onlyEjectEnabled() const {
        for (TransportButton button : kTransportButtons) {
            if (isEnabled(button) != (button == TransportButton::Eject)) {
                return false;
            }
        }
        return true;
    }
    bool allEnabled() const {
        for (bool on : enabled) {
            if (!on) {
                return false;
            }
        }
        return true;
    }

    void showTrackLine(const QString& text) override { trackLine = text; }
    void showTime(const QString& text) override { time = text; }
    void showTrackCount(const QString& text) override { trackCount = text; }
    void showTotalTime(const QString& text) override { totalTime = text; }
    void showPosition(int percent) override { bar = percent; }
    void showLamp(LampColour colour) override { lamp = colour; }
    void showLampState(LampState state) override { lampState = state; }
    void showTitle(const QString& text) override { title = text; }
    void enableButton(TransportButton button, bool on) override {
        enabled[static_cast<std::size_t>(button)] = on;
    }
    void showFileModeControls(bool fileMode) override { fileModeControls = fileMode; }
    void showModeButton() override { modeButtonShown = true; }
    void fillTrackSelector(int count, const QStringList& listItems) override {
        selectorItems.clear();
        for (int i = 1; i <= count; ++i) {
            selectorItems << QString::number(i);
        }
        // A list text for every item or for none, as the window needs them.
        EXPECT_TRUE(listItems.isEmpty() || listItems.size() == count) << listItems.size();
        selectorListItems = listItems;
        selected = -1;
    }
    void clearTrackSelector() override {
        selectorItems.clear();
        selectorListItems.clear();
        selected = -1;
    }
    void showTrackSelectorHint(const QString& hint) override { selectorHint = hint; }
    void selectTrack(int index) override {
        selected = index >= 0 && index < selectorItems.size() ? index : -1;
    }
    void showTrackSelector(bool shown) override { selectorShown = shown; }
    void showHints(bool shown) override { hintsShown = shown; }
    void showWindowColour(std::uint32_t colour) override { windowColour = colour; }
    void showBrushColour(std::uint32_t colour) override { brushColour = colour; }
    void focusBrushedControls() override { ++focusRequests; }
    void showSkin(const QImage& picture) override {
        skin = picture;
        skinCleared = false;
    }
    void clearSkin() override {
        skin = QImage();
        skinCleared = true;
    }
    void showVolume(int position) override { volume = position; }
    void setStayOnTop(bool onTop) override { stayOnTop = onTop; }
    void showPreferences(const Preferences& shown) override { preferences = shown; }
    void showOptions() override { optionsShown = true; }
    void hideOptions() override { optionsShown = false; }
    void showAbout() override { ++aboutBoxes; }

    // The core's display says what this view was told (the two ways of telling agree).
    const PlayerDisplay* display = nullptr;
    void playerUpdated() override {
        if (display == nullptr) {
            return;
        }
        EXPECT_EQ(display->trackLine, trackLine);
        EXPECT_EQ(display->time, time);
        EXPECT_EQ(display->trackCount, trackCount);
        EXPECT_EQ(display->totalTime, totalTime);
        EXPECT_EQ(display->title, title);
        EXPECT_EQ(display->bar, bar);
        if (lamp) {
            EXPECT_EQ(display->lamp, *lamp);
        }
        EXPECT_EQ(display->lampState, lampState);
        EXPECT_EQ(display->enabled, enabled);
        EXPECT_EQ(display->fileModeControls, fileModeControls);
        EXPECT_EQ(display->modeButtonShown, modeButtonShown);
        EXPECT_EQ(display->selectorItems, selectorItems);
        EXPECT_EQ(display->selectorListItems, selectorListItems);
        EXPECT_EQ(display->selectorHint, selectorHint);
        EXPECT_EQ(display->selected, selected);
        EXPECT_EQ(display->selectorShown, selectorShown);
        EXPECT_EQ(display->hintsShown, hintsShown);
        if (windowColour) {
            EXPECT_EQ(display->windowColour, *windowColour);
        }
        EXPECT_EQ(display->brushColour, brushColour);
        if (volume) {
            EXPECT_EQ(display->volume, *volume);
        }
        EXPECT_EQ(display->stayOnTop, stayOnTop);
    }
};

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
