# The settings store's benchmark (make bench): a large settings file and a normal one.
add_executable(settings_bench ${CMAKE_SOURCE_DIR}/bench/settings_bench.cpp)
target_compile_options(settings_bench PRIVATE ${TONALIA_WARNINGS})
target_link_libraries(settings_bench PRIVATE tonalia_core)
