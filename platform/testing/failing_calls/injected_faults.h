#pragma once

#include "testing/failing_call.h"

#include <list>
#include <mutex>
#include <string>

// What the replaced calls of the C library consult: the armed FailingCalls and the errno of a
// failing folder sync. Calls may come from several threads.
struct InjectedFaults {
    struct Armed {
        int id;
        Call call;
        std::string path_part;
        int error;
        int calls_left;
        bool happened = false;
    };

    std::mutex mutex;
    std::list<Armed> armed;
    int next_id = 1;
    int folder_sync_error = 0;
};

InjectedFaults& injected_faults();
