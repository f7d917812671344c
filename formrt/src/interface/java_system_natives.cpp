/*
 * Offers Java programs a few Windows services: message boxes, beeps, a message to the foreground
 * window, and bitmaps from modules. Each native checks the thread first and returns 0 when
 * refused. The two bitmap natives share the module lookup and differ in whether the bitmap is
 * named by number or by text.
 */
#include "loomrun/interface/java_natives.h"

#include "host_strings.h"
#include "java_thread.h"

#include "loomrun/binding.h"

#include <windows.h>

#include <jni.h>

#include <cstdint>

namespace {

// A module the process has loaded already, else loaded now; null when neither works.
HMODULE module_named(JNIEnv* env, jstring name) {
    const WideText module_name(host_string_to_wide(env, name));
    if (module_name == nullptr) return nullptr;
    // The lookup comes before the load because LoadLibraryW would raise the reference count of a
    // module that is already present, while GetModuleHandleW leaves it alone.
    const HMODULE loaded = GetModuleHandleW(module_name.get());
    return loaded != nullptr ? loaded : LoadLibraryW(module_name.get());
}

// The pointer passes through an integer of its own width before it widens to jlong; a null bitmap
// becomes 0, the same answer as for a missing module.
jlong handle_value(HBITMAP bitmap) { return static_cast<jlong>(reinterpret_cast<std::intptr_t>(bitmap)); }

}  // namespace

JNIEXPORT jint JNICALL Java_ox_vl_VLruntime_internalMsgBox(JNIEnv* env, jclass, jstring text, jstring caption,
                                                           jint type) {
    if (!on_runtime_thread(env, "internalMsgBox")) return 0;
    const WideText box_text(host_string_to_wide(env, text));
    const WideText box_caption(host_string_to_wide(env, caption));
    // The box has no owner window, so it disables none of the program's windows while it is open.
    return MessageBoxW(nullptr, box_text.get(), box_caption.get(), static_cast<UINT>(type));
}

JNIEXPORT jint JNICALL Java_ox_vl_VLruntime_internalMsgBeep(JNIEnv* env, jclass, jint type) {
    if (!on_runtime_thread(env, "internalMsgBeep")) return 0;
    return MessageBeep(static_cast<UINT>(type));
}

JNIEXPORT jint JNICALL Java_ox_vl_VLruntime_SendMsgToForegroundWindow(JNIEnv* env, jclass, jint message, jint wparam,
                                                                      jint lparam) {
    if (!on_runtime_thread(env, "SendMsgToForegroundWindow")) return 0;
    // SendMessageW returns only after the receiving window has handled the message, so this native
    // waits for it.
    return static_cast<jint>(
        SendMessageW(GetForegroundWindow(), static_cast<UINT>(message), static_cast<WPARAM>(wparam), lparam));
}

// The part after the double underscore is JNI's encoding of the parameter types; it tells the two
// Java overloads apart and must match their signatures exactly.
JNIEXPORT jlong JNICALL Java_ox_vl_VLruntime_load_1bitmap_1from_1dll__Ljava_lang_String_2I(JNIEnv* env, jclass,
                                                                                          jstring module_name,
                                                                                          jint bitmap_id) {
    if (!on_runtime_thread(env, "load_bitmap_from_dll")) return 0;
    const HMODULE module = module_named(env, module_name);
    // The handle passes to the Java caller, and nothing here deletes the bitmap.
    return module == nullptr ? 0 : handle_value(LoadBitmapW(module, MAKEINTRESOURCEW(bitmap_id)));
}

JNIEXPORT jlong JNICALL Java_ox_vl_VLruntime_load_1bitmap_1from_1dll__Ljava_lang_String_2Ljava_lang_String_2(
    JNIEnv* env, jclass, jstring module_name, jstring bitmap_name) {
    if (!on_runtime_thread(env, "load_bitmap_from_dll")) return 0;
    const HMODULE module = module_named(env, module_name);
    const WideText name(host_string_to_wide(env, bitmap_name));
    return module == nullptr ? 0 : handle_value(LoadBitmapW(module, name.get()));
}
