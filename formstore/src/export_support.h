#pragma once

#include <cstdio>
#include <exception>

#include "loomstore.h"

#include "CAbstrFile.h"
#include "assertion.h"
#include "class_server.h"
#include "failures.h"
#include "stobject.h"
#include "vlbase.h"

// What every exported function shares: handle conversions, argument checks and the guard that
// keeps failures from leaving the library.
#define VLF_EXPORT extern "C" __attribute__((visibility("default")))
#define VLF_CHECK(handle, text) VL_ASSERT((handle) != nullptr, text, "loomstore")

namespace loomstore::exports {

inline vlbase* B(FormBaseHandle base) { return reinterpret_cast<vlbase*>(base); }
inline FormBaseHandle H(vlbase* base) { return reinterpret_cast<FormBaseHandle>(base); }
inline stobject* I(ItemHandle item) { return reinterpret_cast<stobject*>(item); }
inline ItemHandle H(stobject* item) { return reinterpret_cast<ItemHandle>(item); }
inline class_forms* C(ClassEntryHandle entry) { return reinterpret_cast<class_forms*>(entry); }
inline ClassEntryHandle H(class_forms* entry) { return reinterpret_cast<ClassEntryHandle>(entry); }
inline IdSign* F(FormEntryHandle form) { return reinterpret_cast<IdSign*>(form); }
inline CAbstrFile* S(StreamHandle stream) { return reinterpret_cast<CAbstrFile*>(stream); }

// No failure may leave an export: callers written in other languages know only results.
template <class Result, class Body>
Result guarded(Result none, Body body) {
    try {
        return body();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "loomstore: %s\n", failure.what());
    } catch (mexception& failure) {
        std::fprintf(stderr, "loomstore: %s\n", failure.Describe().c_str());
    } catch (const file_exception& failure) {
        std::fprintf(stderr, "loomstore: %s\n", failure.Message().c_str());
    }
    return none;
}

template <class Body>
void guarded(Body body) {
    guarded(0, [&] {
        body();
        return 0;
    });
}

}  // namespace loomstore::exports
