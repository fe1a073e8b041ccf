suite_add_bench(import_picture_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/import_picture_bench.cpp
                LIBS zaduduzi_core)
