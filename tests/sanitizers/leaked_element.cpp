// SPDX-License-Identifier: GPL-3.0-or-later
// A program that leaks on purpose: one GStreamer element made and never unreferenced. Built only
// with AddressSanitizer, whose leak check must report it (expect_leak_report.sh), so that the
// suppressions and the environment of the suites are shown to leave a leak of ours visible.
#include <gst/gst.h>

#include <cstdio>

namespace {

// Made in a frame of its own, so that no stale copy of the pointer on main's stack keeps the
// element reachable.
[[gnu::noinline]] void leakAnElement() {
    GstElement* element = gst_element_factory_make("fakesink", "leaked");
    std::printf("made %s\n", element != nullptr ? "an element" : "nothing");
}

} // namespace

int main(int argc, char** argv) {
    gst_init(&argc, &argv);
    leakAnElement();
    return 0;
}
