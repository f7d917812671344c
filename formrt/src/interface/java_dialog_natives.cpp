/*
 * Lets Java programs show the runtime's file and folder dialogs. Each native first checks its
 * thread, then turns its Java strings into UTF-8, runs the dialog and converts the answer back.
 * Single paths go through java_string_of, which frees the dialog's block, while a choice of
 * several files comes back as a byte array. A call from another thread returns null with an
 * exception pending.
 */
#include "loomrun/interface/java_natives.h"
#include "loomrun/loomrun.h"

#include "loomrun/binding.h"
#include "loomrun/forms/form_tree.h"
#include "loomrun/string_conversions.h"

#include "java_text.h"
#include "java_thread.h"
#include "several_files_dialog.h"

#include <commdlg.h>

#include <algorithm>
#include <optional>
#include <string>

namespace {

// Java filters separate their entries with '|', a trailing '|' ending the list: as the list the
// runtime's dialogs read, 0-ended entries ended by an empty one; none for a null filter.
class JavaFilter {
public:
    // For example, "Text|*.txt|" becomes the entries "Text" and "*.txt", each ended by a zero, and
    // the zeros after them form the empty entry that ends the list. A text that converts to null
    // counts as an empty list, unlike a null filter, which leaves list_ unset.
    JavaFilter(JNIEnv* env, jstring filter) {
        if (filter == nullptr) return;
        const Utf8Text text = java_utf8(env, filter);
        std::string& entries = list_.emplace(text ? text.get() : "");
        std::replace(entries.begin(), entries.end(), '|', '\0');
        // Together with the terminator that c_str() supplies, this zero gives the double zero that
        // ends the list even when the filter has no trailing '|'.
        entries.push_back('\0');
    }

    // The pointer belongs to this object, so the object must outlive the dialog call that reads
    // the list.
    const char* get() const { return list_ ? list_->c_str() : nullptr; }

private:
    std::optional<std::string> list_;
};

// The array holds the UTF-8 bytes of the list without an added terminator; its length comes from
// the conversion's count, not from a search for a zero.
jbyteArray byte_array(JNIEnv* env, const std::u16string& files) {
    int32_t length = 0;
    const Utf8Text bytes(wide_to_utf8_counted(files.data(), static_cast<int32_t>(files.size()), &length));
    const jbyteArray array = env->NewByteArray(length);
    // NewByteArray returns null with an exception pending when memory runs out, and then nothing
    // may be copied.
    if (array != nullptr) env->SetByteArrayRegion(array, 0, length, reinterpret_cast<const jbyte*>(bytes.get()));
    return array;
}

}  // namespace

JNIEXPORT jbyteArray JNICALL Java_ox_vl_VLruntime_getMultipleOpenFname(JNIEnv* env, jclass, jstring filter,
                                                                       jstring title, jstring default_extension,
                                                                       jint flags) {
    if (!on_runtime_thread(env, "getMultipleOpenFname")) return nullptr;
    // These texts are named locals because the dialog's argument struct holds only raw pointers
    // into them.
    const JavaFilter filter_list(env, filter);
    const Utf8Text title_text = java_utf8(env, title);
    const Utf8Text extension = java_utf8(env, default_extension);
    const std::optional<std::u16string> files = choose_several_files({.filter = filter_list.get(),
                                                                      .title = title_text.get(),
                                                                      .default_extension = extension.get(),
                                                                      .flags = static_cast<DWORD>(flags)});
    // No choice gives Java a null array, which differs from an array of length zero.
    return files ? byte_array(env, *files) : nullptr;
}

JNIEXPORT jstring JNICALL Java_ox_vl_VLruntime_getOpenFname(JNIEnv* env, jclass, jstring filter, jstring title,
                                                            jstring default_extension, jint flags) {
    if (!on_runtime_thread(env, "getOpenFname")) return nullptr;
    // The filter and text temporaries live until the end of this full expression, so their
    // pointers stay valid throughout the dialog. Storing one of the get() results in a variable
    // first would leave it dangling.
    return java_string_of(env, loomrun_get_open_fname(0, JavaFilter(env, filter).get(), java_utf8(env, title).get(),
                                                      java_utf8(env, default_extension).get(),
                                                      static_cast<DWORD>(flags)));
}

JNIEXPORT jstring JNICALL Java_ox_vl_VLruntime_getOpenFnameWithDir(JNIEnv* env, jclass, jstring filter,
                                                                   jstring title, jstring default_extension,
                                                                   jstring initial_folder, jint flags) {
    if (!on_runtime_thread(env, "getOpenFnameWithDir")) return nullptr;
    return java_string_of(
        env, loomrun_get_open_fname_with_dir(0, JavaFilter(env, filter).get(), java_utf8(env, title).get(),
                                             java_utf8(env, default_extension).get(),
                                             java_utf8(env, initial_folder).get(), static_cast<DWORD>(flags)));
}

JNIEXPORT jstring JNICALL Java_ox_vl_VLruntime_getSaveFname(JNIEnv* env, jclass, jstring filter, jstring title,
                                                            jstring initial_name, jstring default_extension,
                                                            jint flags) {
    if (!on_runtime_thread(env, "getSaveFname")) return nullptr;
    return java_string_of(env, loomrun_get_save_fname(0, JavaFilter(env, filter).get(), java_utf8(env, title).get(),
                                                      java_utf8(env, initial_name).get(),
                                                      java_utf8(env, default_extension).get(),
                                                      static_cast<DWORD>(flags)));
}

JNIEXPORT jstring JNICALL Java_ox_vl_VLruntime_browseFolderName(JNIEnv* env, jclass, jstring title,
                                                                jstring initial_folder, jint flags) {
    if (!on_runtime_thread(env, "browseFolderName")) return nullptr;
    // Unlike the file dialogs called here, this one is also handed the active form's window.
    return java_string_of(env, browse_folder_name(0, loomrun_active_form_window(), java_utf8(env, title).get(),
                                                  java_utf8(env, initial_folder).get(), static_cast<UINT>(flags)));
}
