suite_add_bench(card_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/card_bench.cpp
                LIBS suite_cards Qt6::Core)
