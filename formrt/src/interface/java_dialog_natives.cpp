#include "loomrun/interface/java_natives.h"
#include "loomrun/loomrun.h"

#include "loomrun/binding.h"
#include "loomrun/forms/form_tree.h"
#include "loomrun/string_conversions.h"

#include "file_dialog_description.h"
#include "java_text.h"
#include "java_thread.h"

#include <commdlg.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr DWORD several_files = OFN_ALLOWMULTISELECT | OFN_EXPLORER;
// Room for a folder and many names.
constexpr std::size_t several_files_capacity = 32768;

// Java filters separate their entries with '|', a trailing '|' ending the list: as a list of
// 0-ended entries ended by an empty one.
std::string java_filter(const char* filter) {
    std::string entries(filter == nullptr ? "" : filter);
    std::replace(entries.begin(), entries.end(), '|', '\0');
    entries.push_back('\0');
    return entries;
}

// The folder and the names as the dialog lists them, without the list's closing 0.
std::u16string chosen_files(const std::vector<char16_t>& buffer) {
    std::size_t end = 0;
    while (end + 1 < buffer.size() && !(buffer[end] == 0 && buffer[end + 1] == 0)) ++end;
    return std::u16string(buffer.data(), end);
}

jbyteArray byte_array(JNIEnv* env, const std::u16string& files) {
    int32_t length = 0;
    const Utf8Text bytes(wide_to_utf8_counted(files.data(), static_cast<int32_t>(files.size()), &length));
    const jbyteArray array = env->NewByteArray(length);
    if (array != nullptr) env->SetByteArrayRegion(array, 0, length, reinterpret_cast<const jbyte*>(bytes.get()));
    return array;
}

}  // namespace

JNIEXPORT jbyteArray JNICALL Java_ox_vl_VLruntime_getMultipleOpenFname(JNIEnv* env, jclass, jstring filter,
                                                                       jstring title, jstring default_extension,
                                                                       jint flags) {
    if (!on_runtime_thread(env, "getMultipleOpenFname")) return nullptr;
    const std::string filter_list = java_filter(java_utf8(env, filter).get());
    const Utf8Text title_text = java_utf8(env, title);
    const Utf8Text extension = java_utf8(env, default_extension);
    std::vector<char16_t> buffer(several_files_capacity, 0);

    FileDialogDescription dialog({.filter = filter == nullptr ? nullptr : filter_list.c_str(),
                                  .title = title_text.get(),
                                  .default_extension = extension.get(),
                                  .flags = static_cast<DWORD>(flags) | several_files});
    OPENFILENAMEW& description = dialog.get();
    description.lpstrFile = buffer.data();
    description.nMaxFile = static_cast<DWORD>(buffer.size());
    if (!GetOpenFileNameW(&description)) return nullptr;
    return byte_array(env, chosen_files(buffer));
}

JNIEXPORT jstring JNICALL Java_ox_vl_VLruntime_getOpenFname(JNIEnv* env, jclass, jstring filter, jstring title,
                                                            jstring default_extension, jint flags) {
    if (!on_runtime_thread(env, "getOpenFname")) return nullptr;
    return java_string_of(env, loomrun_get_open_fname(0, java_utf8(env, filter).get(), java_utf8(env, title).get(),
                                                      java_utf8(env, default_extension).get(),
                                                      static_cast<DWORD>(flags)));
}

JNIEXPORT jstring JNICALL Java_ox_vl_VLruntime_getOpenFnameWithDir(JNIEnv* env, jclass, jstring filter,
                                                                   jstring title, jstring default_extension,
                                                                   jstring initial_folder, jint flags) {
    if (!on_runtime_thread(env, "getOpenFnameWithDir")) return nullptr;
    return java_string_of(
        env, loomrun_get_open_fname_with_dir(0, java_utf8(env, filter).get(), java_utf8(env, title).get(),
                                             java_utf8(env, default_extension).get(),
                                             java_utf8(env, initial_folder).get(), static_cast<DWORD>(flags)));
}

JNIEXPORT jstring JNICALL Java_ox_vl_VLruntime_getSaveFname(JNIEnv* env, jclass, jstring filter, jstring title,
                                                            jstring initial_name, jstring default_extension,
                                                            jint flags) {
    if (!on_runtime_thread(env, "getSaveFname")) return nullptr;
    return java_string_of(env, loomrun_get_save_fname(0, java_utf8(env, filter).get(), java_utf8(env, title).get(),
                                                      java_utf8(env, initial_name).get(),
                                                      java_utf8(env, default_extension).get(),
                                                      static_cast<DWORD>(flags)));
}

JNIEXPORT jstring JNICALL Java_ox_vl_VLruntime_browseFolderName(JNIEnv* env, jclass, jstring title,
                                                                jstring initial_folder, jint flags) {
    if (!on_runtime_thread(env, "browseFolderName")) return nullptr;
    return java_string_of(env, browse_folder_name(0, loomrun_active_form_window(), java_utf8(env, title).get(),
                                                  java_utf8(env, initial_folder).get(), static_cast<UINT>(flags)));
}
