#pragma once

/* The exported interface of libloomrun.so; plain C. The dialogs give the chosen path as UTF-8
   in a new block that the caller frees with free, or null after a cancel or a failure. Their
   first argument is the host-table position, which they do not use. Texts are UTF-8. No two
   dialogs may be open at once. */

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

#define LOOMRUN_API __attribute__((visibility("default")))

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
