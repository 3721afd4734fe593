// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's start: the command line, then the application and its title, the claim of the
// session's one player (a later start hands its disc or file to the running one and ends there),
// the player core and its main window, start-up (which opens the CD device), the window shown,
// the desktop's media controls, and the event loop until the main window closes. The options
// dialog is made when it is first opened.

#include "ui/main_window.h"

#include <functional>

// Runs the program with argv; whenShown (if given) runs once the main window has been shown.
int runTonalia(int argc, char** argv, const std::function<void(MainWindow&)>& whenShown = {});
