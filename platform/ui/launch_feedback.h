// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop's launch feedback on X11 (startup notification: the busy cursor or the bouncing
// icon a desktop shows from the click until the program's window appears). The toolkit ends it
// when the first window shows; a start that hands its work to a running player shows none, so it
// ends the feedback itself.

#include <QByteArray>

// The launch's id, from the environment. Read it before the application is made, which takes it
// from the environment.
QByteArray launchFeedbackId();

// Tells the desktop the launch with this id is over ("remove"). Does nothing without an id or
// off X11. After the application is made.
void endLaunchFeedback(const QByteArray& id);
