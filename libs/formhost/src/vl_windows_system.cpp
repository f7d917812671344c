/*
 * Shows message boxes and file or folder dialogs, and arranges MDI child windows. The message
 * methods differ in icon and buttons and meet in one MessageBoxA call. The file dialogs go through
 * the runtime, which takes C strings and returns text that is copied into an optional string,
 * empty when there is none. The select variants first build the filter from parallel lists of
 * descriptions and patterns.
 */
#include <formhost/vl_windows_system.h>

#include <loomrun/loomrun.h>

#include <commdlg.h>

namespace {

// These boxes are shown without an owner: task-modal style disables the thread's other top-level
// windows all the same, and the foreground style brings the box to the front.
constexpr UINT box_styles = MB_TASKMODAL | MB_SETFOREGROUND;
// Opening demands a path and a file that exist. Saving cannot, since the file may be new, and asks
// before overwriting instead.
constexpr DWORD open_flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_SHOWHELP | OFN_HIDEREADONLY;
constexpr DWORD save_flags = OFN_OVERWRITEPROMPT | OFN_SHOWHELP | OFN_HIDEREADONLY;
// The dialogs take the host table's position, which they do not use.
constexpr int unused_table_position = 0;

// The runtime's answer as the program's own string.
std::optional<std::string> taken(const RuntimeText& chosen) {
    // No text is kept apart from an empty text, so a caller can tell that nothing was chosen.
    if (!chosen) return std::nullopt;
    // The copy is needed because the RuntimeText is a temporary of the calling expression and ends
    // with it.
    return std::string(chosen.get());
}

// Each description and its pattern, each ended by a NUL character, and one NUL more.
std::string filter_of(const std::vector<std::string>& descriptions, const std::vector<std::string>& patterns) {
    // One description "Text" with the pattern "*.txt" gives Text, NUL, *.txt, NUL, NUL. The last
    // NUL ends the list, so a reader knows where to stop.
    std::string filter;
    for (std::size_t position = 0; position < descriptions.size(); ++position) {
        filter += descriptions[position];
        filter += '\0';
        // at throws std::out_of_range when there are fewer patterns than descriptions; surplus
        // patterns are left out.
        filter += patterns.at(position);
        filter += '\0';
    }
    filter += '\0';
    return filter;
}

// index counts from 1, as filter indexes do in the Windows file dialogs. Index 1 takes
// patterns[0]; index 0 becomes a huge unsigned position and throws std::out_of_range, as does one
// past the end.
const std::string& pattern_at(const std::vector<std::string>& patterns, int index) {
    return patterns.at(static_cast<std::size_t>(index - 1));
}

}  // namespace

int VL_WINDOWS_SYSTEM::msg_box(HWND owner, const std::string& caption, const std::string& text, UINT style) {
    // The strings change places here: MessageBoxA wants the text before the caption.
    return internal_msg_box(owner, text.c_str(), caption.c_str(), style);
}

int VL_WINDOWS_SYSTEM::message_info(const std::string& caption, const std::string& text) {
    return msg_box(nullptr, caption, text, box_styles | MB_ICONINFORMATION);
}

int VL_WINDOWS_SYSTEM::message_warning(const std::string& caption, const std::string& text) {
    return msg_box(nullptr, caption, text, box_styles | MB_ICONWARNING);
}

int VL_WINDOWS_SYSTEM::message_error(const std::string& caption, const std::string& text) {
    return msg_box(nullptr, caption, text, box_styles | MB_ICONERROR);
}

bool VL_WINDOWS_SYSTEM::message_question(const std::string& caption, const std::string& text) {
    const int answer = msg_box(nullptr, caption, text, box_styles | MB_ICONQUESTION | MB_YESNO);
    // A Yes/No box answers IDYES or IDNO. A box that could not be shown answers 0, which counts as
    // no.
    return answer == IDOK || answer == IDRETRY || answer == IDYES;
}

void VL_WINDOWS_SYSTEM::message_beep() { internal_msg_beep(0); }

