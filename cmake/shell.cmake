# SPDX-License-Identifier: GPL-3.0-or-later
# Benchmarks of the program as a whole: start-up against a minimal Qt program, the memory while
# playing, and the monitor tick.
tonalia_add_bench(bare_window ${CMAKE_SOURCE_DIR}/bench/bare_window.cpp)
target_link_libraries(bare_window PRIVATE Qt6::Widgets)

tonalia_add_bench(startup_probe ${CMAKE_SOURCE_DIR}/bench/startup_probe.cpp)
target_link_libraries(startup_probe PRIVATE tonalia_app)

pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)
tonalia_add_bench(startup_bench ${CMAKE_SOURCE_DIR}/bench/startup_bench.cpp)
target_link_libraries(startup_bench PRIVATE PkgConfig::XCB)
add_dependencies(startup_bench bare_window startup_probe tonalia)

tonalia_add_bench(tick_bench ${CMAKE_SOURCE_DIR}/bench/tick_bench.cpp)
target_link_libraries(tick_bench PRIVATE tonalia_windows)

if(NOT TONALIA_TSAN)
    # The real program end to end under a virtual display.
    add_test(NAME e2e_play_demo_disc
             COMMAND ${CMAKE_SOURCE_DIR}/tests/e2e/play_demo_disc.sh ${CMAKE_BINARY_DIR})
    set_tests_properties(e2e_play_demo_disc PROPERTIES TIMEOUT 180
                         ENVIRONMENT "G_SLICE=always-malloc;ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0;LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/sanitizers/lsan.supp:print_suppressions=0")
    # A refused disc image seen from a desktop (the error box) and from a terminal.
    add_test(NAME e2e_refusal_box
             COMMAND ${CMAKE_SOURCE_DIR}/tests/e2e/refusal_box.sh ${CMAKE_BINARY_DIR})
    set_tests_properties(e2e_refusal_box PROPERTIES TIMEOUT 180)
    # Closing the window, with a box or the options dialog open, and the desktop's Quit end it.
    add_test(NAME e2e_close_ends_program
             COMMAND ${CMAKE_SOURCE_DIR}/tests/e2e/close_ends_program.sh ${CMAKE_BINARY_DIR})
    set_tests_properties(e2e_close_ends_program PROPERTIES TIMEOUT 600
                         ENVIRONMENT "G_SLICE=always-malloc;ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0;LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/sanitizers/lsan.supp:print_suppressions=0")
    # What a desktop passes on the command line (%U): disc images, URLs, media files.
    add_test(NAME e2e_open_given_files
             COMMAND ${CMAKE_SOURCE_DIR}/tests/e2e/open_given_files.sh ${CMAKE_BINARY_DIR})
    set_tests_properties(e2e_open_given_files PROPERTIES TIMEOUT 300)
endif()
