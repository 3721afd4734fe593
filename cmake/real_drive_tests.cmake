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

# The drive benchmark (make bench): CPU per minute on the emulated drive against the image, and
# the drive's commands a second.
tonalia_add_bench(drive_bench ${CMAKE_SOURCE_DIR}/bench/drive_bench.cpp)
target_link_libraries(drive_bench PRIVATE tonalia_core emulated_drive_preload emulated_drive_control)
add_dependencies(drive_bench cd_demo_disc)
