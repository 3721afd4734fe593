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
