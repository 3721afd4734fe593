# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader sees of the three windows: through Qt's accessibility interfaces on the
# offscreen platform, and through AT-SPI itself with the real program on a private bus.
tonalia_add_test_suite(accessibility_tests accessibility)

find_program(XVFB Xvfb)
find_program(DBUS_RUN_SESSION dbus-run-session)
if(NOT TONALIA_TSAN AND XVFB AND DBUS_RUN_SESSION)
    add_test(NAME accessibility_atspi
             COMMAND ${CMAKE_SOURCE_DIR}/tests/accessibility/atspi_view.sh ${CMAKE_BINARY_DIR})
    # The accessibility bridge's D-Bus connections live to the program's end; leaks are checked
    # by the other runs of the same code.
    set_tests_properties(accessibility_atspi PROPERTIES TIMEOUT 180 ENVIRONMENT
                         "TONALIA_AUDIO_SINK=null;LC_ALL=C.UTF-8;ASAN_OPTIONS=detect_leaks=0")
endif()
if(TARGET accessibility_tests)
    target_link_libraries(accessibility_tests PRIVATE tonalia_window_test_support)
endif()
