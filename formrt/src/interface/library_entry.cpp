#include "loomrun/runtime_state.h"

namespace {

// The runtime's module is known before any host call. The locale stays the host's: a JVM
// would not expect a library to change it, and the runtime's texts are UTF-8 anyway.
__attribute__((constructor)) void on_library_load() { loomrun_module(); }

}  // namespace
