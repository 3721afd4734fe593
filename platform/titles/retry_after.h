// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pause an HTTP Retry-After header asks for: a number of seconds, or a date in any of the
// three forms HTTP allows ("Sun, 06 Nov 1994 08:49:37 GMT", "Sunday, 06-Nov-94 08:49:37 GMT",
// "Sun Nov  6 08:49:37 1994"), counted from the server's own Date when it sent a readable one
// (so that a clock set wrong on either side does not count), else from now.

#include <QByteArray>
#include <QDateTime>

#include <chrono>
#include <optional>

// An HTTP date, in UTC; invalid when text is none.
QDateTime readHttpDate(const QByteArray& text);

// The pause (never below zero), or nothing when the value cannot be read. Any thread.
std::optional<std::chrono::seconds>
retryAfterPause(const QByteArray& value, const QByteArray& serverDate, const QDateTime& now);
