#pragma once

#include <formhost/loomrun_core.h>
#include <formhost/vl_bif_const.h>

#include <loomrun/free_deleter.h>
#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

// A name the runtime's dialogs answer, in a block of malloc that the owner frees; null after a
// cancel.
using RuntimeText = std::unique_ptr<char, FreeDeleter>;

// Boxes, the beep, MDI arrangement and the runtime's file and folder dialogs for programs.
// Texts are UTF-8; a dialog answers the chosen name, or nothing when the user cancelled.
class VL_WINDOWS_SYSTEM : public LOOMRUN_CORE {
public:
    // The button pressed.
    virtual int msg_box(HWND owner, const std::string& caption, const std::string& text, UINT style);
    int message_info(const std::string& caption, const std::string& text);
    int message_warning(const std::string& caption, const std::string& text);
    int message_error(const std::string& caption, const std::string& text);
    // True for OK, Retry and Yes.
    bool message_question(const std::string& caption, const std::string& text);
    void message_beep();

    void mdi_tile(HWND client);
    void mdi_cascade(HWND client);
    void mdi_icon_arrange(HWND client);
    LRESULT sendmessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

    // The filter holds pairs of description and pattern, each ended by a NUL character, and
    // one NUL character more at the end.
    std::optional<std::string> get_open_file_name(const std::string& filter, const std::string& title,
                                                  const std::string& default_extension);
    std::optional<std::string> get_save_file_name(const std::string& filter, const std::string& title,
                                                  const std::string& initial_name,
                                                  const std::string& default_extension);
    // The filter is made of the descriptions and patterns in their order; the pattern at index
    // (counted from 1) is the default extension. std::out_of_range when either list is shorter.
    std::optional<std::string> open_select_file(const std::string& title, int index,
                                                const std::vector<std::string>& descriptions,
                                                const std::vector<std::string>& patterns);
    std::optional<std::string> save_select_file(const std::string& title, const std::string& initial_name,
                                                int index, const std::vector<std::string>& descriptions,
                                                const std::vector<std::string>& patterns);
    // Nothing as well for a choice without a path in the file system.
    std::optional<std::string> get_browse_folder_name(HWND owner, const std::string& title,
                                                      const std::string& initial_folder, UINT flags);

    static const VL_BIF_CONST& bif_const();

    // The bare bindings of the same platform and runtime calls, every argument explicit; the
    // routines above call them. The dialogs' table position is not used by the runtime.
    static int internal_msg_box(HWND owner, const char* text, const char* caption, UINT style);
    static void internal_msg_beep(UINT type);
    static RuntimeText internal_getopenfilename(int table_position, const char* filter, const char* title,
                                                const char* default_extension, DWORD flags);
    static RuntimeText internal_getsavefilename(int table_position, const char* filter, const char* title,
                                                const char* initial_name, const char* default_extension,
                                                DWORD flags);
    static RuntimeText browse_folder_name(int table_position, HWND owner, const char* title,
                                          const char* initial_folder, UINT flags);
};
