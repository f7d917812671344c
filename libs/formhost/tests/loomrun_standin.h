#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

// A stand-in of libloomrun.so's exports for tests that need no form: each call is recorded as
// a line, and the answers are set by the test. The dialogs hand out blocks of malloc as the
// runtime does, so a wrapper that keeps one leaks under the sanitizer.
struct LoomrunStandIn {
    // "<export> <arguments>": the host table as "table" when it is the run time's, else
    // "other table"; objects as their handles; texts as given.
    std::vector<std::string> calls;
    // What the display, close, update and validate services answer.
    int answer = 1;
    // What the dialogs answer; none: the user cancelled.
    std::optional<std::string> chosen;
    // The last filter a dialog got, up to the empty entry that ends it.
    std::string filter;
    HINSTANCE icon_module = nullptr;
};

// The one stand-in of the process, made fresh by reset.
LoomrunStandIn& loomrun_standin();
void reset_loomrun_standin();
