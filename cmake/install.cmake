# SPDX-License-Identifier: GPL-3.0-or-later
# Installing (cmake --install, make install) and the Debian package (make package): the program,
# its data, a desktop entry, icons, AppStream metainfo and a man page; and their tests.
#
# The installed program looks for its data in share/tonalia beside the bin folder that holds it
# (platform/paths/data_dir.cpp), so these paths are relative to the prefix and fixed.

set(TONALIA_APP_ID org.tonalia.Tonalia CACHE STRING
    "The desktop's name for the program: the desktop entry's, the icons' and the metainfo's")

set(TONALIA_DESKTOP_SOURCE ${CMAKE_SOURCE_DIR}/resources/desktop)
set(TONALIA_DESKTOP_OUT ${CMAKE_BINARY_DIR}/desktop)
set(TONALIA_DESKTOP_ENTRY ${TONALIA_DESKTOP_OUT}/${TONALIA_APP_ID}.desktop)
set(TONALIA_METAINFO ${TONALIA_DESKTOP_OUT}/${TONALIA_APP_ID}.metainfo.xml)
# The media types of the files the player opens: one list, for the desktop entry (after the
# audio CD's content type, which is no file's) and for the desktop's media controls
# (mpris/root_adaptor.cpp, through a generated header).
file(STRINGS ${TONALIA_DESKTOP_SOURCE}/media_types TONALIA_MEDIA_TYPES)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${TONALIA_DESKTOP_SOURCE}/media_types)
list(JOIN TONALIA_MEDIA_TYPES ";" TONALIA_MIME_TYPES)
set(TONALIA_MIME_TYPES "x-content/audio-cdda;${TONALIA_MIME_TYPES};")
list(JOIN TONALIA_MEDIA_TYPES "\", \"" TONALIA_MEDIA_TYPES_C)
set(TONALIA_MEDIA_TYPES_C "\"${TONALIA_MEDIA_TYPES_C}\"")
configure_file(${CMAKE_SOURCE_DIR}/cmake/media_types.h.in
               ${CMAKE_BINARY_DIR}/generated/media_types.h @ONLY)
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

# The Debian changelog names the package's version: the program's, and a Debian revision. The
# changelog is the one place both are written; a version that is not the project's fails here.
set(TONALIA_PACKAGING ${CMAKE_SOURCE_DIR}/packaging)
file(STRINGS ${TONALIA_PACKAGING}/changelog changelog_top LIMIT_COUNT 1)
if(NOT changelog_top MATCHES "^tonalia \\(([^-]+)-([^)]+)\\) ")
    message(FATAL_ERROR "packaging/changelog does not start with tonalia (VERSION-REVISION)")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "packaging/changelog is at ${CMAKE_MATCH_1}, the project at "
                        "${PROJECT_VERSION}: add a changelog entry")
endif()
set(TONALIA_DEBIAN_REVISION ${CMAKE_MATCH_2})
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TONALIA_PACKAGING}/changelog)
# Reproducible packages: every time stamp in them is the date of the changelog's last entry
# (cmake/cpack_project_config.cmake hands it to cpack as SOURCE_DATE_EPOCH, unless the builder
# set one), so two package runs of the same build give the same bytes.
find_program(DPKG_PARSECHANGELOG dpkg-parsechangelog)
if(DPKG_PARSECHANGELOG)
    execute_process(COMMAND ${DPKG_PARSECHANGELOG} -l ${TONALIA_PACKAGING}/changelog -S Timestamp
                    OUTPUT_VARIABLE CPACK_TONALIA_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE parsed)
    if(NOT parsed EQUAL 0 OR NOT CPACK_TONALIA_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
        message(FATAL_ERROR "packaging/changelog: its last entry has no date dpkg can read")
    endif()
endif()
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_SOURCE_DIR}/cmake/cpack_project_config.cmake)
set(TONALIA_CHANGELOG ${TONALIA_DESKTOP_OUT}/changelog.Debian.gz)
add_custom_command(OUTPUT ${TONALIA_CHANGELOG}
                   COMMAND sh -c "gzip -9 -n -c '${TONALIA_PACKAGING}/changelog' > '${TONALIA_CHANGELOG}'"
                   DEPENDS ${TONALIA_PACKAGING}/changelog VERBATIM
                   COMMENT "Compressing the Debian changelog")
add_custom_target(package_docs ALL DEPENDS ${TONALIA_CHANGELOG})

# Two components, one package each: the program (tonalia) and the demo disc (tonalia-data,
# the same on every architecture). Each package carries its own copyright and changelog, and
# lintian's overrides, which say why a tag does not apply.
install(TARGETS tonalia RUNTIME DESTINATION bin COMPONENT program)
# A stripped install (the packages') also drops the compiler's version notes, as Debian's own
# packages are stripped.
install(CODE "
if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/tonalia\"
                    COMMAND_ERROR_IS_FATAL ANY)
endif()" COMPONENT program)
install(FILES ${TONALIA_DESKTOP_ENTRY} DESTINATION share/applications COMPONENT program)
install(FILES ${TONALIA_METAINFO} DESTINATION share/metainfo COMPONENT program)
install(DIRECTORY ${TONALIA_DESKTOP_OUT}/icons/ DESTINATION share/icons/hicolor
        COMPONENT program)
