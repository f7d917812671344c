#pragma once

#include "args/advanced_arguments.h"

// Asks what a program asks of its words; wildcards stay off, so no query walks the file system.
inline void query_arguments(ADVANCED_ARGUMENTS& args) {
    args.simple_switches();
    if (const auto names = args.list_switches())
        for (const auto& name : *names) args.list_switch_values(name);
    args.files();
}
