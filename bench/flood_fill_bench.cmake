suite_add_bench(flood_fill_bench QT_MAIN
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/flood_fill_bench.cpp
    LIBS corvinda_core)
