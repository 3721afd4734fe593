# SPDX-License-Identifier: GPL-3.0-or-later
# The test suites. Each is one GoogleTest program; all share tests/support.
enable_testing()
find_package(GTest REQUIRED)
include(GoogleTest)

# Two libraries of test support, as the layers are: the fakes, the core's fixture and every
# suite's main (a QApplication) for all suites; the window fixture for the suites of the windows,
# which link it in their own cmake files (tonalia_window_test_support).
file(GLOB TONALIA_TEST_SUPPORT CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp
     ${CMAKE_SOURCE_DIR}/tests/support/*.h)
set(TONALIA_WINDOW_TEST_SUPPORT ${TONALIA_TEST_SUPPORT})
list(FILTER TONALIA_WINDOW_TEST_SUPPORT INCLUDE REGEX "/form_fixture\\.")
list(FILTER TONALIA_TEST_SUPPORT EXCLUDE REGEX "/form_fixture\\.")
add_library(tonalia_test_support STATIC ${TONALIA_TEST_SUPPORT})
target_include_directories(tonalia_test_support PUBLIC ${CMAKE_SOURCE_DIR}/tests)
target_compile_options(tonalia_test_support PRIVATE ${TONALIA_WARNINGS})
target_link_libraries(tonalia_test_support PUBLIC tonalia_core tonalia_command_line Qt6::Widgets
                      GTest::gtest GTest::gmock)
add_library(tonalia_window_test_support STATIC ${TONALIA_WINDOW_TEST_SUPPORT})
target_compile_options(tonalia_window_test_support PRIVATE ${TONALIA_WARNINGS})
target_link_libraries(tonalia_window_test_support PUBLIC tonalia_test_support tonalia_windows)

# The leak check sees GLib's and GStreamer's objects (tests/sanitizers/lsan.supp says how):
# G_SLICE=always-malloc, else GLib's slice allocator hands them out from blocks of its own; and
# stacks unwound in full, else they end at the first library built without frame pointers.
set(TONALIA_TEST_ENV "QT_QPA_PLATFORM=offscreen" "TONALIA_AUDIO_SINK=null" "G_SLICE=always-malloc"
    "ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0:malloc_context_size=16"
    "TSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/sanitizers/tsan.supp:ignore_noninstrumented_modules=1:second_deadlock_stack=1"
    "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/sanitizers/lsan.supp:print_suppressions=0" "UBSAN_OPTIONS=print_stacktrace=1" "LC_ALL=C.UTF-8")

# tonalia_add_test_suite(NAME folder...): one test program from the .cpp files of the folders
# under tests/ (not recursive), with tests/support/main.cpp as its main.
# The ThreadSanitizer build makes and runs only the suites where threads meet: the devices
# (reader, GStreamer streaming and bus threads), the core and the settings store. This is their
# one list; `make test-tsan` builds the target tsan_suites.
set(TONALIA_TSAN_SUITES cd_device_tests file_device_tests core_tests unit_tests)
if(TONALIA_TSAN)
    add_custom_target(tsan_suites)
    add_dependencies(tsan_suites ${TONALIA_TSAN_SUITES})
endif()

function(tonalia_add_test_suite name)
    if(TONALIA_TSAN AND NOT name IN_LIST TONALIA_TSAN_SUITES)
        return()
    endif()
    set(sources)
    foreach(folder ${ARGN})
        file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_compile_options(${name} PRIVATE ${TONALIA_WARNINGS})
    target_link_libraries(${name} PRIVATE tonalia_test_support)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
    # gtest_discover_tests of CMake 3.25 keeps only the first entry of a list given as the
    # ENVIRONMENT property, so the environment is set once the suite's tests are known.
    set(env_file ${CMAKE_BINARY_DIR}/${name}_env.cmake)
    file(WRITE ${env_file}
         "set_tests_properties(\${${name}_TESTS} PROPERTIES TIMEOUT 300 "
         "ENVIRONMENT [==[${TONALIA_TEST_ENV}]==])\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${env_file})
endfunction()

tonalia_add_test_suite(unit_tests unit)
tonalia_add_test_suite(core_tests core)
if(TARGET core_tests)
    add_dependencies(core_tests translations) # a line in German reads the .qm files
endif()
tonalia_add_test_suite(window_tests window)
if(TARGET window_tests)
    target_link_libraries(window_tests PRIVATE tonalia_window_test_support)
endif()

# Window tests whose fault shows only on a real window system (the offscreen platform keeps a
# native window that X11 recreates), run again on a virtual X server.
find_program(XVFB Xvfb)
if(XVFB AND TARGET window_tests)
    add_test(NAME window_tests_on_x11
             COMMAND ${CMAKE_SOURCE_DIR}/tests/support/with-x-display
                     env QT_QPA_PLATFORM=xcb $<TARGET_FILE:window_tests>
                     --gtest_filter=*KeepsItsOwner*)
    set_tests_properties(window_tests_on_x11 PROPERTIES TIMEOUT 300 ENVIRONMENT
                         "TONALIA_AUDIO_SINK=null;LC_ALL=C.UTF-8;ASAN_OPTIONS=detect_leaks=0;\
DBUS_SESSION_BUS_ADDRESS=unix:path=${CMAKE_BINARY_DIR}/no-session-bus")
    # (Leaks are checked by the same test's offscreen run; X11's client libraries keep their
    # connection buffers to the end. A bus address that leads nowhere keeps libdbus from forking
    # the tests to launch a bus for the display.)
endif()

# The code style and the layers are checked, not only advised; once, in the normal build (the
# sanitizer build would check the same files again). The targets keep the core from Qt Widgets;
# check-layers keeps each folder from including the folders above it; check-core-names keeps the
# map of the code from naming a core member a front end cannot call.
if(TONALIA_PLAIN_BUILD)
    add_test(NAME clang_format COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-format)
    add_test(NAME layers COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-layers)
    add_test(NAME core_names COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-core-names)
endif()