// The window must be the MDI client, not the frame around it, because the client is what handles
// these messages.
void VL_WINDOWS_SYSTEM::mdi_tile(HWND client) { sendmessage(client, WM_MDITILE, 0, 0); }

void VL_WINDOWS_SYSTEM::mdi_cascade(HWND client) { sendmessage(client, WM_MDICASCADE, 0, 0); }

void VL_WINDOWS_SYSTEM::mdi_icon_arrange(HWND client) { sendmessage(client, WM_MDIICONARRANGE, 0, 0); }

LRESULT VL_WINDOWS_SYSTEM::sendmessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    // Returns only after the window has processed the message, so an arrangement is complete when
    // the caller goes on.
    return SendMessageW(window, message, wparam, lparam);
}

std::optional<std::string> VL_WINDOWS_SYSTEM::get_open_file_name(const std::string& filter, const std::string& title,
                                                                 const std::string& default_extension) {
    // filter must already have the NUL-separated form that filter_of builds. c_str keeps the NULs
    // inside, and the reader finds the end by the double NUL, as no length is passed.
    return taken(internal_getopenfilename(unused_table_position, filter.c_str(), title.c_str(),
                                          default_extension.c_str(), open_flags));
}

std::optional<std::string> VL_WINDOWS_SYSTEM::get_save_file_name(const std::string& filter, const std::string& title,
                                                                 const std::string& initial_name,
                                                                 const std::string& default_extension) {
    return taken(internal_getsavefilename(unused_table_position, filter.c_str(), title.c_str(),
                                          initial_name.c_str(), default_extension.c_str(), save_flags));
}

std::optional<std::string> VL_WINDOWS_SYSTEM::open_select_file(const std::string& title, int index,
                                                               const std::vector<std::string>& descriptions,
                                                               const std::vector<std::string>& patterns) {
    // The chosen pattern also serves as the default extension argument.
    return get_open_file_name(filter_of(descriptions, patterns), title, pattern_at(patterns, index));
}

std::optional<std::string> VL_WINDOWS_SYSTEM::save_select_file(const std::string& title,
                                                               const std::string& initial_name, int index,
                                                               const std::vector<std::string>& descriptions,
                                                               const std::vector<std::string>& patterns) {
    return get_save_file_name(filter_of(descriptions, patterns), title, initial_name, pattern_at(patterns, index));
}

std::optional<std::string> VL_WINDOWS_SYSTEM::get_browse_folder_name(HWND owner, const std::string& title,
                                                                     const std::string& initial_folder, UINT flags) {
    // Unlike the file dialogs, this one takes an owner window and leaves the flags to the caller.
    return taken(browse_folder_name(unused_table_position, owner, title.c_str(), initial_folder.c_str(), flags));
}

const VL_BIF_CONST& VL_WINDOWS_SYSTEM::bif_const() {
    static const VL_BIF_CONST constants;
    return constants;
}

int VL_WINDOWS_SYSTEM::internal_msg_box(HWND owner, const char* text, const char* caption, UINT style) {
    return MessageBoxA(owner, text, caption, style);
}

void VL_WINDOWS_SYSTEM::internal_msg_beep(UINT type) { MessageBeep(type); }

RuntimeText VL_WINDOWS_SYSTEM::internal_getopenfilename(int table_position, const char* filter, const char* title,
                                                        const char* default_extension, DWORD flags) {
    return RuntimeText(loomrun_get_open_fname(table_position, filter, title, default_extension, flags));
}

RuntimeText VL_WINDOWS_SYSTEM::internal_getsavefilename(int table_position, const char* filter, const char* title,
                                                        const char* initial_name, const char* default_extension,
                                                        DWORD flags) {
    return RuntimeText(loomrun_get_save_fname(table_position, filter, title, initial_name, default_extension, flags));
}

RuntimeText VL_WINDOWS_SYSTEM::browse_folder_name(int table_position, HWND owner, const char* title,
                                                  const char* initial_folder, UINT flags) {
    // The leading :: selects the runtime's function. Without it the name would mean this method,
    // which would call itself without end.
    return RuntimeText(::browse_folder_name(table_position, owner, title, initial_folder, flags));
}
