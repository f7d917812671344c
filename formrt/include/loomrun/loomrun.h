#pragma once

/* The exported interface of libloomrun.so; plain C. The dialogs give the chosen path as UTF-8
   in a new block that the caller frees with free, or null after a cancel or a failure. Their
   first argument is the host-table position, which they do not use. Texts are UTF-8. No two
   dialogs may be open at once. */

#include <windows.h>

#include <jni.h>

#ifdef __cplusplus
extern "C" {
#endif

#define LOOMRUN_API __attribute__((visibility("default")))

/* Forms. The host table is the host's function table (a JNI environment for Java hosts) and
   the object a reference valid in it. Class names are UTF-8 with '/' or '.' between package
   and class. The first display registers the default form bases; a missing base or form ends
   the process after a box. Misuse (no form active, nothing to close) shows an assertion box
   and, answered No, changes nothing. */

/* Shows the form modally; answers whether it was accepted. */
LOOMRUN_API BOOL loomrun_display_form(JNIEnv* host_table, jobject object, const char* class_name, int form_number);
/* Shows the form and returns at once. */
LOOMRUN_API BOOL loomrun_independed_display_form(JNIEnv* host_table, jobject object, const char* class_name,
                                                 int form_number);
/* Closes the form that shows the object: the active one when it does, else every one in the
   tree. Answers the active form's close result, else whether a form of the object was found. */
LOOMRUN_API BOOL loomrun_close_form(JNIEnv* host_table, jobject object, BYTE accept);
/* Answers 1 when a form showing the object was refreshed, else 0. */
LOOMRUN_API int loomrun_update_widget(JNIEnv* host_table, jobject object, BYTE force);
/* The root form takes the object as its host object. */
LOOMRUN_API void loomrun_reattach(JNIEnv* host_table, jobject object);
/* Validates the active form, or only the widgets showing the object unless all is set; quiet
   shows no box. */
LOOMRUN_API BOOL loomrun_validate_widget(JNIEnv* host_table, jobject object, BYTE all, BYTE quiet);

/* Form bases: a file or a resource of the program whose type is the name. A removable base
   that cannot be found shows a box; a default base is skipped silently and cannot be removed. */
LOOMRUN_API void loomrun_add_res_file(JNIEnv* host_table, const char* name);
LOOMRUN_API void loomrun_add_res_file_default(JNIEnv* host_table, const char* name);
LOOMRUN_API void loomrun_remove_res_file(JNIEnv* host_table, const char* name);

/* Messages to the active form's window, only when it shows the object; 0 otherwise. */
LOOMRUN_API LRESULT loomrun_send_message(JNIEnv* host_table, jobject object, UINT message, WPARAM wparam,
                                         LPARAM lparam);
LOOMRUN_API BOOL loomrun_post_message(JNIEnv* host_table, jobject object, UINT message, WPARAM wparam,
                                      LPARAM lparam);
/* Dispatches the thread's pending WM_PAINT messages; answers 0. */
LOOMRUN_API int loomrun_peek_messages(void);

/* Icons of forms created later. loomrun_set_icon answers the id; loomrun_set_default_icon
   answers 0 when the large icon loaded from the file, else 2. */
LOOMRUN_API int loomrun_set_icon(int host_table_position, HINSTANCE module, int icon_id);
LOOMRUN_API int loomrun_set_default_icon(const char* icon_file);
/* Minimise and restore the active form's window; 0 without an active form. */
LOOMRUN_API BOOL loomrun_set_iconic(int host_table_position, int unused);
LOOMRUN_API BOOL loomrun_open_icon(int host_table_position, int unused);

/* Answers the pointer; the host table comes with every call. */
LOOMRUN_API void* set_ni_table(void* table);

/* The filter is a list of entries, each ended by a 0 byte, the list ended by an empty entry:
   description, pattern, description, pattern and so on. In the first entry '|' also ends an
   entry. The dialog's owner is the active form's window. */
LOOMRUN_API char* loomrun_get_open_fname(int host_table_position, const char* filter, const char* title,
                                         const char* default_extension, DWORD flags);
LOOMRUN_API char* loomrun_get_open_fname_with_dir(int host_table_position, const char* filter, const char* title,
                                                  const char* default_extension, const char* initial_folder,
                                                  DWORD flags);
/* The initial file name is cut to 259 characters. */
LOOMRUN_API char* loomrun_get_save_fname(int host_table_position, const char* filter, const char* title,
                                         const char* initial_name, const char* default_extension, DWORD flags);

/* A folder browser with a "&New Folder" button, starting at the initial folder (cut to 259
   characters). */
LOOMRUN_API char* browse_folder_name(int host_table_position, HWND owner, const char* title,
                                     const char* initial_folder, UINT flags);

#ifdef __cplusplus
}
#endif
