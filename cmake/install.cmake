# Installing (cmake --install, make install) and the Debian package (make package): the program,
# its data, a desktop entry, icons, AppStream metainfo and a man page; and their tests.
#
# The installed program looks for its data in share/tonalia beside the bin folder that holds it
# (platform/paths/data_dir.cpp), so these paths are relative to the prefix and fixed.

set(TONALIA_APP_ID org.tonalia.Tonalia CACHE STRING
    "The desktop's name for the program: the desktop entry's, the icons' and the metainfo's")
set(TONALIA_HOMEPAGE "https://tonalia.example.org" CACHE STRING
    "The project's web page, named in the AppStream metainfo")
set(TONALIA_SCREENSHOT_URL "${TONALIA_HOMEPAGE}/docs/screenshots" CACHE STRING
    "Where software centres fetch docs/screenshots/*.png from, named in the metainfo")

set(TONALIA_DESKTOP_SOURCE ${CMAKE_SOURCE_DIR}/resources/desktop)
set(TONALIA_DESKTOP_OUT ${CMAKE_BINARY_DIR}/desktop)
set(TONALIA_DESKTOP_ENTRY ${TONALIA_DESKTOP_OUT}/${TONALIA_APP_ID}.desktop)
set(TONALIA_METAINFO ${TONALIA_DESKTOP_OUT}/${TONALIA_APP_ID}.metainfo.xml)
configure_file(${TONALIA_DESKTOP_SOURCE}/tonalia.desktop.in ${TONALIA_DESKTOP_ENTRY} @ONLY)
configure_file(${TONALIA_DESKTOP_SOURCE}/tonalia.metainfo.xml.in ${TONALIA_METAINFO} @ONLY)

# The icon theme's PNGs are drawn at build time by the code that draws the window's icon. Like
# the disc generator, the drawing program is built optimised and without sanitizers.
set(TONALIA_ICON_SIZES 16 32 48 64 128 256)
add_executable(icon_write ${CMAKE_SOURCE_DIR}/resources/generators/icon_write.cpp
               ${CMAKE_SOURCE_DIR}/resources/builtin_art.cpp)
set_target_properties(icon_write PROPERTIES COMPILE_OPTIONS "-O2;-Wall;-Wextra;-Werror"
                                            LINK_OPTIONS "")
target_include_directories(icon_write PRIVATE ${CMAKE_SOURCE_DIR})
target_compile_definitions(icon_write PRIVATE QT_NO_KEYWORDS)
target_link_libraries(icon_write PRIVATE Qt6::Gui)

set(icon_outputs)
foreach(size ${TONALIA_ICON_SIZES})
    list(APPEND icon_outputs
         ${TONALIA_DESKTOP_OUT}/icons/${size}x${size}/apps/${TONALIA_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${icon_outputs}
                   COMMAND icon_write ${TONALIA_DESKTOP_OUT}/icons ${TONALIA_APP_ID}
                           ${TONALIA_ICON_SIZES}
                   DEPENDS icon_write VERBATIM
                   COMMENT "Drawing the program's icons")

# Man pages are installed compressed, as Debian has them; -n keeps the build reproducible.
set(TONALIA_MAN_PAGE ${TONALIA_DESKTOP_OUT}/tonalia.1.gz)
add_custom_command(OUTPUT ${TONALIA_MAN_PAGE}
                   COMMAND sh -c "gzip -9 -n -c '${TONALIA_DESKTOP_SOURCE}/tonalia.1' > '${TONALIA_MAN_PAGE}'"
                   DEPENDS ${TONALIA_DESKTOP_SOURCE}/tonalia.1 VERBATIM
                   COMMENT "Compressing the man page")
add_custom_target(desktop_files ALL DEPENDS ${icon_outputs} ${TONALIA_MAN_PAGE})

install(TARGETS tonalia RUNTIME DESTINATION bin)
# Everything the build made into the data folder: the demo disc.
install(DIRECTORY ${CMAKE_BINARY_DIR}/data/ DESTINATION share/tonalia)
install(FILES ${TONALIA_DESKTOP_ENTRY} DESTINATION share/applications)
install(FILES ${TONALIA_METAINFO} DESTINATION share/metainfo)
install(DIRECTORY ${TONALIA_DESKTOP_OUT}/icons/ DESTINATION share/icons/hicolor)
install(FILES ${TONALIA_DESKTOP_SOURCE}/tonalia.svg DESTINATION share/icons/hicolor/scalable/apps
        RENAME ${TONALIA_APP_ID}.svg)
install(FILES ${TONALIA_MAN_PAGE} DESTINATION share/man/man1)

# make package: a .deb. Its library dependencies come from the binary (dpkg-shlibdeps); the
# GStreamer plugins that decode and play, and the soundfont the MIDI decoder uses, are loaded at
# run time, so they are named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tonalia)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tonalia developers")
set(CPACK_PACKAGE_CONTACT "The Tonalia developers <tonalia@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tiny player for audio CDs, disc images and media files")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "tiny player for audio CDs, disc images and media files\n"
    "Tonalia shows one small window with transport buttons, a track selector, the time, a\n"
    "position bar, a volume slider and a status lamp over a skin picture. It plays a CD drive\n"
    "or a disc image (cue sheet, cdrdao TOC, NRG, ISO), and a second mode plays one media file.")
string(REPLACE ";" "" CPACK_DEBIAN_PACKAGE_DESCRIPTION "${CPACK_DEBIAN_PACKAGE_DESCRIPTION}")
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, gstreamer1.0-plugins-bad, gstreamer1.0-plugins-ugly, gstreamer1.0-libav, gstreamer1.0-alsa, timgm6mb-soundfont")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
set(CPACK_STRIP_FILES ON)
include(CPack)

# Tests: the desktop's own validators, and the installed copy started from a scratch prefix.
# They check files and the install, not code paths, so the sanitizer build does not repeat them.
if(NOT TONALIA_PLAIN_BUILD)
    return()
endif()
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
find_program(APPSTREAMCLI appstreamcli REQUIRED)
find_program(MAN_PROGRAM man REQUIRED)
add_test(NAME desktop_entry_valid COMMAND ${DESKTOP_FILE_VALIDATE} ${TONALIA_DESKTOP_ENTRY})
add_test(NAME metainfo_valid COMMAND ${APPSTREAMCLI} validate --no-net ${TONALIA_METAINFO})
# man --warnings reports on stderr but still ends with 0: any output is a failure.
add_test(NAME man_page_clean
         COMMAND sh -c "MANWIDTH=80 '${MAN_PROGRAM}' --warnings -l '${TONALIA_DESKTOP_SOURCE}/tonalia.1' 2>&1 >/dev/null")
set_tests_properties(man_page_clean PROPERTIES FAIL_REGULAR_EXPRESSION "." ENVIRONMENT
                                               "LC_ALL=C.UTF-8")
add_test(NAME installed_copy_plays_demo_disc
         COMMAND ${CMAKE_SOURCE_DIR}/tests/install/installed_copy.sh ${CMAKE_BINARY_DIR}
                 ${TONALIA_APP_ID})
add_test(NAME package_matches_install
         COMMAND ${CMAKE_SOURCE_DIR}/tests/install/package_matches_install.sh ${CMAKE_BINARY_DIR})
# Each install rewrites the build's install_manifest.txt, so they take turns.
set_tests_properties(installed_copy_plays_demo_disc PROPERTIES TIMEOUT 180 RESOURCE_LOCK
                     build_install ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
set_tests_properties(package_matches_install PROPERTIES TIMEOUT 300 RESOURCE_LOCK build_install)
