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
