# SPDX-License-Identifier: GPL-3.0-or-later
# Benchmarks of the program as a whole: start-up against a bare Qt window, and the monitor tick.
tonalia_add_bench(startup_probe ${CMAKE_SOURCE_DIR}/bench/startup_probe.cpp)
target_link_libraries(startup_probe PRIVATE tonalia_core)

tonalia_add_bench(startup_bench ${CMAKE_SOURCE_DIR}/bench/startup_bench.cpp)

tonalia_add_bench(tick_bench ${CMAKE_SOURCE_DIR}/bench/tick_bench.cpp)
target_link_libraries(tick_bench PRIVATE tonalia_core)

if(NOT TONALIA_TSAN)
    # The real program end to end under a virtual display.
    add_test(NAME e2e_play_demo_disc
             COMMAND ${CMAKE_SOURCE_DIR}/tests/e2e/play_demo_disc.sh ${CMAKE_BINARY_DIR})
    set_tests_properties(e2e_play_demo_disc PROPERTIES TIMEOUT 180
                         ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1;LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/sanitizers/lsan.supp:print_suppressions=0")
endif()
