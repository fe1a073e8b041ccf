suite_add_bench(print_pages_bench QT_MAIN
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/print_pages_bench.cpp
    LIBS rudavevi_core)
