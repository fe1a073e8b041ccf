suite_add_bench(language_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/language_bench.cpp
                LIBS suite_common)
