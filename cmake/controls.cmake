# SPDX-License-Identifier: GPL-3.0-or-later
# The control classes of platform/ui: one suite that drives them as a user would, through the
# window system's own event path (QtTest), on the offscreen platform.
find_package(Qt6 REQUIRED COMPONENTS Test)

tonalia_add_test_suite(control_tests controls)
if(TARGET control_tests)
    target_link_libraries(control_tests PRIVATE Qt6::Test tonalia_controls)
endif()
