# Colour cards and fabrics: every data/cards/<Card>.csv becomes the locked card <Card>.cck and
# data/fabrics/fabrics.csv the locked fabrics <NAME>.tjk, made by catalogue_compiler (which refuses
# what the card and fabric editors would refuse) into shipped/paletas and shipped/tejidos of the
# build folder. Every build then installs them into bin/paletas and bin/tejidos, leaving alone any
# file the user already has there (install_catalogues.cmake). Where the values come from is told
# in data/cards/SOURCES.md and data/fabrics/SOURCES.md.

add_executable(catalogue_compiler catalogue_compiler.cpp)
target_link_libraries(catalogue_compiler PRIVATE
    chartsmith_core clothsmith_core suite_cards suite_formats suite_platform)
set_target_properties(catalogue_compiler PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

file(GLOB card_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/cards/*.csv)
list(SORT card_sources)
set(card_stamp ${SUITE_SHIPPED_DIR}/paletas.stamp)
add_custom_command(OUTPUT ${card_stamp}
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:catalogue_compiler> cards ${SUITE_SHIPPED_DIR}/paletas ${card_sources}
    COMMAND ${CMAKE_COMMAND} -E touch ${card_stamp}
    DEPENDS catalogue_compiler ${card_sources}
    COMMENT "Colour cards"
    VERBATIM)

set(fabric_source ${CMAKE_CURRENT_SOURCE_DIR}/fabrics/fabrics.csv)
set(fabric_stamp ${SUITE_SHIPPED_DIR}/tejidos.stamp)
add_custom_command(OUTPUT ${fabric_stamp}
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:catalogue_compiler> fabrics ${SUITE_SHIPPED_DIR}/tejidos ${fabric_source}
    COMMAND ${CMAKE_COMMAND} -E touch ${fabric_stamp}
    DEPENDS catalogue_compiler ${fabric_source}
    COMMENT "Fabrics"
    VERBATIM)

# The shipped files as the build made them; tests read these, never the program folder.
add_custom_target(shipped_catalogues DEPENDS ${card_stamp} ${fabric_stamp})

# Runs at every build, as the user may have removed a shipped file; it copies only what is missing.
add_custom_target(suite_catalogues ALL
    COMMAND ${CMAKE_COMMAND} -DSHIPPED=${SUITE_SHIPPED_DIR} -DPROGRAM_FOLDER=${SUITE_BIN_DIR}
            -P ${CMAKE_CURRENT_SOURCE_DIR}/install_catalogues.cmake
    COMMENT "Installing the shipped colour cards and fabrics where missing"
    VERBATIM)
add_dependencies(suite_catalogues shipped_catalogues)

suite_add_test(data_test
    SOURCES shipped_catalogues_test.cpp
    LIBS chartsmith_core clothsmith_core suite_common suite_cards suite_formats suite_platform)
add_dependencies(data_test shipped_catalogues catalogue_compiler)
target_compile_definitions(data_test PRIVATE
    CATALOGUE_COMPILER="$<TARGET_FILE:catalogue_compiler>"
    CMAKE_COMMAND="${CMAKE_COMMAND}"
    INSTALL_CATALOGUES="${CMAKE_CURRENT_SOURCE_DIR}/install_catalogues.cmake")

# The programs' own tests that open their windows on the shipped cards and fabrics.
foreach(test designer_test importing_test)
    if(TARGET ${test})
        add_dependencies(${test} shipped_catalogues)
    endif()
endforeach()
