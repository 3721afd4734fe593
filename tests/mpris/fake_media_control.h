// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A player for the MPRIS adapter: its state is what the test sets, and every command it receives
// is written down in order, with its argument, as the player core would have received it.

#include "mpris/media_control.h"

#include <QString>
#include <QStringList>

namespace mpris_test {

class FakeMediaControl : public mpris::MediaControl {
public:
    mpris::PlaybackStatus status = mpris::PlaybackStatus::Stopped;
    mpris::Abilities can;
    std::int64_t position = 0;
    mpris::TrackMetadata track;
    double level = 0.5;
    QStringList commands;

    mpris::PlaybackStatus playbackStatus() const override { return status; }
    mpris::Abilities abilities() const override { return can; }
    std::int64_t positionUs() const override { return position; }
    mpris::TrackMetadata currentTrack() const override { return track; }
    double volume() const override { return level; }

    void playPause() override { commands << QStringLiteral("playPause"); }
    void play() override { commands << QStringLiteral("play"); }
    void pause() override { commands << QStringLiteral("pause"); }
    void stop() override { commands << QStringLiteral("stop"); }
    void next() override { commands << QStringLiteral("next"); }
    void previous() override { commands << QStringLiteral("previous"); }
    void setPositionUs(std::int64_t us) override {
        commands << QStringLiteral("setPositionUs %1").arg(us);
    }
    // The name's bytes, a byte outside plain ASCII as %XX, so the test sees exactly which.
    void openFile(const QByteArray& fileName) override {
        commands << QStringLiteral("openFile ") +
                        QString::fromLatin1(fileName.toPercentEncoding("/ "));
    }
    void setVolume(double volume) override {
        commands << QStringLiteral("setVolume %1").arg(volume);
    }
    void raise() override { commands << QStringLiteral("raise"); }
    void quit() override { commands << QStringLiteral("quit"); }

    // A disc playing track 3 of 60 seconds at 10 s, every button enabled.
    void playDiscTrack() {
        status = mpris::PlaybackStatus::Playing;
        can = {true, true, true, true, true, true};
        position = 10'000'000;
        track = {};
        track.number = 3;
        track.lengthUs = 60'000'000;
    }
};

} // namespace mpris_test
