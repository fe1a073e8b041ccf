suite_add_bench(import_conversion_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/import_conversion_bench.cpp
                LIBS zaduduzi_core)
