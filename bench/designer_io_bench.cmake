suite_add_bench(designer_io_bench QT_MAIN SOURCES ${CMAKE_CURRENT_LIST_DIR}/designer_io_bench.cpp
                LIBS corvinda_core)
