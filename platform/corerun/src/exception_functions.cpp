/*
 * Provides the four table functions that read, print or clear the runtime's pending exception.
 * They run under Permit::while_pending, unlike the call, class and field functions, because a
 * caller must be able to reach them while an exception is pending.
 */
#include "runtime.hpp"
#include "table_areas.hpp"
#include "table_call.hpp"

#include <cstdio>

namespace corerun {
namespace {

jthrowable JNICALL ExceptionOccurred(JNIEnv*) {
    return table_call<jthrowable>({"ExceptionOccurred"}, Permit::while_pending, [](TableCall&) {
        return static_cast<jthrowable>(runtime().exception.occurred());
    });
}

jboolean JNICALL ExceptionCheck(JNIEnv*) {
    return table_call<jboolean>({"ExceptionCheck"}, Permit::while_pending, [](TableCall&) {
        // Only the flag is read, so the caller gets no handle that it would have to release.
        return runtime().exception.pending() ? JNI_TRUE : JNI_FALSE;
    });
}

// As on a JVM, describing the exception also clears it.
void JNICALL ExceptionDescribe(JNIEnv*) {
    table_call<void>({"ExceptionDescribe"}, Permit::while_pending, [](TableCall&) {
        PendingException& exception = runtime().exception;
        // Without a pending exception nothing is printed.
        if (!exception.pending()) return;
        // Printed before the clear, while the slot still holds the exception that text()
        // describes.
        std::fprintf(stderr, "host exception: %s\n", exception.text().c_str());
        exception.clear();
    });
}

void JNICALL ExceptionClear(JNIEnv*) {
    table_call<void>({"ExceptionClear"}, Permit::while_pending,
                     [](TableCall&) { runtime().exception.clear(); });
}

}  // namespace

void install_exception_functions(JNINativeInterface_& table) {
    table.ExceptionOccurred = ExceptionOccurred;
    table.ExceptionCheck = ExceptionCheck;
    table.ExceptionDescribe = ExceptionDescribe;
    table.ExceptionClear = ExceptionClear;
}

}  // namespace corerun
