// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How long a test waits before it gives up. A test names how long what it waits for takes on an
// idle machine, at the most; the wait gives up only after this many times as long, so that a
// machine whose cores are busy with another job, or ThreadSanitizer's slower threads, never fail
// it. A wait ends as soon as its condition holds: a passing test waits no longer for it.

#include "support/thread_sanitizer.h"

inline constexpr int kDeadlineFactor = kUnderThreadSanitizer ? 20 : 10;
