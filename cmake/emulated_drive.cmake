# SPDX-License-Identifier: GPL-3.0-or-later
# The emulated CD drive of the tests (tests/emulated_drive): the kernel's CD-ROM interface and
# an MMC drive over a disc image, taken over in a process by a shared library (preloaded, or
# linked into a test), worked by the tests through a control library and a command-line tool.
find_package(Threads REQUIRED)
set(emulated_drive_dir ${CMAKE_SOURCE_DIR}/tests/emulated_drive)

# The emulation is built optimised and without sanitizers in every configuration: it is loaded
# into programs built either way, and into libcdio's own tools.
add_library(emulated_drive_preload SHARED
            ${emulated_drive_dir}/interposer.cpp ${emulated_drive_dir}/cdrom_driver.cpp
            ${emulated_drive_dir}/mmc_drive.cpp ${emulated_drive_dir}/disc_image.cpp
            ${emulated_drive_dir}/side_data.cpp ${emulated_drive_dir}/drive_state.cpp)
set_target_properties(emulated_drive_preload PROPERTIES
                      OUTPUT_NAME emulated_drive
                      COMPILE_OPTIONS "-O2;-g;-fvisibility=hidden;-fno-delete-null-pointer-checks;${TONALIA_WARNINGS}"
                      LINK_OPTIONS "")
target_link_libraries(emulated_drive_preload PRIVATE ${CMAKE_DL_LIBS} Threads::Threads)

add_library(emulated_drive_control STATIC ${emulated_drive_dir}/drive_control.cpp
            ${emulated_drive_dir}/drive_state.cpp)
target_include_directories(emulated_drive_control PUBLIC ${CMAKE_SOURCE_DIR}/tests)
target_compile_options(emulated_drive_control PRIVATE ${TONALIA_WARNINGS})
target_link_libraries(emulated_drive_control PUBLIC Threads::Threads)

add_executable(emulated_drive ${emulated_drive_dir}/drive_tool.cpp)
target_compile_options(emulated_drive PRIVATE ${TONALIA_WARNINGS})
target_link_libraries(emulated_drive PRIVATE emulated_drive_control)

# make bench: the program on the emulated drive beside the same disc as an image.
tonalia_add_bench(drive_bench ${CMAKE_SOURCE_DIR}/bench/drive_bench.cpp)
target_link_libraries(drive_bench PRIVATE tonalia_core emulated_drive_control)
add_dependencies(drive_bench cd_demo_disc emulated_drive_preload)

# The drive tier: the program's CD device, libcdio and paranoia, and libcdio's own tools, on the
# emulated drive (label drive_tier). The emulation is linked into the test program, so the
# test's own calls reach it; the tools it starts get it preloaded. Not in the ThreadSanitizer
# build: the emulation is not instrumented, and the reader's threads are proven there on the
# drive built over an image.
if(TONALIA_TSAN)
    return()
endif()
file(GLOB drive_tier_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/drive/*.cpp)
set(drive_tier_sound_sources)
pkg_check_modules(DRIVE_PULSE_SIMPLE IMPORTED_TARGET libpulse-simple)
if(DRIVE_PULSE_SIMPLE_FOUND)
    list(APPEND drive_tier_sound_sources ${CMAKE_SOURCE_DIR}/tests/sound/private_sound_server.cpp
         ${CMAKE_SOURCE_DIR}/tests/sound/monitor_recorder.cpp
         ${CMAKE_SOURCE_DIR}/tests/sound/test_audio.cpp)
else()
    list(FILTER drive_tier_sources EXCLUDE REGEX "_sound_test\\.cpp$")
endif()
add_executable(drive_tier_tests ${drive_tier_sources} ${drive_tier_sound_sources})
target_compile_options(drive_tier_tests PRIVATE ${TONALIA_WARNINGS})
target_compile_definitions(drive_tier_tests PRIVATE
                           EMULATED_DRIVE_LIBRARY="$<TARGET_FILE:emulated_drive_preload>")
# The emulation comes before the C library in the program's list of libraries, so that its
# open, ioctl and the rest are the ones every library of the program calls.
target_link_libraries(drive_tier_tests PRIVATE -Wl,--no-as-needed emulated_drive_preload
                      -Wl,--as-needed emulated_drive_control tonalia_test_support)
if(DRIVE_PULSE_SIMPLE_FOUND)
    target_link_libraries(drive_tier_tests PRIVATE PkgConfig::DRIVE_PULSE_SIMPLE)
endif()
add_dependencies(drive_tier_tests cd_test_images emulated_drive)
gtest_discover_tests(drive_tier_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                     PROPERTIES LABELS drive_tier)
set(drive_tier_env ${TONALIA_TEST_ENV})
list(FILTER drive_tier_env EXCLUDE REGEX "^TONALIA_AUDIO_SINK=")
file(WRITE ${CMAKE_BINARY_DIR}/drive_tier_tests_env.cmake
     "set_tests_properties(\${drive_tier_tests_TESTS} PROPERTIES TIMEOUT 300 "
     "ENVIRONMENT [==[${drive_tier_env}]==])\n")
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES
             ${CMAKE_BINARY_DIR}/drive_tier_tests_env.cmake)

# The real program on the emulated drive, under a virtual display.
set(drive_e2e_env ${TONALIA_TEST_ENV})
list(FILTER drive_e2e_env EXCLUDE REGEX "^(QT_QPA_PLATFORM|TONALIA_AUDIO_SINK)=")
add_test(NAME e2e_emulated_drive COMMAND ${CMAKE_SOURCE_DIR}/tests/e2e/emulated_drive.sh
                                         ${CMAKE_BINARY_DIR})
set_tests_properties(e2e_emulated_drive PROPERTIES TIMEOUT 300 LABELS drive_tier
                     ENVIRONMENT "${drive_e2e_env}")
