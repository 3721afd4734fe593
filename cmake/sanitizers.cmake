# SPDX-License-Identifier: GPL-3.0-or-later
# The leak check itself is checked, in the AddressSanitizer build: a program that leaks a
# GStreamer element must fail with LeakSanitizer's report, under the suites' own environment
# (their suppressions and G_SLICE=always-malloc, without which GLib's slices hide such a leak).
if(TONALIA_SANITIZE)
    add_executable(leaked_element ${CMAKE_SOURCE_DIR}/tests/sanitizers/leaked_element.cpp)
    target_link_libraries(leaked_element PRIVATE PkgConfig::GST)
    add_test(NAME leak_check_reports_a_leaked_element
             COMMAND ${CMAKE_SOURCE_DIR}/tests/sanitizers/expect_leak_report.sh
                     $<TARGET_FILE:leaked_element>)
    set_tests_properties(leak_check_reports_a_leaked_element PROPERTIES TIMEOUT 120
                         ENVIRONMENT "${TONALIA_TEST_ENV}")
endif()
