# SPDX-License-Identifier: GPL-3.0-or-later
# The CD audio device's generated discs, tests and benchmarks.

# The disc image generator runs at build time; it is built optimised and without sanitizers in
# every configuration, since it only makes data.
add_executable(cd_image_gen ${CMAKE_SOURCE_DIR}/resources/generators/cd_image_gen.cpp)
set_target_properties(cd_image_gen PROPERTIES COMPILE_OPTIONS "-O2;-Wall;-Wextra;-Werror"
                                              LINK_OPTIONS "")

set(TONALIA_DEMO_DISC ${CMAKE_BINARY_DIR}/data/demo/demo.cue ${CMAKE_BINARY_DIR}/data/demo/demo.bin)
add_custom_command(OUTPUT ${TONALIA_DEMO_DISC}
                   COMMAND cd_image_gen demo ${CMAKE_BINARY_DIR}/data/demo
                   DEPENDS cd_image_gen
                   COMMENT "Making the demo disc")
add_custom_target(cd_demo_disc ALL DEPENDS ${TONALIA_DEMO_DISC})
add_dependencies(tonalia cd_demo_disc)

# The demo disc that is installed (package tonalia-data) is the same music as a lossless rip:
# one FLAC and a cue sheet naming it WAVE, a third of the raw image's size, and every install
# plays a rip as a disc. The build's own copy above stays raw for the tests and benchmarks that
# take it apart. flacenc at its strongest setting is deterministic, so the FLAC is the same
# bytes on every build with the same libFLAC.
find_program(GST_LAUNCH_FOR_DEMO gst-launch-1.0 REQUIRED)
set(TONALIA_INSTALLED_DATA ${CMAKE_BINARY_DIR}/installed-data)
set(demo_rip ${TONALIA_INSTALLED_DATA}/demo)
set(TONALIA_DEMO_RIP ${demo_rip}/demo.cue ${demo_rip}/demo.flac)
add_custom_command(OUTPUT ${TONALIA_DEMO_RIP}
                   COMMAND cd_image_gen demo-rip ${demo_rip}
                   COMMAND ${GST_LAUNCH_FOR_DEMO} -q filesrc location=${demo_rip}/demo.wav
                           ! wavparse ! audioconvert ! flacenc quality=8
                           ! filesink location=${demo_rip}/demo.flac
                   COMMAND ${CMAKE_COMMAND} -E rm ${demo_rip}/demo.wav
                   DEPENDS cd_image_gen VERBATIM
                   COMMENT "Making the demo disc's FLAC rip")
add_custom_target(cd_demo_rip ALL DEPENDS ${TONALIA_DEMO_RIP})

set(TONALIA_CD_FIXTURES ${CMAKE_BINARY_DIR}/testdata/cd/audio.cue)
add_custom_command(OUTPUT ${TONALIA_CD_FIXTURES}
                   COMMAND cd_image_gen fixtures ${CMAKE_BINARY_DIR}/testdata/cd
                   DEPENDS cd_image_gen
                   COMMENT "Making the CD test images")
add_custom_target(cd_test_images ALL DEPENDS ${TONALIA_CD_FIXTURES})

tonalia_add_test_suite(cd_device_tests devices/cd)
if(TARGET cd_device_tests)
    add_dependencies(cd_device_tests cd_test_images cd_demo_disc)
    add_dependencies(cd_device_tests translations) # the messages in German read the .qm files
endif()

# Benchmarks (make bench): the user-interface thread's queries, and playing the demo disc.
tonalia_add_bench(cd_bench ${CMAKE_SOURCE_DIR}/bench/cd_bench.cpp)
target_link_libraries(cd_bench PRIVATE tonalia_core)
add_dependencies(cd_bench cd_demo_disc)
tonalia_add_bench(cue_sheet_bench ${CMAKE_SOURCE_DIR}/bench/cue_sheet_bench.cpp)
target_link_libraries(cue_sheet_bench PRIVATE tonalia_core)
add_dependencies(cue_sheet_bench cd_demo_disc)
if(TARGET cd_device_tests)
    # The cue sheet reader replays the fuzzing seeds and the crafted hostile sheets.
    target_compile_definitions(cd_device_tests PRIVATE TONALIA_FUZZ_DIR="${CMAKE_SOURCE_DIR}/fuzz")
endif()
