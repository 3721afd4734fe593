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

if(NOT TONALIA_TSAN)
    # The suites' sanitizer environment; the scripts choose the display and the sound output.
    set(TONALIA_E2E_ENV ${TONALIA_TEST_ENV})
    list(FILTER TONALIA_E2E_ENV EXCLUDE REGEX "^(QT_QPA_PLATFORM|TONALIA_AUDIO_SINK)=")
    # The real program end to end under a virtual display.
    add_test(NAME e2e_play_demo_disc
             COMMAND ${CMAKE_SOURCE_DIR}/tests/e2e/play_demo_disc.sh ${CMAKE_BINARY_DIR})
    set_tests_properties(e2e_play_demo_disc PROPERTIES TIMEOUT 180
                         ENVIRONMENT "${TONALIA_E2E_ENV}")
    # A refused disc image seen from a desktop (the error box) and from a terminal.
    add_test(NAME e2e_refusal_box
             COMMAND ${CMAKE_SOURCE_DIR}/tests/e2e/refusal_box.sh ${CMAKE_BINARY_DIR})
    set_tests_properties(e2e_refusal_box PROPERTIES TIMEOUT 180 ENVIRONMENT "${TONALIA_E2E_ENV}")
    # Closing the window, with a box or the options dialog open, and the desktop's Quit end it.
    add_test(NAME e2e_close_ends_program
             COMMAND ${CMAKE_SOURCE_DIR}/tests/e2e/close_ends_program.sh ${CMAKE_BINARY_DIR})
    set_tests_properties(e2e_close_ends_program PROPERTIES TIMEOUT 600
                         ENVIRONMENT "${TONALIA_E2E_ENV}")
    # What a desktop passes on the command line (%U): disc images, URLs, media files.
    add_test(NAME e2e_open_given_files
             COMMAND ${CMAKE_SOURCE_DIR}/tests/e2e/open_given_files.sh ${CMAKE_BINARY_DIR})
    set_tests_properties(e2e_open_given_files PROPERTIES TIMEOUT 300 ENVIRONMENT "${TONALIA_E2E_ENV}")
    # One player per session on a private bus: a later start hands over, --new-instance and a
    # start without a bus run players of their own.
    add_test(NAME e2e_one_player
             COMMAND ${CMAKE_SOURCE_DIR}/tests/e2e/one_player.sh ${CMAKE_BINARY_DIR})
    set_tests_properties(e2e_one_player PROPERTIES TIMEOUT 300 ENVIRONMENT "${TONALIA_E2E_ENV}")
    # The player's own volume is there at the next start.
    add_test(NAME e2e_remembers_volume
             COMMAND ${CMAKE_SOURCE_DIR}/tests/e2e/remembers_volume.sh ${CMAKE_BINARY_DIR})
    set_tests_properties(e2e_remembers_volume PROPERTIES TIMEOUT 300
                         ENVIRONMENT "${TONALIA_E2E_ENV}")
endif()

# The check for a running player that every start makes (bench/one_player.sh runs it).
tonalia_add_bench(one_player_claim ${CMAKE_SOURCE_DIR}/bench/one_player_claim.cpp)
target_link_libraries(one_player_claim PRIVATE tonalia_frontends)
