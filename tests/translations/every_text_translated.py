#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every text the code marks for translation has a finished translation in every language, with
the same placeholders (a dropped %1 would lose a file name from a message), and the .ts files are
what lupdate makes of the sources (no text translated that the code no longer has).

Usage: every_text_translated.py LUPDATE SOURCE_DIR"""
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

lupdate, source = sys.argv[1], pathlib.Path(sys.argv[2])
kept = sorted((source / "translations").glob("*.ts"))
failures = []
with tempfile.TemporaryDirectory() as work:
    fresh = [pathlib.Path(work) / ts.name for ts in kept]
    for ts, copy in zip(kept, fresh):
        shutil.copy(ts, copy)
    folders = [str(source / f) for f in ("app", "core", "frontends", "platform", "ui")]
    subprocess.run([lupdate, "-silent", "-locations", "none", "-no-obsolete", *folders, "-ts",
                    *map(str, fresh)], check=True, capture_output=True)
    for ts, copy in zip(kept, fresh):
        if copy.read_bytes() != ts.read_bytes():
            failures.append(f"{ts.name}: not what lupdate makes of the sources "
                            "(cmake --build build --target update_translations)")
        for context in ET.parse(copy).getroot().iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                english = message.findtext("source")
                translation = message.find("translation")
                texts = [n.text or "" for n in translation.iter("numerusform")] or \
                        [translation.text or ""]
                if translation.get("type") == "unfinished" or not all(t.strip() for t in texts):
                    failures.append(f"{ts.name}: {name}: no translation of {english!r}")
                    continue
                wanted = sorted(set(re.findall(r"%\d", english)))
                for text in texts:
                    if sorted(set(re.findall(r"%\d", text))) != wanted:
                        failures.append(f"{ts.name}: {name}: {text!r} does not keep the "
                                        f"placeholders {wanted} of {english!r}")
for failure in failures:
    print("FAIL:", failure, file=sys.stderr)
sys.exit(1 if failures else 0)
