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
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=1:abort_on_error=0;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/lsan.supp:print_suppressions=0;UBSAN_OPTIONS=print_stacktrace=1;SUITE_SOURCE_DIR=${PROJECT_SOURCE_DIR};SUITE_BIN_DIR=${SUITE_BIN_DIR}"
        TIMEOUT 600)
endfunction()

# suite_add_bench(<name> SOURCES <files...> LIBS <targets...>)
# Google Benchmark programs are built, never run by the tests.
function(suite_add_bench name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    if(NOT benchmark_FOUND)
        return()
    endif()
    add_executable(${name} ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/benchmarks)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
endfunction()
