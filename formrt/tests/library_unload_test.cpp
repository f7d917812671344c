#include "testing/tree_paths.h"

#include <loomrun/loomrun.h>

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <malloc.h>

#include <cstddef>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#define LEAK_CHECKER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LEAK_CHECKER 1
#endif
#endif
#ifdef LEAK_CHECKER
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// Loads the library as a host does, has it make its state (the resource library, whose names
// go through the letter case rules), and unloads it, which ends the state; `times` times.
void load_use_and_unload(const std::string& library, int times) {
    for (int load = 0; load < times; ++load) {
        void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle, nullptr) << dlerror();
        const auto add_default =
            reinterpret_cast<decltype(&loomrun_add_res_file_default)>(dlsym(handle, "loomrun_add_res_file_default"));
        ASSERT_NE(add_default, nullptr) << dlerror();
        add_default(nullptr, "missing.vlf");
        ASSERT_EQ(dlclose(handle), 0) << dlerror();
        ASSERT_EQ(dlopen(library.c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr) << "the library stays loaded";
    }
}

}  // namespace

// A host that loads and unloads the runtime again and again gets its memory back each time.
TEST(LibraryUnload, KeepsNoMemoryBehind) {
    const std::string library = qn::testing::build_path(LOOMRUN_LIBRARY);
    // The libraries the runtime needs stay loaded, so that only what the runtime itself keeps counts;
    // the first loads also fill the C library's caches.
    for (const char* needed : {WIN32_LIBRARY, LOOMSTORE_LIBRARY})
        ASSERT_NE(dlopen(qn::testing::build_path(needed).c_str(), RTLD_NOW), nullptr) << dlerror();
    ASSERT_NO_FATAL_FAILURE(load_use_and_unload(library, 5));

    constexpr int loads = 100;
    const std::size_t before = mallinfo2().uordblks;
    ASSERT_NO_FATAL_FAILURE(load_use_and_unload(library, loads));
    const std::size_t after = mallinfo2().uordblks;

    // A block lost at each load, however small, takes at least 16 bytes of the heap.
    EXPECT_LT(after, before + loads * 16) << "kept " << after - before << " bytes over " << loads << " loads";
#ifdef LEAK_CHECKER
    // The sanitizers' heap is not the C library's, which mallinfo2 counts.
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
#endif
}
