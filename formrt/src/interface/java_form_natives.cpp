/*
 * Gives Java programs their forms: showing and closing them, sending them messages, updating
 * widgets and choosing form bases. Each native checks the thread before it touches runtime state
 * and returns zero, false or nothing when refused. The two display natives register bases named
 * after the class before they show the form, unless the shared java_base_names_set flag says that
 * bases are already chosen. Adding a resource file explicitly sets that flag too.
 */
#include "loomrun/interface/java_natives.h"
#include "loomrun/loomrun.h"
#include "loomrun/runtime_state.h"

#include "java_text.h"
#include "java_thread.h"

#include <string>

namespace {

// A Java program's forms live in bases named after its class: the ".vlf" base is reported
// when missing only where the display has no modal answer to give.
void add_class_named_bases(JNIEnv* env, const char* class_name, bool removable_vlf) {
    bool& base_names_set = loomrun_state().java_base_names_set;
    // Only the first display call that finds the flag clear adds bases; a later display with
    // another class name adds none while the flag stays set.
    if (base_names_set) return;
    // A class named "Calc" gives "Calc.vlf" and "Calc.vlx". A null name is treated as empty,
    // because building a std::string from a null pointer is undefined.
    const std::string name = class_name == nullptr ? std::string() : class_name;
    if (removable_vlf) loomrun_add_res_file(env, (name + ".vlf").c_str());
    else loomrun_add_res_file_default(env, (name + ".vlf").c_str());
    loomrun_add_res_file_default(env, (name + ".vlx").c_str());
    // Set after the adds, so an exception thrown by one of them leaves the flag clear and the next
    // display tries again.
    base_names_set = true;
}

}  // namespace

// The check's answer is not needed: on the wrong thread its pending exception is the whole result.
JNIEXPORT void JNICALL Java_ox_vl_VLruntime_init(JNIEnv* env, jclass) { on_runtime_thread(env, "init"); }

JNIEXPORT jboolean JNICALL Java_ox_vl_VLruntime_display(JNIEnv* env, jclass, jobject object, jstring class_name,
                                                        jint form_number) {
    if (!on_runtime_thread(env, "display")) return JNI_FALSE;
    const Utf8Text name = java_utf8(env, class_name);
    // The bases must be registered before the form is displayed, since the form is looked up by
    // the same class name.
    add_class_named_bases(env, name.get(), false);
    return loomrun_display_form(env, object, name.get(), form_number) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_ox_vl_VLruntime_display_1only(JNIEnv* env, jclass, jobject object, jstring class_name,
                                                          jint form_number) {
    if (!on_runtime_thread(env, "display_only")) return;
    const Utf8Text name = java_utf8(env, class_name);
    add_class_named_bases(env, name.get(), true);
    loomrun_independed_display_form(env, object, name.get(), form_number);
}

JNIEXPORT jboolean JNICALL Java_ox_vl_VLruntime_rt_1accept(JNIEnv* env, jclass, jobject object) {
    if (!on_runtime_thread(env, "rt_accept")) return JNI_FALSE;
    // Accept and cancel share one closing call and differ only in the last argument, 1 here and 0
    // for cancel.
    return loomrun_close_form(env, object, 1) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jboolean JNICALL Java_ox_vl_VLruntime_rt_1cancel(JNIEnv* env, jclass, jobject object) {
    if (!on_runtime_thread(env, "rt_cancel")) return JNI_FALSE;
    return loomrun_close_form(env, object, 0) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jint JNICALL Java_ox_vl_VLruntime_rtSendMessage(JNIEnv* env, jclass, jobject object, jint message,
                                                          jint wparam, jint lparam) {
    if (!on_runtime_thread(env, "rtSendMessage")) return 0;
    // A negative wparam keeps its sign when widened, so -1 arrives with all bits set. The
    // message's result is cut to the 32 bits of a jint.
    return static_cast<jint>(loomrun_send_message(env, object, static_cast<UINT>(message),
                                                  static_cast<WPARAM>(wparam), lparam));
}

JNIEXPORT jint JNICALL Java_ox_vl_VLruntime_rtPostMessage(JNIEnv* env, jclass, jobject object, jint message,
                                                          jint wparam, jint lparam) {
    if (!on_runtime_thread(env, "rtPostMessage")) return 0;
    return loomrun_post_message(env, object, static_cast<UINT>(message), static_cast<WPARAM>(wparam), lparam);
}

JNIEXPORT jint JNICALL Java_ox_vl_VLruntime_rtSetIconic(JNIEnv* env, jclass, jint flag) {
    if (!on_runtime_thread(env, "rtSetIconic")) return 0;
    return loomrun_set_iconic(0, flag);
}

JNIEXPORT jint JNICALL Java_ox_vl_VLruntime_rtOpenIcon(JNIEnv* env, jclass, jint flag) {
    if (!on_runtime_thread(env, "rtOpenIcon")) return 0;
    return loomrun_open_icon(0, flag);
}

JNIEXPORT jint JNICALL Java_ox_vl_VLruntime_rt_1setDefaultIcon(JNIEnv* env, jclass, jstring icon_file) {
    if (!on_runtime_thread(env, "rt_setDefaultIcon")) return 0;
    return loomrun_set_default_icon(java_utf8(env, icon_file).get());
}

JNIEXPORT jint JNICALL Java_ox_vl_VLruntime_rt_1update(JNIEnv* env, jclass, jobject object, jboolean force) {
    if (!on_runtime_thread(env, "rt_update")) return 0;
    return loomrun_update_widget(env, object, force);
}

JNIEXPORT void JNICALL Java_ox_vl_VLruntime_rt_1addResourceFile(JNIEnv* env, jclass, jstring name) {
    if (!on_runtime_thread(env, "rt_addResourceFile")) return;
    loomrun_add_res_file(env, java_utf8(env, name).get());
    // A program that names its own resource file gets no class-named bases from a later display,
    // so this call has to come before the first display to have that effect.
    loomrun_state().java_base_names_set = true;
}

JNIEXPORT void JNICALL Java_ox_vl_VLruntime_rt_1removeResourceFile(JNIEnv* env, jclass, jstring name) {
    if (!on_runtime_thread(env, "rt_removeResourceFile")) return;
    // The java_base_names_set flag is left as it is, so removing a file does not by itself bring
    // the class-named bases back.
    loomrun_remove_res_file(env, java_utf8(env, name).get());
}
