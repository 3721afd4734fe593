# SPDX-License-Identifier: GPL-3.0-or-later
# The skin picture loader and the about box (issue 5): their test suites.
tonalia_add_test_suite(picture_tests ui)
tonalia_add_test_suite(about_tests about)
if(TARGET about_tests)
    target_link_libraries(about_tests PRIVATE tonalia_window_test_support)
endif()
if(TARGET picture_tests)
    # The crafted and fuzzed files that the suite replays.
    target_compile_definitions(picture_tests PRIVATE TONALIA_FUZZ_DIR="${CMAKE_SOURCE_DIR}/fuzz")
endif()
