suite_add_bench(grid_bench QT_MAIN
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/grid_bench.cpp
    LIBS QUOR_Pantalla)
