// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the desktop's media controls (MPRIS) need of the player: its commands and its state.
// The player core implements it in a thin binding; the adapter in mpris_service.h only ever
// talks to the player through it, so it needs neither widgets nor the devices.

#include <QString>
#include <QUrl>

#include <cstdint>

namespace mpris {

enum class PlaybackStatus { Playing, Paused, Stopped };

// Which commands the window offers right now: each follows its transport button's enabled state.
// All but canStop are published as they are; Stop has no such property and is simply refused
// while the stop button is disabled.
struct Abilities {
    bool canPlay = false;
    bool canPause = false;
    bool canSeek = false;
    bool canGoNext = false;
    bool canGoPrevious = false;
    bool canStop = false;
    bool operator==(const Abilities&) const = default;
};

// The current track as the desktop shows it. Empty texts are unknown and are not published.
struct TrackMetadata {
    int number = 0;            // from 1; 0 when there is no current track (no disc, no file)
    std::uint32_t medium = 0;  // which disc or file this is: it changes with each one put in
    std::int64_t lengthUs = 0; // length of the current track in microseconds
    QString title;             // the disc's title for the track, or the file's title tag
    QString artist;            // its performer, or the file's artist tag
    QString album;             // the disc's title, or the file's album tag
    QUrl url;                  // the file played in file mode; empty on a disc
    QUrl artUrl;               // the album's cover picture as a file:// URL; empty without
    bool operator==(const TrackMetadata&) const = default;
};

class MediaControl {
public:
    virtual ~MediaControl() = default;

    // State, read by the adapter on every query and on every refresh.
    virtual PlaybackStatus playbackStatus() const = 0;
    virtual Abilities abilities() const = 0;
    virtual std::int64_t positionUs() const = 0; // within the current track, from its start
    virtual TrackMetadata currentTrack() const = 0;
    virtual double volume() const = 0; // 0..1, the volume slider

    // Commands. The adapter calls each only when the matching ability holds, so each can run the
    // same code as its button.
    virtual void playPause() = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual void next() = 0;
    virtual void previous() = 0;
    virtual void setPositionUs(std::int64_t us) = 0; // 0 <= us < the current track's length
    // A local file, a cue sheet or a media file, by its name's bytes (which need not be UTF-8).
    virtual void openFile(const QByteArray& fileName) = 0;
    virtual void setVolume(double volume) = 0; // 0..1
    virtual void raise() = 0;
    virtual void quit() = 0;
};

} // namespace mpris
