#pragma once
// The program's start after the command line: title, main window, options dialog, event loop.

#include "shell/form1.h"

class QApplication;

int runProgram(QApplication& application, FormDeps deps);
