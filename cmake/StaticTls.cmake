# Libraries that Qt's plugins load at run time and that carry thread-local storage: the JPEG
# codec (under the JPEG, MNG and TIFF image plugins), the print server's client (under the print
# support plugin, with the GnuTLS, Kerberos and p11-kit libraries it needs) and the UUID library
# (under the X11 platform plugin, for tests run on an X server).
#
# A library loaded at run time gets its thread-local block from malloc on first use. The leak
# checker of the sanitizer runtimes in use (GCC 12, Clang 14) guesses the extent of such a block
# from the bytes before it; when the block happens to start 16 bytes into a page, it takes the
# allocator's header for that extent and dies scanning it at exit ("Tracer caught signal 11"),
# in some build folders and not in others, since the folder's path changes what was allocated
# before. Loaded at start, a library keeps its block in the static one every thread is set up
# with, which the leak checker knows exactly. So in a sanitized build every program and test
# program loads these at start; the test main fails a test program that still ends with such a
# block on the heap (platform/testing/heap_tls.h), naming the library to add here.
set(SUITE_STATIC_TLS_LIBRARIES libjpeg.so.62 libcups.so.2 libuuid.so.1)

function(suite_load_tls_libraries_at_start)
    set(paths)
    foreach(name ${SUITE_STATIC_TLS_LIBRARIES})
        string(MAKE_C_IDENTIFIER ${name} id)
        find_library(SUITE_TLS_${id} NAMES ${name})
        if(SUITE_TLS_${id})
            list(APPEND paths ${SUITE_TLS_${id}})
        else()
            message(STATUS "${name} not found; sanitized programs load it when they need it")
        endif()
    endforeach()
    if(paths)
        string(JOIN "," paths_joined ${paths})
        add_link_options(
            "$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:LINKER:--push-state,--no-as-needed,${paths_joined},--pop-state>")
    endif()
endfunction()
