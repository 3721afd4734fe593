# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the running program's three windows through AT-SPI as a screen reader does, and fails
when a control is unnamed or a main control is not what a reader should hear.
Usage: atspi_view.py PID"""
import subprocess
import sys
import time

import pyatspi

PID = int(sys.argv[1])
failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message, file=sys.stderr)


def wait_for(what, probe, seconds=20):
    """The first true answer of probe within the time, else a failure and None."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            found = probe()
        except Exception:  # the tree may change while it is read
            found = None
        if found:
            return found
        time.sleep(0.2)
    fail("timed out waiting for " + what)
    return None


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == PID:
            return app
    return None


def window(app, name, role):
    for child in app:
        if child is not None and child.name == name and child.getRoleName() == role:
            return child
    return None


def main_window(app):
    """The top-level window that holds the status lamp."""
    for child in app:
        if child is None or child.getRoleName() != "frame":
            continue
        for node, _ in walk(child):
            if node.name == "Status lamp":
                return child
    return None


def walk(node, depth=0):
    yield node, depth
    for child in node:
        if child is not None:
            yield from walk(child, depth + 1)


def check_named(top):
    """Every node below the window has a name, but frames and dividing lines inside it."""
    for node, depth in walk(top):
        role = node.getRoleName()
        decoration = role == "separator" or (role == "frame" and depth > 0)
        if not decoration and not node.name.strip():
            fail("%s: an unnamed %s" % (top.name, role))


def named(top, name, role):
    for node, _ in walk(top):
        if node.name == name and node.getRoleName() == role:
            return node
    fail("%s: no %s named %r" % (top.name, role, name))
    return None


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def press_keys(keys):
    windows = subprocess.run(["xdotool", "search", "--pid", str(PID), "--onlyvisible", "--name",
                              "Tonalia"], capture_output=True, text=True).stdout.split()
    if not windows:
        fail("no main window to send %s to" % keys)
        return
    subprocess.run(["xdotool", "windowfocus", "--sync", windows[0]], check=False)
    subprocess.run(["xdotool", "key", "--clearmodifiers", keys], check=False)


app = wait_for("the program on the accessibility bus", application)
if app is None:
    sys.exit(1)


main = wait_for("the main window with its lamp", lambda: main_window(app))
if main is None:
    sys.exit(1)
lamp = named(main, "Status lamp", "status bar")
wait_for("the disc to be read", lambda: text_of(lamp) == "stopped")
check_named(main)
for name in ["Play", "Pause", "Stop", "Eject", "Rewind", "Fast forward", "Previous track",
             "Next track", "Mode"]:
    named(main, name, "push button")
play = named(main, "Play", "push button")
if play is not None and play.description != "Play":
    fail("the Play button's description is %r" % play.description)
for name in ["Time", "Track information", "Track count", "Total play time"]:
    named(main, name, "label")

bar = named(main, "Position", "progress bar")
if bar is not None:
    value = bar.queryValue()
    if (value.minimumValue, value.maximumValue) != (0, 100):
        fail("the position bar runs %s..%s" % (value.minimumValue, value.maximumValue))

slider = named(main, "Volume", "slider")
if slider is not None:
    value = slider.queryValue()
    if (value.minimumValue, value.maximumValue, value.minimumIncrement) != (0, 65535, 150):
        fail("the volume slider: %s..%s step %s" % (value.minimumValue, value.maximumValue,
                                                   value.minimumIncrement))

selector = named(main, "Track", "combo box")


def track_items():
    return [node.name for node, _ in walk(selector) if node.getRoleName() == "list item"]


# The first tick after start-up fills the selector with the disc's tracks, "1" to the last, each
# read as the list shows it: its number, then the disc's title for it where there is one.
if selector is not None:
    wait_for("the track selector's items", track_items)
    items = track_items()
    if not items or [item.split("  ")[0] for item in items] != [
            str(n) for n in range(1, len(items) + 1)]:
        fail("the track selector's items are %r" % items)

# Pressing Play as a reader does, through its action: the lamp says so, the bar moves on.
if play is not None:
    action = play.queryAction()
    action.doAction(next(i for i in range(action.nActions) if action.getName(i) == "Press"))
    wait_for("the lamp to say playing", lambda: text_of(lamp) == "playing")
    wait_for("the position bar to move", lambda: bar.queryValue().currentValue > 0, seconds=60)

# The options dialog and the about box, opened by their keys.
press_keys("ctrl+o")
options = wait_for("the options dialog", lambda: window(app, "Options", "dialog"))
if options is not None:
    check_named(options)
    for name in ["Stop CD on exit", "Auto Play after loading", "Show track info on the taskbar",
                 "Stay on top", "Show Tool Tips"]:
        named(options, name, "check box")
    named(options, "OK", "push button")
    arrows = named(options, "Seconds on rew/ffwd arrows", "spin button")
    if arrows is not None and arrows.queryValue().currentValue != 20:
        fail("the step arrows show %s" % arrows.queryValue().currentValue)

press_keys("ctrl+a")
about = wait_for("the about box", lambda: window(app, "About Tonalia", "dialog"))
if about is not None:
    check_named(about)
    named(about, "OK", "push button")
    named(about, "Merindal", "label")

if failures:
    sys.exit(1)
print("ok: the three windows as a screen reader sees them")
