#include "pending_exception.h"

#include "loomrun/binding.h"
#include "loomrun/runtime_state.h"
#include "loomrun/string_conversions.h"

#include <memory>

namespace {

std::unique_ptr<CVLException>& pending() { return loomrun_state().pending_exception; }

}  // namespace

void store_pending_exception(CVLException* exception) { pending().reset(exception); }

bool loomrun_has_exception() { return pending() != nullptr; }

char16_t* loomrun_exception_text() {
    if (!pending()) return nullptr;
    return utf8_to_wide(pending()->GetText());
}

void loomrun_clear_exception() { pending().reset(); }

void loomrun_set_exception(JNIEnv*, const char* text) {
    store_pending_exception(new CNativeCallException(text));
}

bool loomrun_is_call_exception() {
    CVLException* exception = pending().get();
    return dynamic_cast<CRoutineCallException*>(exception) != nullptr ||
           dynamic_cast<CNativeCallException*>(exception) != nullptr;
}
