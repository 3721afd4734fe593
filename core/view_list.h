// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The views subscribed to the player: each call of PlayerView goes to every one of them, in the
// order they subscribed. UI thread only; a view subscribes and unsubscribes itself only, never from
// inside one of these calls.

#include "core/player_view.h"

#include <algorithm>
#include <vector>

class ViewList final : public PlayerView {
public:
    void add(PlayerView& view) { views_.push_back(&view); }
    void remove(PlayerView& view) { std::erase(views_, &view); }

    void showTrackLine(const QString& text) override { tell(&PlayerView::showTrackLine, text); }
    void showTime(const QString& text) override { tell(&PlayerView::showTime, text); }
    void showTrackCount(const QString& text) override { tell(&PlayerView::showTrackCount, text); }
    void showTotalTime(const QString& text) override { tell(&PlayerView::showTotalTime, text); }
    void showPosition(int percent) override { tell(&PlayerView::showPosition, percent); }
    void showLamp(LampColour colour) override { tell(&PlayerView::showLamp, colour); }
    void showLampState(LampState state) override { tell(&PlayerView::showLampState, state); }
    void showTitle(const QString& title) override { tell(&PlayerView::showTitle, title); }
    void enableButton(TransportButton button, bool enabled) override {
        tell(&PlayerView::enableButton, button, enabled);
    }
    void showFileModeControls(bool fileMode) override {
        tell(&PlayerView::showFileModeControls, fileMode);
    }
    void showModeButton() override { tell(&PlayerView::showModeButton); }
    void fillTrackSelector(int count, const QStringList& listItems) override {
        tell(&PlayerView::fillTrackSelector, count, listItems);
    }
    void clearTrackSelector() override { tell(&PlayerView::clearTrackSelector); }
    void selectTrack(int index) override { tell(&PlayerView::selectTrack, index); }
    void showTrackSelector(bool shown) override { tell(&PlayerView::showTrackSelector, shown); }
    void showTrackSelectorHint(const QString& hint) override {
        tell(&PlayerView::showTrackSelectorHint, hint);
    }
    void showHints(bool shown) override { tell(&PlayerView::showHints, shown); }
    void showWindowColour(std::uint32_t colour) override {
        tell(&PlayerView::showWindowColour, colour);
    }
    void showBrushColour(std::uint32_t colour) override {
        tell(&PlayerView::showBrushColour, colour);
    }
    void focusBrushedControls() override { tell(&PlayerView::focusBrushedControls); }
    void showSkin(const QImage& picture) override { tell(&PlayerView::showSkin, picture); }
    void clearSkin() override { tell(&PlayerView::clearSkin); }
    void showVolume(int position) override { tell(&PlayerView::showVolume, position); }
    void setStayOnTop(bool onTop) override { tell(&PlayerView::setStayOnTop, onTop); }
    void showPreferences(const Preferences& preferences) override {
        tell(&PlayerView::showPreferences, preferences);
    }
    void showOptions() override { tell(&PlayerView::showOptions); }
    void hideOptions() override { tell(&PlayerView::hideOptions); }
    void showAbout() override { tell(&PlayerView::showAbout); }
    void playerUpdated() override { tell(&PlayerView::playerUpdated); }

private:
    template <typename... Params, typename... Args>
    void tell(void (PlayerView::*method)(Params...), const Args&... args) {
        for (PlayerView* view : views_) {
            (view->*method)(args...);
        }
    }

    std::vector<PlayerView*> views_;
};
