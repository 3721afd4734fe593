# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop session's services (frontends/sleep_inhibitor.*, frontends/track_notifier.*): one
# suite whose stand-in services answer on a private bus each test starts for itself.
tonalia_add_test_suite(desktop_tests desktop)
if(TARGET desktop_tests)
    target_sources(desktop_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/mpris/bus_fixture.cpp)
    target_link_libraries(desktop_tests PRIVATE tonalia_frontends)
endif()
if(TARGET desktop_tests)
    add_dependencies(desktop_tests translations) # the suite reads the .qm files the build made
endif()
