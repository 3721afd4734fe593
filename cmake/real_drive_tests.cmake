# SPDX-License-Identifier: GPL-3.0-or-later
# The drive code on a drive as the kernel presents one: the real CD device, libcdio's Linux
# driver and paranoia on the emulated drive (tests/emulated_drive), which this suite links so
# that it answers for the drive's node in the test's own folder. The emulation is not built for
# the ThreadSanitizer, whose build runs the drive code on disc images (cd_device_tests).
if(TONALIA_TSAN OR NOT TARGET emulated_drive_preload)
    return()
endif()
tonalia_add_test_suite(real_drive_tests devices/real_drive)
target_sources(real_drive_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/sound/test_audio.cpp)
target_link_libraries(real_drive_tests PRIVATE emulated_drive_preload emulated_drive_control)

# Part of the drive tier (ctest -L drive_tier).
file(WRITE ${CMAKE_BINARY_DIR}/real_drive_tests_label.cmake
     "set_tests_properties(\${real_drive_tests_TESTS} PROPERTIES LABELS drive_tier)\n")
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES
             ${CMAKE_BINARY_DIR}/real_drive_tests_label.cmake)
