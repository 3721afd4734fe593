# SPDX-License-Identifier: GPL-3.0-or-later
# Benchmarks of the program as a whole: start-up against a minimal Qt program, the memory while
# playing, and the monitor tick.
tonalia_add_bench(bare_window ${CMAKE_SOURCE_DIR}/bench/bare_window.cpp)
target_link_libraries(bare_window PRIVATE Qt6::Widgets)

tonalia_add_bench(startup_probe ${CMAKE_SOURCE_DIR}/bench/startup_probe.cpp)
target_link_libraries(startup_probe PRIVATE tonalia_app)

tonalia_add_bench(startup_bench ${CMAKE_SOURCE_DIR}/bench/startup_bench.cpp)
target_link_libraries(startup_bench PRIVATE PkgConfig::XCB)
add_dependencies(startup_bench bare_window startup_probe tonalia)

tonalia_add_bench(tick_bench ${CMAKE_SOURCE_DIR}/bench/tick_bench.cpp)
target_link_libraries(tick_bench PRIVATE tonalia_windows)

# tonalia_add_e2e_test(NAME TIMEOUT): tests/e2e/NAME.sh on the real program of this build, in the
# suites' sanitizer environment (the script chooses the display and the sound output).
function(tonalia_add_e2e_test name timeout)
    set(environment ${TONALIA_TEST_ENV})
    list(FILTER environment EXCLUDE REGEX "^(QT_QPA_PLATFORM|TONALIA_AUDIO_SINK)=")
    add_test(NAME e2e_${name}
             COMMAND ${CMAKE_SOURCE_DIR}/tests/e2e/${name}.sh ${CMAKE_BINARY_DIR})
    set_tests_properties(e2e_${name} PROPERTIES TIMEOUT ${timeout} ENVIRONMENT "${environment}")
endfunction()

if(NOT TONALIA_TSAN)
    # The real program end to end under a virtual display.
    tonalia_add_e2e_test(play_demo_disc 180)
    # A refused disc image seen from a desktop (the error box) and from a terminal.
    tonalia_add_e2e_test(refusal_box 180)
    # The command line's refusals and help in German, and byte for byte in English in C.
    tonalia_add_e2e_test(command_line_language 120)
    # Closing the window, with a box or the options dialog open, and the desktop's Quit end it.
    tonalia_add_e2e_test(close_ends_program 600)
    # What a desktop passes on the command line (%U): disc images, URLs, media files.
    tonalia_add_e2e_test(open_given_files 300)
    # One player per session on a private bus: a later start hands over, --new-instance and a
    # start without a bus run players of their own.
    tonalia_add_e2e_test(one_player 300)
    # The player's own volume is there at the next start, also after SIGTERM or SIGINT.
    tonalia_add_e2e_test(remembers_volume 300)
    # The desktop session's services: no suspending while playing, a notice of a track.
    tonalia_add_e2e_test(desktop_session 300)
    # The options dialog under a window manager (openbox): its hints, Ctrl+O, Enter and Esc.
    tonalia_add_e2e_test(options_under_window_manager 300)
    # These start the program without a drive, so it claims the default one (the build's demo
    # disc where the machine has no CD drive) for exclusive use, as a player claims a drive: a
    # second player beside it finds the drive in use and opens no file.
    set_tests_properties(e2e_close_ends_program e2e_open_given_files
                         PROPERTIES RESOURCE_LOCK default_drive)
endif()

# The check for a running player that every start makes (bench/one_player.sh runs it).
tonalia_add_bench(one_player_claim ${CMAKE_SOURCE_DIR}/bench/one_player_claim.cpp)
target_link_libraries(one_player_claim PRIVATE tonalia_frontends)
