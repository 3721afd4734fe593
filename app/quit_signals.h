// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SIGTERM (a session ending, `kill`) and SIGINT (Ctrl+C in the terminal it was started from) end
// the program as the desktop's Quit does: its window closes and the player ends normally, so
// what it keeps for the next start (the volume the slider rested on for less than its second) is
// stored. The signal handler only writes a byte to a pipe; the event loop reads it and quits.
// A second such signal, while the first is being served, ends the program at once.

#include <QObject>

#include <functional>
#include <memory>

class QSocketNotifier;

class QuitOnSignals : public QObject {
public:
    // From now until destroyed, SIGTERM and SIGINT run quit on the event loop (UI thread).
    explicit QuitOnSignals(std::function<void()> quit);
    ~QuitOnSignals() override;
    QuitOnSignals(const QuitOnSignals&) = delete;
    QuitOnSignals& operator=(const QuitOnSignals&) = delete;

private:
    std::function<void()> quit_;
    std::unique_ptr<QSocketNotifier> notifier_;
};
