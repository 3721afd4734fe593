# SPDX-License-Identifier: GPL-3.0-or-later
# The program's translations: translations/tonalia_<lang>.ts, kept in the repository, become
# .qm files in the build's data folder (where the program in the build tree finds them) and are
# installed into share/tonalia/translations. Qt's own (qtbase_<lang>.qm) come from Qt's
# translations folder. `cmake --build build --target update_translations` runs lupdate over the
# sources to bring the .ts files up to date with the texts in the code.
# Debian's qt6-l10n-tools has the tools without their CMake package: found beside qmake.
get_target_property(qmake_location Qt6::qmake IMPORTED_LOCATION)
get_filename_component(qt_bin_dir "${qmake_location}" DIRECTORY)
find_program(LRELEASE lrelease HINTS ${qt_bin_dir} /usr/lib/qt6/bin NO_DEFAULT_PATH REQUIRED)
find_program(LUPDATE lupdate HINTS ${qt_bin_dir} /usr/lib/qt6/bin NO_DEFAULT_PATH REQUIRED)

file(GLOB TONALIA_TS_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/translations/*.ts)
set(TONALIA_QM_DIR ${CMAKE_BINARY_DIR}/data/translations)
set(TONALIA_QM_FILES)
foreach(ts ${TONALIA_TS_FILES})
    get_filename_component(name ${ts} NAME_WE)
    set(qm ${TONALIA_QM_DIR}/${name}.qm)
    add_custom_command(OUTPUT ${qm}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${TONALIA_QM_DIR}
                       COMMAND ${LRELEASE} -silent ${ts} -qm ${qm}
                       DEPENDS ${ts} VERBATIM
                       COMMENT "Compiling the translation ${name}")
    list(APPEND TONALIA_QM_FILES ${qm})
endforeach()
add_custom_target(translations ALL DEPENDS ${TONALIA_QM_FILES})
install(FILES ${TONALIA_QM_FILES} DESTINATION share/tonalia/translations COMPONENT program)

add_custom_target(update_translations
                  COMMAND ${LUPDATE} -silent -locations none -no-obsolete
                          ${CMAKE_SOURCE_DIR}/app ${CMAKE_SOURCE_DIR}/core
                          ${CMAKE_SOURCE_DIR}/frontends ${CMAKE_SOURCE_DIR}/platform
                          ${CMAKE_SOURCE_DIR}/ui -ts ${TONALIA_TS_FILES}
                  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} VERBATIM
                  COMMENT "Bringing the translations up to date with the sources")

# make bench: what loading them adds to start-up.
tonalia_add_bench(translations_bench ${CMAKE_SOURCE_DIR}/bench/translations_bench.cpp)
target_link_libraries(translations_bench PRIVATE tonalia_platform Qt6::Core)
add_dependencies(translations_bench translations)

# The windows in every language: each translated label fits its place; the start-up's choice of
# language, in C (as every suite runs) and again under German.
tonalia_add_test_suite(translation_tests translations)
if(TARGET translation_tests)
    target_link_libraries(translation_tests PRIVATE tonalia_window_test_support)
    add_dependencies(translation_tests translations)
    add_test(NAME translation_tests_in_german
             COMMAND translation_tests --gtest_filter=SystemLocaleTest.*)
    set_tests_properties(translation_tests_in_german PROPERTIES TIMEOUT 300 ENVIRONMENT
        "QT_QPA_PLATFORM=offscreen;TONALIA_AUDIO_SINK=null;LC_ALL=de_DE.UTF-8;LANG=de_DE.UTF-8;LANGUAGE=de")
endif()

# Every text the code marks has a finished translation in every language that keeps its
# placeholders, and the .ts files are current with the sources. A check of the sources: once,
# in the normal build.
if(NOT TONALIA_SANITIZE AND NOT TONALIA_TSAN)
    find_package(Python3 REQUIRED COMPONENTS Interpreter)
    add_test(NAME every_text_translated
             COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/translations/every_text_translated.py
                     ${LUPDATE} ${CMAKE_SOURCE_DIR})
    set_tests_properties(every_text_translated PROPERTIES TIMEOUT 300)
endif()
