#include "runtime.hpp"

namespace corerun {

Runtime& runtime() {
    // Never destroyed: program objects may die during static destruction and still need it.
    static Runtime* instance = nullptr;
    if (instance == nullptr) {
        // Assigned before the built-in classes register, since registering uses the runtime.
        instance = new Runtime;
        register_builtin_classes(*instance);
    }
    return *instance;
}

}  // namespace corerun
