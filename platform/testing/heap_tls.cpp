/*
 * Walks the loaded libraries with dl_iterate_phdr and asks AddressSanitizer where the calling
 * thread's storage block of a library lies, collecting the names of those on the heap; without the
 * sanitizer the walk is compiled out and the list stays empty.
 */
#include "heap_tls.h"

#if defined(__SANITIZE_ADDRESS__)
#define SUITE_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// This test sits in an #if of its own because a preprocessor without __has_feature could not parse
// the call.
#define SUITE_ADDRESS_SANITIZER 1
#endif
#endif

#ifdef SUITE_ADDRESS_SANITIZER
#include <cstring>
#include <link.h>
#include <sanitizer/asan_interface.h>
#endif

namespace platform::testing {

std::vector<std::string> libraries_with_heap_tls() {
    std::vector<std::string> found;
#ifdef SUITE_ADDRESS_SANITIZER
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            // dlpi_tls_data is this thread's block, or null while the thread has not used it.
            if (info->dlpi_tls_modid == 0 || info->dlpi_tls_data == nullptr) return 0;
            char name[64];
            void* region = nullptr;
            size_t size = 0;
            const char* kind =
                __asan_locate_address(info->dlpi_tls_data, name, sizeof name, &region, &size);
            if (kind != nullptr && std::strcmp(kind, "heap") == 0)
                static_cast<std::vector<std::string>*>(data)->emplace_back(info->dlpi_name);
            // Zero carries on to the next library; another value would end the walk.
            return 0;
        },
        &found);
#endif
    return found;
}

bool heap_tls_detectable() {
#ifdef SUITE_ADDRESS_SANITIZER
    return true;
#else
    return false;
#endif
}

} // namespace platform::testing
