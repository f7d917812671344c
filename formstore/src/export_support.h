#pragma once

#include <cstdio>
#include <exception>

#include "loomstore.h"

#include "CAbstrFile.h"
#include "NameServer.h"
#include "assertion.h"
#include "class_server.h"
#include "failures.h"
#include "handles.h"
#include "stobject.h"
#include "vlbase.h"

// What every exported function shares: handle checks, argument checks and the guard that
// keeps failures from leaving the library.
#define VLF_EXPORT extern "C" __attribute__((visibility("default")))

// A caller's mistake ends the process with the store's assertion, which names the argument
// and the export it was given to.
#define VLF_REQUIRE(condition, argument) \
    ((condition) ? static_cast<void>(0) : ::loomstore::exports::misuse(argument, __func__, __LINE__))

// The object a live handle of the kind stands for; anything else is a caller's mistake.
#define VLF_BASE(handle, argument) VLF_LIVE(::loomstore::vlbase, Base, handle, argument)
#define VLF_ITEM(handle, argument) VLF_LIVE(::loomstore::stobject, Item, handle, argument)
#define VLF_CLASS_ENTRY(handle, argument) VLF_LIVE(::loomstore::class_forms, ClassEntry, handle, argument)
#define VLF_FORM_ENTRY(handle, argument) VLF_LIVE(::loomstore::IdSign, FormEntry, handle, argument)
#define VLF_STREAM(handle, argument) VLF_LIVE(::loomstore::CAbstrFile, Stream, handle, argument)
#define VLF_NAME_SERVER(handle, argument) VLF_LIVE(::loomstore::NameServer, NameServer, handle, argument)
#define VLF_LIVE(Object, kind, handle, argument) \
    (*::loomstore::exports::live<Object, ::loomstore::HandleKind::kind>(handle, argument, __func__, __LINE__))

namespace loomstore::exports {

[[noreturn]] inline void misuse(const char* argument, const char* export_name, int line) {
    classlib::assertion_failed(argument, "loomstore", line, export_name);
}

// The object of a live handle of the kind, or null.
template <class Object, HandleKind kind>
Object* object_of(const void* handle) {
    return static_cast<Object*>(handles::find(kind, handle));
}

template <class Object, HandleKind kind>
Object* live(const void* handle, const char* argument, const char* export_name, int line) {
    Object* object = object_of<Object, kind>(handle);
    if (!object) misuse(argument, export_name, line);
    return object;
}

// The handles of objects handed to a caller; null for null.
inline FormBaseHandle H(vlbase* base) {
    return static_cast<FormBaseHandle>(const_cast<void*>(handles::hand_out(HandleKind::Base, base)));
}
inline ItemHandle H(stobject* item) {
    if (item) item->SetHasHandle();
    return static_cast<ItemHandle>(const_cast<void*>(handles::hand_out(HandleKind::Item, item)));
}
inline ClassEntryHandle H(class_forms* entry) {
    if (entry) entry->SetHasHandle();
    return static_cast<ClassEntryHandle>(const_cast<void*>(handles::hand_out(HandleKind::ClassEntry, entry)));
}
inline FormEntryHandle H(IdSign* form) {
    if (form) form->SetHasHandle();
    return static_cast<FormEntryHandle>(const_cast<void*>(handles::hand_out(HandleKind::FormEntry, form)));
}
inline StreamHandle H(CAbstrFile* stream) {
    return static_cast<StreamHandle>(const_cast<void*>(handles::hand_out(HandleKind::Stream, stream)));
}
inline NameServerHandle H(NameServer* server) {
    return static_cast<NameServerHandle>(const_cast<void*>(handles::hand_out(HandleKind::NameServer, server)));
}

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
