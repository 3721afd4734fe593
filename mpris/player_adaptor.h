// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The MPRIS player interface: the transport, the position, the volume and the current track.
// Each method runs only when the window would let the user do the same, as the interface asks.

#include "mpris/media_control.h"

#include <QDBusAbstractAdaptor>
#include <QDBusObjectPath>
#include <QVariantMap>

namespace mpris {

class PlayerAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
    Q_PROPERTY(QString PlaybackStatus READ playbackStatus)
    Q_PROPERTY(QString LoopStatus READ loopStatus)
    Q_PROPERTY(double Rate READ rate WRITE setRate)
    Q_PROPERTY(QVariantMap Metadata READ metadata)
    Q_PROPERTY(double Volume READ volume WRITE setVolume)
    Q_PROPERTY(qlonglong Position READ position)
    Q_PROPERTY(double MinimumRate READ rate)
    Q_PROPERTY(double MaximumRate READ rate)
    Q_PROPERTY(bool CanGoNext READ canGoNext)
    Q_PROPERTY(bool CanGoPrevious READ canGoPrevious)
    Q_PROPERTY(bool CanPlay READ canPlay)
    Q_PROPERTY(bool CanPause READ canPause)
    Q_PROPERTY(bool CanSeek READ canSeek)
    Q_PROPERTY(bool CanControl READ canControl)

public:
    PlayerAdaptor(QObject* service, MediaControl& control);

    QString playbackStatus() const;
    QString loopStatus() const;
    double rate() const { return 1.0; }
    void setRate(double rate);
    QVariantMap metadata() const;
    double volume() const;
    void setVolume(double volume);
    qlonglong position() const;
    bool canGoNext() const { return control_.abilities().canGoNext; }
    bool canGoPrevious() const { return control_.abilities().canGoPrevious; }
    bool canPlay() const { return control_.abilities().canPlay; }
    bool canPause() const { return control_.abilities().canPause; }
    bool canSeek() const { return control_.abilities().canSeek; }
    bool canControl() const { return true; }

public Q_SLOTS:
    void PlayPause();
    void Play();
    void Pause();
    void Stop();
    void Next();
    void Previous();
    void Seek(qlonglong offsetUs);
    void SetPosition(const QDBusObjectPath& trackId, qlonglong positionUs);
    void OpenUri(const QString& uri);

Q_SIGNALS:
    // The position moved other than by playing: a seek, a rewind or fast-forward step.
    void Seeked(qlonglong positionUs);

private:
    MediaControl& control_;
};

} // namespace mpris
