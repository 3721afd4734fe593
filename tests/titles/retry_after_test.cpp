// SPDX-License-Identifier: GPL-3.0-or-later
// The pause a busy server's Retry-After asks for, in each form HTTP allows.
#include "platform/titles/retry_after.h"

#include <gtest/gtest.h>

namespace {

// Each row pairs a header value with the server's Date and the pause expected. With sent at
// 18:00:00, all three date spellings of 18:00:07 give 7, and 17:59:00 gives 0 rather than a
// negative pause.
TEST(RetryAfter, SecondsOrADateCountedFromTheServersClock) {
    const QByteArray sent = "Sun, 03 Jan 2027 18:00:00 GMT";
    // Six hours behind sent, so counting from the wrong clock would show: 21607 seconds instead of
    // 7. Rows whose Date is empty or unreadable count from here, 12:00:30 giving 30.
    const QDateTime now = QDateTime(QDate(2027, 1, 3), QTime(12, 0), Qt::UTC); // our clock is off
    const struct {
        const char* value;
        const char* serverDate;
        int seconds; // -1: cannot be read
    } cases[] = {
        {"0", "", 0},
        {" 120 ", "", 120},
        {"Sun, 03 Jan 2027 18:00:07 GMT", sent.constData(), 7},
        {"Sunday, 03-Jan-27 18:00:07 GMT", sent.constData(), 7},
        {"Sun Jan  3 18:00:07 2027", sent.constData(), 7},
        {"Sun, 03 Jan 2027 17:59:00 GMT", sent.constData(), 0}, // already past
        {"Sun, 03 Jan 2027 12:00:30 GMT", "", 30},              // no Date: from now
        {"Sun, 03 Jan 2027 12:00:30 GMT", "yesterday", 30},
        {"soon", sent.constData(), -1},
        {"-5", "", -1},
        {"1.5", "", -1},
        {"", "", -1},
        {"99999999999999999999", "", -1},
        {"Sun, 33 Jan 2027 18:00:07 GMT", sent.constData(), -1},
        {"Sun, 03 Jan 2027 18:00:07 CET", sent.constData(), -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const std::optional<std::chrono::seconds> pause =
            retryAfterPause(QByteArray(c.value), QByteArray(c.serverDate), now);
        // An unreadable value must give an empty optional, which is not the same as a pause of 0.
        if (c.seconds < 0) {
            EXPECT_FALSE(pause.has_value());
        } else {
            // Ends the test on failure, because the next line reads through the optional.
            ASSERT_TRUE(pause.has_value());
            EXPECT_EQ(pause->count(), c.seconds);
        }
    }
}

} // namespace
