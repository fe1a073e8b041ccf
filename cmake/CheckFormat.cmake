# Fails when any C++ source of the project differs from what clang-format makes of it.
file(GLOB_RECURSE sources
     ${SOURCE_DIR}/*.cpp ${SOURCE_DIR}/*.h)
list(FILTER sources EXCLUDE REGEX "/build[^/]*/")
list(FILTER sources EXCLUDE REGEX "/\\.")
execute_process(COMMAND ${CLANG_FORMAT} --dry-run -Werror --style=file ${sources}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "clang-format: the files above need formatting (run clang-format -i on them)")
endif()
