# SPDX-License-Identifier: GPL-3.0-or-later
# The fuzz targets. Each is one file fuzz/NAME_fuzzer.cpp with libFuzzer's entry point, built in
# one of two ways:
# - with -DTONALIA_FUZZ=ON and clang (`make fuzz`; CI compiles them with `make fuzz-build`),
#   NAME_fuzzer: a libFuzzer program that compiles the sources it exercises, listed below,
#   itself, so only that code carries the fuzzer's instrumentation;
# - in every other build, NAME_replay: the same entry point under fuzz/replay_main.cpp, linked
#   with the program's libraries (tonalia_core and below), which the test suite runs over
#   fuzz/regressions/NAME and the seeds of fuzz/corpus/NAME.
file(GLOB TONALIA_PICTURE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/pictures/*.cpp)
# The CD image code as the program opens a .toc: our reader, its layout, the files it names.
set(TONALIA_CD_IMAGE_SOURCES)
foreach(part toc_tokens toc_sheet toc_layout toc_disc file_disc track_file raw_track_file decoded_track_file
        image_messages cd_toc sheet_text)
    list(APPEND TONALIA_CD_IMAGE_SOURCES ${CMAKE_SOURCE_DIR}/platform/media/cd/${part}.cpp)
endforeach()
# The reasons they give are in the user's language, through our translations.
set(TONALIA_OUR_TEXT_SOURCES ${CMAKE_SOURCE_DIR}/platform/locale/our_text.cpp
    ${CMAKE_SOURCE_DIR}/platform/locale/translations.cpp ${CMAKE_SOURCE_DIR}/platform/paths/data_dir.cpp)
list(APPEND TONALIA_CD_IMAGE_SOURCES ${TONALIA_OUR_TEXT_SOURCES}
     ${CMAKE_SOURCE_DIR}/platform/paths/outside_name.cpp
     ${CMAKE_SOURCE_DIR}/platform/media/gst_support.cpp
     ${CMAKE_SOURCE_DIR}/platform/sound/output_volume.cpp)
set(TONALIA_FUZZ_TARGETS picture cue settings toc titles)

if(NOT TONALIA_FUZZ)
    if(TONALIA_TSAN)
        return() # one thread each: nothing for ThreadSanitizer to see
    endif()
    foreach(name ${TONALIA_FUZZ_TARGETS})
        add_executable(${name}_replay ${CMAKE_SOURCE_DIR}/fuzz/replay_main.cpp
                                      ${CMAKE_SOURCE_DIR}/fuzz/${name}_fuzzer.cpp)
        set_target_properties(${name}_replay PROPERTIES AUTOMOC OFF)
        target_compile_options(${name}_replay PRIVATE ${TONALIA_WARNINGS})
        target_link_libraries(${name}_replay PRIVATE tonalia_core)
        add_test(NAME fuzz_replay_${name}
                 COMMAND ${name}_replay ${CMAKE_SOURCE_DIR}/fuzz/regressions/${name}
                         ${CMAKE_SOURCE_DIR}/fuzz/corpus/${name})
        set_tests_properties(fuzz_replay_${name} PROPERTIES TIMEOUT 300 ENVIRONMENT
                             "${TONALIA_TEST_ENV}")
    endforeach()
    return()
endif()
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "TONALIA_FUZZ needs clang: -DCMAKE_CXX_COMPILER=clang++")
endif()

set(TONALIA_FUZZ_FLAGS -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined
    -fno-omit-frame-pointer)
add_custom_target(fuzz_targets)

# tonalia_add_fuzzer(NAME SOURCES file... LIBRARIES lib...): NAME_fuzzer from fuzz/NAME_fuzzer.cpp
# and the sources it exercises, instrumented, linked with the libraries.
function(tonalia_add_fuzzer name)
    cmake_parse_arguments(PARSE_ARGV 1 FUZZER "" "" "SOURCES;LIBRARIES")
    add_executable(${name}_fuzzer ${CMAKE_SOURCE_DIR}/fuzz/${name}_fuzzer.cpp ${FUZZER_SOURCES})
    set_target_properties(${name}_fuzzer PROPERTIES AUTOMOC OFF)
    target_include_directories(${name}_fuzzer PRIVATE ${CMAKE_SOURCE_DIR})
    target_compile_options(${name}_fuzzer PRIVATE ${TONALIA_WARNINGS} ${TONALIA_FUZZ_FLAGS})
    target_link_options(${name}_fuzzer PRIVATE ${TONALIA_FUZZ_FLAGS})
    target_link_libraries(${name}_fuzzer PRIVATE ${FUZZER_LIBRARIES})
    add_dependencies(fuzz_targets ${name}_fuzzer)
endfunction()

# The skin picture loader: BMP, ICO, WMF and EMF from hostile bytes; its failures are texts in
# the user's language, so our translations' loader comes along.
add_executable(picture_fuzzer ${CMAKE_SOURCE_DIR}/fuzz/picture_fuzzer.cpp ${TONALIA_PICTURE_SOURCES}
               ${CMAKE_SOURCE_DIR}/platform/locale/our_text.cpp
               ${CMAKE_SOURCE_DIR}/platform/locale/translations.cpp
               ${CMAKE_SOURCE_DIR}/platform/paths/data_dir.cpp)
set_target_properties(picture_fuzzer PROPERTIES AUTOMOC OFF)
target_include_directories(picture_fuzzer PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
target_compile_definitions(picture_fuzzer PRIVATE QT_NO_KEYWORDS)
target_compile_options(picture_fuzzer PRIVATE ${TONALIA_WARNINGS} ${TONALIA_FUZZ_FLAGS})
target_link_options(picture_fuzzer PRIVATE ${TONALIA_FUZZ_FLAGS})
target_link_libraries(picture_fuzzer PRIVATE Qt6::Gui ${UEMF_LIBRARY})
add_dependencies(fuzz_targets picture_fuzzer)

# Cue sheets to a disc layout: libcue's parser and our own layout from hostile text.
add_executable(cue_fuzzer ${CMAKE_SOURCE_DIR}/fuzz/cue_fuzzer.cpp
               ${CMAKE_SOURCE_DIR}/platform/media/cd/cue_sheet.cpp
               ${CMAKE_SOURCE_DIR}/platform/media/cd/sheet_text.cpp
               ${CMAKE_SOURCE_DIR}/platform/media/cd/disc_layout.cpp
               ${CMAKE_SOURCE_DIR}/platform/media/cd/image_messages.cpp
               ${CMAKE_SOURCE_DIR}/platform/paths/outside_name.cpp
               ${CMAKE_SOURCE_DIR}/platform/media/cd/cd_toc.cpp ${TONALIA_OUR_TEXT_SOURCES})
set_target_properties(cue_fuzzer PROPERTIES AUTOMOC OFF)
target_include_directories(cue_fuzzer PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
target_compile_options(cue_fuzzer PRIVATE ${TONALIA_WARNINGS} ${TONALIA_FUZZ_FLAGS})
target_link_options(cue_fuzzer PRIVATE ${TONALIA_FUZZ_FLAGS})
target_link_libraries(cue_fuzzer PRIVATE PkgConfig::CUE PkgConfig::UCHARDET Qt6::Core ${CMAKE_DL_LIBS})
add_dependencies(fuzz_targets cue_fuzzer)

# The settings file: the INI text reader and writer and the stored-integer rules, from hostile
# files.
tonalia_add_fuzzer(settings SOURCES ${CMAKE_SOURCE_DIR}/platform/settings/ini_text.cpp
                   ${CMAKE_SOURCE_DIR}/platform/settings/settings_integer.cpp LIBRARIES Qt6::Core)

# cdrdao tables of contents to a disc: our reader, its layout, the files read back.
add_executable(toc_fuzzer ${CMAKE_SOURCE_DIR}/fuzz/toc_fuzzer.cpp ${TONALIA_CD_IMAGE_SOURCES})
set_target_properties(toc_fuzzer PROPERTIES AUTOMOC OFF)
target_include_directories(toc_fuzzer PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
target_compile_options(toc_fuzzer PRIVATE ${TONALIA_WARNINGS} ${TONALIA_FUZZ_FLAGS})
target_link_options(toc_fuzzer PRIVATE ${TONALIA_FUZZ_FLAGS})
target_link_libraries(toc_fuzzer PRIVATE PkgConfig::GST PkgConfig::UCHARDET Qt6::Core)
add_dependencies(fuzz_targets toc_fuzzer)

# MusicBrainz answers to a disc's titles: the answer reader from hostile JSON.
tonalia_add_fuzzer(titles SOURCES ${CMAKE_SOURCE_DIR}/platform/titles/musicbrainz_answer.cpp
                   LIBRARIES Qt6::Core)
