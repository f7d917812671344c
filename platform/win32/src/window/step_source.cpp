/*
 * Forwards each request for a user step to the one installed source; a later installation replaces
 * the earlier one.
 */
#include "step_source.h"

#include <stdexcept>

namespace win32 {
namespace {

// A local static is ready at first use, so a source can install itself during static
// initialisation in any order.
StepSource*& installed() {
    static StepSource* source = nullptr;
    return source;
}

StepSource& source() {
    if (!installed()) throw std::logic_error("win32: no source of the user's steps is installed");
    return *installed();
}

}  // namespace

void install_step_source(StepSource& source) { installed() = &source; }

bool let_user_act() { return source().act(); }

bool let_user_act_if_input() { return source().act_if_input(); }

std::optional<std::vector<StepArgument>> take_answer(std::string_view name) { return source().take_answer(name); }

}  // namespace win32
