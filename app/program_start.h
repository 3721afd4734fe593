// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's start: the command line, then the application, its title, the main window (which
// opens the CD device while it is created), the hidden options dialog, and the event loop until
// the main window closes.

#include "ui/main_window.h"

#include <functional>

// Runs the program with argv; whenShown (if given) runs once the main window has been shown.
int runTonalia(int argc, char** argv, const std::function<void(MainWindow&)>& whenShown = {});
