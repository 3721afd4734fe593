// SPDX-License-Identifier: GPL-3.0-or-later
// The check of the rule "user-interface thread only": silent on that thread, and in the builds
// that check, the end of the program with the place named when another thread calls.
#include "platform/threads/ui_thread.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

void callFromAnotherThread() {
    std::thread other([] { assertUiThread(); });
    other.join();
}

TEST(UiThreadDeathTest, AnotherThreadEndsTheProgramWhereTheChecksAreBuiltIn) {
    assertUiThread(); // the test's own thread is the application's
#ifdef TONALIA_CHECK_THREADS
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(callFromAnotherThread(),
                 "ui_thread_test.cpp:[0-9]+: .*is for the user-interface thread only");
#else
    callFromAnotherThread(); // the program users run leaves the check out
#endif
}

} // namespace
