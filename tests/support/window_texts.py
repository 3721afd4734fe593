# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints what the running program's windows say, as a screen reader reads them through AT-SPI:
each window's role and name, then every named or texted element below it, indented. For a
script's failure report: the program must run with an accessibility bus and
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1.
Usage: window_texts.py PID"""
import sys
import time

import pyatspi

PID = int(sys.argv[1])


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == PID:
            return app
    return None


def text_of(node):
    try:
        text = node.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        return ""


def walk(node, depth=0):
    yield node, depth
    for child in node:
        if child is not None:
            yield from walk(child, depth + 1)


def lines_of(app):
    lines = []
    for window in app:
        if window is None:
            continue
        for node, depth in walk(window):
            name, text = node.name, text_of(node)
            if depth == 0 or name or text:
                line = "%s%s %r" % ("  " * (depth + 1), node.getRoleName(), name)
                lines.append(line + (" text %r" % text if text else ""))
    return lines


# The program registers within a second or two of its start; 20 s for a loaded machine.
deadline = time.monotonic() + 20
lines = None
while lines is None and time.monotonic() < deadline:
    try:
        found = application()
        lines = lines_of(found) if found is not None else None
    except Exception:  # the tree may change while it is read
        lines = None
    if lines is None:
        time.sleep(0.2)
print("\n".join(lines) if lines is not None else "  (the program is not on the accessibility bus)")
