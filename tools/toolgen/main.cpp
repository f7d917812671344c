/*
 * Picks a back-end by the first argument and returns its result as the exit code.
 */
#include "msg_backend.h"
#include "opt_backend.h"

#include <cstring>
#include <iostream>
#include <string>
#include <vector>

// Build-time generators, one back-end per kind of source: `toolgen <back-end> <arguments>...`.
int main(int argc, char** argv) {
    struct Backend {
        const char* name;
        int (*run)(const std::vector<std::string>& args);
        const char* usage;
    };
    static const Backend backends[] = {
        {"msg", msg_backend, msg_usage},
        {"opt", opt_backend, opt_usage},
    };
    if (argc >= 2) {
        for (const auto& backend : backends) {
            // The back-end gets the words after its own name, so args[0] is its first file; with
            // argc 2 the vector is empty.
            if (std::strcmp(argv[1], backend.name) == 0) return backend.run(std::vector<std::string>(argv + 2, argv + argc));
        }
    }
    std::cerr << "usage:\n";
    for (const auto& backend : backends) std::cerr << "  " << backend.usage << '\n';
    return 2;
}
