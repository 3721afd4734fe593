# libFuzzer targets, built only with -DTONALIA_FUZZ=ON and clang (`make fuzz`). Each target
# compiles the code it exercises itself, so only that code carries the fuzzer's instrumentation.
if(NOT TONALIA_FUZZ)
    return()
endif()
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "TONALIA_FUZZ needs clang: -DCMAKE_CXX_COMPILER=clang++")
endif()

set(TONALIA_FUZZ_FLAGS -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined
    -fno-omit-frame-pointer)
add_custom_target(fuzz_targets)

# The skin picture loader: BMP, ICO, WMF and EMF from hostile bytes.
file(GLOB TONALIA_PICTURE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/pictures/*.cpp)
add_executable(picture_fuzzer ${CMAKE_SOURCE_DIR}/fuzz/picture_fuzzer.cpp ${TONALIA_PICTURE_SOURCES})
set_target_properties(picture_fuzzer PROPERTIES AUTOMOC OFF)
target_include_directories(picture_fuzzer PRIVATE ${CMAKE_SOURCE_DIR})
target_compile_definitions(picture_fuzzer PRIVATE QT_NO_KEYWORDS)
target_compile_options(picture_fuzzer PRIVATE ${TONALIA_WARNINGS} ${TONALIA_FUZZ_FLAGS})
target_link_options(picture_fuzzer PRIVATE ${TONALIA_FUZZ_FLAGS})
target_link_libraries(picture_fuzzer PRIVATE Qt6::Gui ${UEMF_LIBRARY})
add_dependencies(fuzz_targets picture_fuzzer)

# Cue sheets to a disc layout: libcue's parser and our own layout from hostile text.
add_executable(cue_fuzzer ${CMAKE_SOURCE_DIR}/fuzz/cue_fuzzer.cpp
               ${CMAKE_SOURCE_DIR}/platform/media/cd/cue_sheet.cpp
               ${CMAKE_SOURCE_DIR}/platform/media/cd/disc_layout.cpp
               ${CMAKE_SOURCE_DIR}/platform/media/cd/cd_toc.cpp)
set_target_properties(cue_fuzzer PROPERTIES AUTOMOC OFF)
target_include_directories(cue_fuzzer PRIVATE ${CMAKE_SOURCE_DIR})
target_compile_options(cue_fuzzer PRIVATE ${TONALIA_WARNINGS} ${TONALIA_FUZZ_FLAGS})
target_link_options(cue_fuzzer PRIVATE ${TONALIA_FUZZ_FLAGS})
target_link_libraries(cue_fuzzer PRIVATE PkgConfig::CUE ${CMAKE_DL_LIBS})
add_dependencies(fuzz_targets cue_fuzzer)

# The settings file: the INI text reader and writer and the stored-integer rules, from hostile
# files.
add_executable(settings_fuzzer ${CMAKE_SOURCE_DIR}/fuzz/settings_fuzzer.cpp
               ${CMAKE_SOURCE_DIR}/platform/settings/ini_text.cpp
               ${CMAKE_SOURCE_DIR}/platform/settings/settings_integer.cpp)
set_target_properties(settings_fuzzer PROPERTIES AUTOMOC OFF)
target_include_directories(settings_fuzzer PRIVATE ${CMAKE_SOURCE_DIR})
target_compile_options(settings_fuzzer PRIVATE ${TONALIA_WARNINGS} ${TONALIA_FUZZ_FLAGS})
target_link_options(settings_fuzzer PRIVATE ${TONALIA_FUZZ_FLAGS})
target_link_libraries(settings_fuzzer PRIVATE Qt6::Core)
add_dependencies(fuzz_targets settings_fuzzer)
