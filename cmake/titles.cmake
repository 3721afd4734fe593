# SPDX-License-Identifier: GPL-3.0-or-later
# Titles for discs without CD-Text: the disc's identity (libdiscid), the MusicBrainz answer
# reader, the cache and the network client of platform/titles/ (compiled into tonalia_platform
# with the rest of platform/), and their tests.
find_package(Qt6 REQUIRED COMPONENTS Network)
pkg_check_modules(DISCID REQUIRED IMPORTED_TARGET libdiscid)
target_link_libraries(tonalia_platform PUBLIC Qt6::Network PkgConfig::DISCID)

tonalia_add_test_suite(titles_tests titles)
if(TARGET titles_tests)
    # The disc ID of every kind of disc image is checked on the generated test images.
    add_dependencies(titles_tests cd_test_images)
    add_dependencies(titles_tests translations) # the lines in German read the .qm files
    target_compile_definitions(titles_tests PRIVATE
                               TONALIA_TITLES_ANSWERS="${CMAKE_SOURCE_DIR}/tests/titles/answers")
endif()

# The core's and the media controls' tests look discs up against the same local server and
# recorded answers.
if(TARGET core_tests)
    target_sources(core_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/titles/local_web_server.cpp)
    target_compile_definitions(core_tests PRIVATE
                               TONALIA_TITLES_ANSWERS="${CMAKE_SOURCE_DIR}/tests/titles/answers")
endif()
if(TARGET mpris_tests)
    target_sources(mpris_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/titles/local_web_server.cpp)
    target_compile_definitions(mpris_tests PRIVATE
                               TONALIA_TITLES_ANSWERS="${CMAKE_SOURCE_DIR}/tests/titles/answers")
endif()
