# SPDX-License-Identifier: GPL-3.0-or-later
# The sound tier: tests that play into a private sound server of their own (PulseAudio with a
# null sink, started and stopped by each test) and record what reaches it. They run beside the
# fake-sink suites, with the system's sound output instead of the null sink, and skip with the
# reason when the server cannot start. Not in the ThreadSanitizer build, which runs the fake-sink
# device suites.
if(TONALIA_TSAN)
    return()
endif()

pkg_check_modules(PULSE_SIMPLE IMPORTED_TARGET libpulse-simple)
if(NOT PULSE_SIMPLE_FOUND)
    message(WARNING "libpulse-simple is missing (scripts/install-deps): no sound server tests")
    return()
endif()

file(GLOB TONALIA_SOUND_TESTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/sound/*.cpp)
add_executable(sound_server_tests ${TONALIA_SOUND_TESTS})
target_compile_options(sound_server_tests PRIVATE ${TONALIA_WARNINGS})
# The emulated drive takes over the program's calls at the drive's node once a test attaches it.
target_link_libraries(sound_server_tests PRIVATE tonalia_test_support PkgConfig::PULSE_SIMPLE
                      emulated_drive_preload emulated_drive_control)
gtest_discover_tests(sound_server_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
# The suites' environment less the null sink (each test names its own server in PULSE_SERVER).
set(TONALIA_SOUND_TEST_ENV ${TONALIA_TEST_ENV})
list(FILTER TONALIA_SOUND_TEST_ENV EXCLUDE REGEX "^TONALIA_AUDIO_SINK=")
# The test that keeps both cores busy runs alone, so that its load is on its own sound only.
set(TONALIA_LOAD_TEST WithSoundServer.ThirtySecondsOnBusyCoresAreHeardWithoutAGapLossOrRepeat)
file(WRITE ${CMAKE_BINARY_DIR}/sound_server_tests_env.cmake
     "set_tests_properties(\${sound_server_tests_TESTS} PROPERTIES TIMEOUT 300 "
     "ENVIRONMENT [==[${TONALIA_SOUND_TEST_ENV}]==])\n"
     "list(FIND sound_server_tests_TESTS ${TONALIA_LOAD_TEST} load_test)\n"
     "if(NOT load_test EQUAL -1)\n"
     "    set_tests_properties(${TONALIA_LOAD_TEST} PROPERTIES RUN_SERIAL TRUE)\n"
     "endif()\n")
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES
             ${CMAKE_BINARY_DIR}/sound_server_tests_env.cmake)
