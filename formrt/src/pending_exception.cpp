#include "pending_exception.h"

#include "loomrun/binding.h"
#include "loomrun/string_conversions.h"

#include <memory>

namespace {

std::unique_ptr<CVLException>& pending() {
    // Never destroyed: hosts may still ask after static destruction has begun.
    static auto* slot = new std::unique_ptr<CVLException>;
    return *slot;
}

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
