#include "loomrun/runtime_state.h"

namespace {

// The runtime's module and thread are known before any host call: the thread that loads the
// library is the one a Java host starts the runtime on, by its first use of the runtime's
// class. The locale stays the host's: a JVM would not expect a library to change it, and the
// runtime's texts are UTF-8 anyway.
__attribute__((constructor)) void on_library_load() {
    loomrun_module();
    loomrun_thread();
}

}  // namespace
