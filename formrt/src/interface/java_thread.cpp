/*
 * Guards the natives by comparing the calling thread with the runtime's recorded one.
 */
#include "java_thread.h"

#include "loomrun/runtime_state.h"

#include <string>
#include <thread>

bool on_runtime_thread(JNIEnv* env, const char* native) {
    if (std::this_thread::get_id() == loomrun_thread()) return true;
    const std::string text =
        std::string("VLruntime.") + native + " must run on the runtime's thread, the thread that started it";
    // If FindClass fails, its own exception stays pending, so Java still sees an error.
    if (const jclass refusal = env->FindClass("java/lang/IllegalStateException")) env->ThrowNew(refusal, text.c_str());
    return false;
}
