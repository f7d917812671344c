#include <cstdint>

// The one function the resource module exports besides its resources, for GetProcAddress.
extern "C" __attribute__((visibility("default"))) std::intptr_t resource_module_answer() { return 42; }
