// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's start: the command line, then the application, its title, the player core and
// its front ends (the main window, then the desktop's media controls), the core's start-up
// (which opens the CD device), and the event loop until the main window closes. The options
// dialog is made when it is first opened.

#include "ui/main_window.h"

#include <functional>

// Runs the program with argv; whenShown (if given) runs once the main window has been shown.
int runTonalia(int argc, char** argv, const std::function<void(MainWindow&)>& whenShown = {});
