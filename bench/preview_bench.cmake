suite_add_bench(preview_bench QT_MAIN
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/preview_bench.cpp
    LIBS corvinda_core)
