suite_add_bench(rudavevi_bench QT_MAIN
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/rudavevi_bench.cpp
    LIBS rudavevi_core)
