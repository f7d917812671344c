#pragma once

// The natives of the Java class ox.vl.VLruntime, exported by libloomrun.so. Each gets the JNI
// environment as its host table and the class, then the Java arguments. Called on another
// thread than the runtime's, each throws IllegalStateException and returns at once.

#include <jni.h>

extern "C" {

JNIEXPORT void JNICALL Java_ox_vl_VLruntime_init(JNIEnv* env, jclass runtime);
JNIEXPORT jboolean JNICALL Java_ox_vl_VLruntime_display(JNIEnv* env, jclass runtime, jobject object,
                                                        jstring class_name, jint form_number);
JNIEXPORT void JNICALL Java_ox_vl_VLruntime_display_1only(JNIEnv* env, jclass runtime, jobject object,
                                                          jstring class_name, jint form_number);
JNIEXPORT jboolean JNICALL Java_ox_vl_VLruntime_rt_1accept(JNIEnv* env, jclass runtime, jobject object);
JNIEXPORT jboolean JNICALL Java_ox_vl_VLruntime_rt_1cancel(JNIEnv* env, jclass runtime, jobject object);
JNIEXPORT jint JNICALL Java_ox_vl_VLruntime_rtSendMessage(JNIEnv* env, jclass runtime, jobject object, jint message,
                                                          jint wparam, jint lparam);
JNIEXPORT jint JNICALL Java_ox_vl_VLruntime_rtPostMessage(JNIEnv* env, jclass runtime, jobject object, jint message,
                                                          jint wparam, jint lparam);
JNIEXPORT jint JNICALL Java_ox_vl_VLruntime_rtSetIconic(JNIEnv* env, jclass runtime, jint flag);
JNIEXPORT jint JNICALL Java_ox_vl_VLruntime_rtOpenIcon(JNIEnv* env, jclass runtime, jint flag);
JNIEXPORT jint JNICALL Java_ox_vl_VLruntime_rt_1setDefaultIcon(JNIEnv* env, jclass runtime, jstring icon_file);
JNIEXPORT jint JNICALL Java_ox_vl_VLruntime_rt_1update(JNIEnv* env, jclass runtime, jobject object, jboolean force);
// Registers a removable base; the display natives then register no class-named bases.
JNIEXPORT void JNICALL Java_ox_vl_VLruntime_rt_1addResourceFile(JNIEnv* env, jclass runtime, jstring name);
JNIEXPORT void JNICALL Java_ox_vl_VLruntime_rt_1removeResourceFile(JNIEnv* env, jclass runtime, jstring name);

// Filters separate their entries with '|'. The several files come as the UTF-8 bytes of the
// folder and the names, separated by 0 bytes.
JNIEXPORT jbyteArray JNICALL Java_ox_vl_VLruntime_getMultipleOpenFname(JNIEnv* env, jclass runtime, jstring filter,
                                                                       jstring title, jstring default_extension,
                                                                       jint flags);
JNIEXPORT jstring JNICALL Java_ox_vl_VLruntime_getOpenFname(JNIEnv* env, jclass runtime, jstring filter,
                                                            jstring title, jstring default_extension, jint flags);
JNIEXPORT jstring JNICALL Java_ox_vl_VLruntime_getOpenFnameWithDir(JNIEnv* env, jclass runtime, jstring filter,
                                                                   jstring title, jstring default_extension,
                                                                   jstring initial_folder, jint flags);
JNIEXPORT jstring JNICALL Java_ox_vl_VLruntime_getSaveFname(JNIEnv* env, jclass runtime, jstring filter,
                                                            jstring title, jstring initial_name,
                                                            jstring default_extension, jint flags);
// Owned by the active form's window.
JNIEXPORT jstring JNICALL Java_ox_vl_VLruntime_browseFolderName(JNIEnv* env, jclass runtime, jstring title,
                                                                jstring initial_folder, jint flags);

JNIEXPORT jint JNICALL Java_ox_vl_VLruntime_internalMsgBox(JNIEnv* env, jclass runtime, jstring text, jstring caption,
                                                           jint type);
JNIEXPORT jint JNICALL Java_ox_vl_VLruntime_internalMsgBeep(JNIEnv* env, jclass runtime, jint type);
JNIEXPORT jint JNICALL Java_ox_vl_VLruntime_SendMsgToForegroundWindow(JNIEnv* env, jclass runtime, jint message,
                                                                      jint wparam, jint lparam);
// Bitmap handles, 0 when the module or the bitmap cannot be had.
JNIEXPORT jlong JNICALL Java_ox_vl_VLruntime_load_1bitmap_1from_1dll__Ljava_lang_String_2I(JNIEnv* env,
                                                                                          jclass runtime,
                                                                                          jstring module_name,
                                                                                          jint bitmap_id);
JNIEXPORT jlong JNICALL Java_ox_vl_VLruntime_load_1bitmap_1from_1dll__Ljava_lang_String_2Ljava_lang_String_2(
    JNIEnv* env, jclass runtime, jstring module_name, jstring bitmap_name);

}  // extern "C"
