suite_add_bench(design_file_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/design_file_bench.cpp
                LIBS suite_formats Qt6::Core)
