/*
 * Keeps the latest failure as a text and a flag in the runtime state, so that it can be asked for
 * after the failing call has returned; a newer failure overwrites an older one.
 */
#include "pending_exception.h"

#include "loomrun/binding.h"
#include "loomrun/runtime_state.h"
#include "loomrun/string_conversions.h"

#include <optional>
#include <string>

namespace {

std::optional<PendingException>& pending() { return loomrun_state().pending_exception; }

}  // namespace

void store_pending_exception(CVLException& failure) {
    // The casts also match types derived from these two; for another failure the flag is false,
    // yet its text is kept.
    const bool call_failure = dynamic_cast<CRoutineCallException*>(&failure) != nullptr ||
                              dynamic_cast<CNativeCallException*>(&failure) != nullptr;
    pending() = PendingException{failure.GetText(), call_failure};
}

bool loomrun_has_exception() { return pending().has_value(); }

char16_t* loomrun_exception_text() {
    if (!pending()) return nullptr;
    // Each call makes a new malloc block that the caller must free.
    return utf8_to_wide(pending()->text.c_str());
}

void loomrun_clear_exception() { pending().reset(); }

void loomrun_set_exception(JNIEnv*, const char* text) {
    CNativeCallException failure(text);
    store_pending_exception(failure);
}

bool loomrun_is_call_exception() { return pending() && pending()->call_failure; }
