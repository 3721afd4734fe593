#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a program that leaks a GStreamer element, in the suites' sanitizer environment, and
# passes only when LeakSanitizer reports that leak (its stack names the call that made it).
# Usage: expect_leak_report.sh PROGRAM
set -uo pipefail
report=$("$1" 2>&1)
status=$?
if [ "$status" -eq 0 ]; then
    echo "FAIL: the leak was not reported (exit status 0)"
    echo "$report"
    exit 1
fi
if ! grep -q "ERROR: LeakSanitizer: detected memory leaks" <<<"$report" ||
    ! grep -q "gst_element_factory_make" <<<"$report"; then
    echo "FAIL: no leak report naming the element's allocation"
    echo "$report"
    exit 1
fi
echo "ok: the leaked element is reported"