install(FILES ${TONALIA_DESKTOP_SOURCE}/tonalia.svg DESTINATION share/icons/hicolor/scalable/apps
        RENAME ${TONALIA_APP_ID}.svg COMPONENT program)
install(FILES ${TONALIA_MAN_PAGE} DESTINATION share/man/man1 COMPONENT program)
# Everything the build made for the installed data folder: the demo disc's rip (cmake/cd.cmake).
install(DIRECTORY ${TONALIA_INSTALLED_DATA}/ DESTINATION share/tonalia COMPONENT data)
foreach(component_package program:tonalia data:tonalia-data)
    string(REPLACE ":" ";" pair ${component_package})
    list(GET pair 0 component)
    list(GET pair 1 package)
    install(FILES ${TONALIA_PACKAGING}/copyright ${TONALIA_CHANGELOG}
            DESTINATION share/doc/${package} COMPONENT ${component})
    install(FILES ${TONALIA_PACKAGING}/lintian-overrides/${package}
            DESTINATION share/lintian/overrides COMPONENT ${component})
endforeach()

# make package: tonalia_<version>_<arch>.deb and tonalia-data_<version>_all.deb. The program's
# library dependencies come from the binary (dpkg-shlibdeps). GStreamer's plugins are loaded at
# run time, so they are named: base and good (the sound output, WAV and FLAC rips) and an
# audio sink are needed for discs; what only the file mode plays (the bad, ugly and libav sets,
# the soundfont of the MIDI decoder) is recommended, and the file mode names a plugin that is
# missing. The summary stays unset, so that each package's description gives its own synopsis.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tonalia)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
set(CPACK_PACKAGE_VENDOR "The Tonalia developers")
set(CPACK_PACKAGE_CONTACT "The Tonalia developers <tonalia@example.org>")
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL program data)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${TONALIA_DEBIAN_REVISION})
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
set(CPACK_STRIP_FILES ON)
set(package_version ${PROJECT_VERSION}-${TONALIA_DEBIAN_REVISION})

set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME tonalia)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS
    "tonalia-data (= ${package_version}), gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, gstreamer1.0-alsa")
set(CPACK_DEBIAN_PROGRAM_PACKAGE_RECOMMENDS
    "gstreamer1.0-plugins-bad, gstreamer1.0-plugins-ugly, gstreamer1.0-libav, timgm6mb-soundfont")
# The first line is the synopsis; the rest is the long description (lines under 80 columns).
set(CPACK_DEBIAN_PROGRAM_DESCRIPTION [=[tiny player for audio CDs, disc images and media files
Tonalia shows one small window over a skin picture: transport buttons, a
track selector, the time, a position bar, a volume slider and a status lamp.
Once a second it reads the drive and shows what the disc is doing.
.
Besides a CD drive it plays disc images as a disc: cue sheets over raw images
or lossless rips (FLAC, WAV, APE), cdrdao TOC files, NRG and ISO images. A
second mode plays one media file: wave, MIDI, video and whatever else
GStreamer decodes. It answers the desktop's media keys through MPRIS.]=])

set(CPACK_DEBIAN_DATA_PACKAGE_NAME tonalia-data)
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_DATA_PACKAGE_SHLIBDEPS OFF)
set(CPACK_DEBIAN_DATA_DESCRIPTION [=[demo disc for the Tonalia CD player
Tonalia plays this disc when the machine has no CD drive: five short pieces
of synthesised music, about three minutes, as a FLAC rip with its cue sheet
(and CD-Text titles in the sheet).
.
This package holds data only, the same on every architecture.]=])
include(CPack)
# What the packages carry, for make package, whose build folder makes nothing else.
add_custom_target(package_contents)
add_dependencies(package_contents tonalia desktop_files package_docs cd_demo_rip)

# Tests: the desktop's own validators, and the installed copy started from a scratch prefix.
# They check files and the install, not code paths, so the sanitizer build does not repeat them.
if(NOT TONALIA_PLAIN_BUILD)
    return()
endif()
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
find_program(APPSTREAMCLI appstreamcli REQUIRED)
find_program(MAN_PROGRAM man REQUIRED)
# Every source file names its licence (scripts/add-licence-headers adds the line).
add_test(NAME licence_headers COMMAND ${CMAKE_SOURCE_DIR}/scripts/add-licence-headers --check)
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
         COMMAND ${CMAKE_SOURCE_DIR}/tests/install/package_matches_install.sh ${CMAKE_BINARY_DIR}
                 ${CMAKE_SOURCE_DIR})
# Each install rewrites the build's install_manifest.txt, so they take turns.
set_tests_properties(installed_copy_plays_demo_disc PROPERTIES TIMEOUT 180 RESOURCE_LOCK
                     build_install ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
set_tests_properties(package_matches_install PROPERTIES TIMEOUT 300 RESOURCE_LOCK build_install)
# Two package runs of one build give the same bytes (a few seconds: cpack twice, no lintian).
add_test(NAME packages_reproducible
         COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-packages --made-again-from ${CMAKE_BINARY_DIR})
set_tests_properties(packages_reproducible PROPERTIES TIMEOUT 300 RESOURCE_LOCK build_install)
