# SPDX-License-Identifier: GPL-3.0-or-later
# The settings store's benchmark (make bench): a large settings file and a normal one.
tonalia_add_bench(settings_bench ${CMAKE_SOURCE_DIR}/bench/settings_bench.cpp)
target_link_libraries(settings_bench PRIVATE tonalia_core)
