#pragma once

#include <string>
#include <vector>

namespace platform::testing {

// The loaded libraries whose thread-local storage for the calling thread lies on the heap: a
// library loaded at run time (a Qt plugin or something a plugin needs) gets its block from malloc
// on first use, while those loaded at start share the static block set up with the thread.
//
// The leak checker of the sanitizer runtimes in use here (GCC 12, Clang 14) guesses the extent of
// such a heap block from the bytes just before it; when the block starts 16 bytes into a page it
// takes the allocator's own header for that extent and, at exit, scans a range that is not
// memory and dies ("Tracer caught signal 11"). Where the block lands depends on everything
// allocated before it, down to the length of the build folder's path, so a test program must not
// leave any such block behind. Always empty in a build without AddressSanitizer, which cannot tell.
std::vector<std::string> libraries_with_heap_tls();

// Whether this build can tell (it is built with AddressSanitizer).
bool heap_tls_detectable();

} // namespace platform::testing
