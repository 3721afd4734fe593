# SPDX-License-Identifier: GPL-3.0-or-later
# MPRIS on the session bus (mpris/): one suite that drives the adapter with real D-Bus clients
# (playerctl, gdbus) on a private bus each test starts for itself.
tonalia_add_test_suite(mpris_tests mpris)
if(TARGET mpris_tests)
    target_link_libraries(mpris_tests PRIVATE tonalia_frontends tonalia_window_test_support)
    # The media types the desktop entry offers, which the adapter must report.
    target_compile_definitions(mpris_tests PRIVATE
                               TONALIA_DESKTOP_ENTRY_FILE="${TONALIA_DESKTOP_ENTRY}")
    add_dependencies(mpris_tests translations) # a handover's refusal in German reads the .qm
endif()
