# Helpers shared by every folder.

set(SUITE_TEST_DIR ${CMAKE_BINARY_DIR}/tests)

# suite_add_test(<name> SOURCES <files...> LIBS <targets...>)
# One GoogleTest executable per folder, run by CTest headless. The test main (platform/testing)
# creates the QApplication and points the program folder, settings and user data at a fresh
# temporary directory, so no test ever touches the user's own files.
function(suite_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${SUITE_TEST_DIR})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} suite_test_main GTest::gtest GTest::gmock)
    # Window tests read the language files the build makes of data/doruva (install_languages).
    add_dependencies(${name} suite_texts)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=1:abort_on_error=0;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/lsan.supp:print_suppressions=0;UBSAN_OPTIONS=print_stacktrace=1;SUITE_SOURCE_DIR=${PROJECT_SOURCE_DIR};SUITE_BIN_DIR=${SUITE_BIN_DIR};SUITE_SHIPPED_DIR=${SUITE_SHIPPED_DIR}"
        TIMEOUT 600)
endfunction()

# suite_add_bench(<name> [QT_MAIN] SOURCES <files...> LIBS <targets...>)
# Google Benchmark programs are built, never run by the tests. QT_MAIN gives the program the entry
# that makes an application object first, for benches that paint with fonts, open windows or
# yield to the event loop.
function(suite_add_bench name)
    cmake_parse_arguments(ARG "QT_MAIN" "" "SOURCES;LIBS" ${ARGN})
    if(NOT benchmark_FOUND)
        return()
    endif()
    if(ARG_QT_MAIN)
        list(APPEND ARG_SOURCES ${PROJECT_SOURCE_DIR}/bench/qt_bench_main.cpp)
        list(APPEND ARG_LIBS Qt6::Widgets)
    endif()
    add_executable(${name} ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/benchmarks)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
endfunction()

# suite_add_program(<program> CORE <library> TEST <test executable> LIBS <targets...>)
# A program's folder, its files picked up by name: <name>.cpp/.h for its windows and the logic
# beside them, built into the static library CORE; <name>_test.cpp for its tests, one test
# executable; main.cpp for the program's entry. A folder without sources adds nothing, one
# without main.cpp no program. The tests depend on the program, as its process tests start it.
function(suite_add_program program)
    cmake_parse_arguments(ARG "" "CORE;TEST" "LIBS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
    list(REMOVE_ITEM sources ${tests} ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
    if(NOT sources)
        return()
    endif()

    add_library(${ARG_CORE} STATIC ${sources})
    target_include_directories(${ARG_CORE} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${ARG_CORE} PUBLIC ${ARG_LIBS})

    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
        add_executable(${program} main.cpp)
        target_link_libraries(${program} PRIVATE ${ARG_CORE})
    endif()

    if(tests)
        suite_add_test(${ARG_TEST} SOURCES ${tests} LIBS ${ARG_CORE})
        if(TARGET ${program})
            add_dependencies(${ARG_TEST} ${program})
        endif()
    endif()
endfunction()

# suite_add_programs_target()
# The target suite_programs: what a user runs, and nothing of the tests and benchmarks: every
# program and shared library that lands in the program folder, and what data/ makes for it (the
# language files). Called once every folder has been added.
function(suite_add_programs_target)
    add_custom_target(suite_programs)
    set(folders ${PROJECT_SOURCE_DIR})
    while(folders)
        list(POP_FRONT folders folder)
        get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
        list(APPEND folders ${subfolders})
        get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
        foreach(target ${targets})
            get_target_property(type ${target} TYPE)
            set(output "")
            if(type STREQUAL "EXECUTABLE")
                get_target_property(output ${target} RUNTIME_OUTPUT_DIRECTORY)
            elseif(type STREQUAL "SHARED_LIBRARY" OR type STREQUAL "MODULE_LIBRARY")
                get_target_property(output ${target} LIBRARY_OUTPUT_DIRECTORY)
            endif()
            if(output STREQUAL SUITE_BIN_DIR
               OR (type STREQUAL "UTILITY" AND folder STREQUAL "${PROJECT_SOURCE_DIR}/data"))
                add_dependencies(suite_programs ${target})
            endif()
        endforeach()
    endwhile()
endfunction()
