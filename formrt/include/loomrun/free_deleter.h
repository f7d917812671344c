#pragma once

#include <cstdlib>

// Frees a block of malloc: what the runtime hands out (converted texts, the names its dialogs
// answer) is such a block, and a std::unique_ptr with this deleter owns one.
struct FreeDeleter {
    void operator()(void* block) const { std::free(block); }
};
