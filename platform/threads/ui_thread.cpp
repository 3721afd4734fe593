// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/threads/ui_thread.h"

#ifdef TONALIA_CHECK_THREADS

#include <QCoreApplication>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

void assertUiThread(std::source_location where) {
    const QCoreApplication* application = QCoreApplication::instance();
    const bool onUiThread = application != nullptr
                                ? application->thread() == QThread::currentThread()
                                : ::gettid() == ::getpid();
    if (!onUiThread) {
        std::fprintf(stderr, "%s:%u: %s is for the user-interface thread only\n", where.file_name(),
                     static_cast<unsigned>(where.line()), where.function_name());
        std::abort();
    }
}

#endif
