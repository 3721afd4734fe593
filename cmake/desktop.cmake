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

# The stand-in portal and notification server for the real program's test on a private bus
# (tests/e2e/desktop_session.sh, registered with the other end-to-end tests).
if(NOT TONALIA_TSAN)
    add_executable(stand_in_desktop ${CMAKE_SOURCE_DIR}/tests/desktop/stand_in_desktop/main.cpp
                   ${CMAKE_SOURCE_DIR}/tests/desktop/stand_in_service.cpp)
    target_compile_options(stand_in_desktop PRIVATE ${TONALIA_WARNINGS})
    target_include_directories(stand_in_desktop PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_link_libraries(stand_in_desktop PRIVATE Qt6::DBus)
endif()
