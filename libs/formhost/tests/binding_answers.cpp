/*
 * Exercises the dialog and window calls of VL_WAPI_SERVER and writes what they answer as lines of
 * text. One function creates a dialog modelessly, then runs the same template modally and shows a
 * message box; the other questions a form and its widget, then follows activation as a popup comes
 * and goes. The steps depend on their order, since later answers reflect the window state that
 * earlier calls left.
 */
#include "binding_answers.h"

#include <formhost/vl_wapi_server.h>

#include <array>

namespace {

using Server = VL_WAPI_SERVER;

constexpr int folder_dialog = 120;
constexpr int folder_name_id = 1000;

// Each UTF-16 unit is cut to one char, which keeps ASCII text intact but not other characters.
std::string narrow(const char16_t* text) { return std::string(text, text + std::char_traits<char16_t>::length(text)); }

std::string yes_no(bool answer) { return answer ? "yes" : "no"; }

std::string dialog_text(HWND dialog, int id) {
    // Room for 63 characters and the NUL; longer text is cut. Zero filling makes the result an
    // empty string if the call writes nothing.
    std::array<char16_t, 64> text{};
    Server::dialogf().get_dlg_item_text(dialog, id, text.data(), static_cast<int>(text.size()));
    return narrow(text.data());
}

std::string id_of(HWND control) { return std::to_string(Server::dialogf().get_dlg_ctrl_id(control)); }

// Carries the name out of the dialog procedure, which can return only a message result to its
// caller.
std::string modal_name;

INT_PTR CALLBACK folder_name_procedure(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
    if (message == WM_INITDIALOG) return TRUE;
    if (message == WM_COMMAND && LOWORD(wparam) == IDOK) {
        // The text has to be read now: once dialog_box_param returns, the dialog and its controls
        // are gone.
        modal_name = dialog_text(dialog, folder_name_id);
        // The 7 becomes the return value of dialog_box_param, so the line reported for the modal
        // run starts with "modal 7".
        Server::dialogf().end_dialog(dialog, 7);
        return TRUE;
    }
    return FALSE;
}

std::string rect_text(const RECT& rect) {
    return std::to_string(rect.left) + "," + std::to_string(rect.top) + "," + std::to_string(rect.right) + "," +
           std::to_string(rect.bottom);
}

}  // namespace

std::vector<std::string> dialog_answers(HWND owner) {
    const auto& dialogf = Server::dialogf();
    // This finds the library only if it is already loaded; it does not load it.
    const HMODULE runtime = Server::dllf().get_module_handle("libloomrun.so");
    std::vector<std::string> lines;

    const HWND dialog = dialogf.create_dialog_param(runtime, MAKEINTRESOURCEW(folder_dialog), owner,
                                                    folder_name_procedure, 0);
    lines.push_back("modeless shows " + dialog_text(dialog, folder_name_id));
    // Setting and then asking for the default button checks that the dialog remembers it. The
    // answer packs the button's id in the low word and DC_HASDEFID in the high word; IDCANCEL is
    // 2, so "default button 2 set" is the matching line.
    dialogf.def_dlg_proc(dialog, DM_SETDEFID, IDCANCEL, 0);
    const LRESULT default_id = dialogf.def_dlg_proc(dialog, DM_GETDEFID, 0, 0);
    lines.push_back("default button " + std::to_string(LOWORD(default_id)) +
                    (HIWORD(default_id) == DC_HASDEFID ? " set" : " unset"));
    const HWND name = dialogf.get_dlg_item(dialog, folder_name_id);
    // The last argument gives the direction: FALSE asks for the next control of the group, TRUE
    // for the previous one.
    lines.push_back("group after the name " + id_of(dialogf.get_next_dlg_group_item(dialog, name, FALSE)) +
                    ", before it " + id_of(dialogf.get_next_dlg_group_item(dialog, name, TRUE)));
    // A modeless dialog has no end_dialog step and stays until it is destroyed.
    Server::wndf().destroy_window(dialog);

    // Blocks until the procedure calls end_dialog, so modal_name is read only in the statement
    // after it.
    const INT_PTR result = dialogf.dialog_box_param(runtime, MAKEINTRESOURCEW(folder_dialog), owner,
                                                    folder_name_procedure, 0);
    lines.push_back("modal " + std::to_string(result) + " " + modal_name);
    lines.push_back("box " + std::to_string(dialogf.message_box_w(owner, u"Drop the marks?", u"Gallery",
                                                                   Server::mb().mb_okcancel)));
    return lines;
}

std::vector<std::string> window_answers(HWND form, HWND widget) {
    const auto& wndf = Server::wndf();
    HWND popup = nullptr;
    // popup is captured by reference, so the lambda recognizes the window created further down.
    const auto name_of = [&](HWND window) -> std::string {
        if (window == form) return "the form";
        if (window == widget) return "the widget";
        if (window == popup) return "the popup";
        return window == nullptr ? "none" : "another";
    };
    std::vector<std::string> lines;

    lines.push_back("widget in form " + yes_no(wndf.is_child(form, widget)) + ", form in widget " +
                    yes_no(wndf.is_child(widget, form)));
    lines.push_back("parent " + name_of(wndf.get_ancestor(widget, GA_PARENT)) + ", root " +
                    name_of(wndf.get_ancestor(widget, GA_ROOT)));
    lines.push_back("iconic " + yes_no(wndf.is_iconic(form)) + ", zoomed " + yes_no(wndf.is_zoomed(form)));
    std::array<char16_t, 64> class_name{};
    wndf.get_class_name(widget, class_name.data(), static_cast<int>(class_name.size()));
    lines.push_back("class " + narrow(class_name.data()));

    RECT frame;
    wndf.get_client_rect(form, &frame);
    const DWORD style = static_cast<DWORD>(wndf.get_window_long(form, GWL_STYLE));
    const DWORD ex_style = static_cast<DWORD>(wndf.get_window_long(form, GWL_EXSTYLE));
    // Grows the client rectangle by the frame, with TRUE adding a menu bar. The result is still in
    // client coordinates while window is in screen coordinates, hence only widths and heights are
    // compared.
    wndf.adjust_window_rect_ex(&frame, style, TRUE, ex_style);
    RECT window;
    wndf.get_window_rect(form, &window);
    lines.push_back(std::string("client and menu framed as the form ") +
                    yes_no(frame.right - frame.left == window.right - window.left &&
                           frame.bottom - frame.top == window.bottom - window.top));
    // A border of one pixel on each side would turn this into -1,-1,11,11.
    RECT bordered{0, 0, 10, 10};
    wndf.adjust_window_rect(&bordered, WS_POPUP | WS_BORDER, FALSE);
    lines.push_back("bordered " + rect_text(bordered));

    // Only the address matters, as a value that is sure to be distinct and fits a pointer-sized
    // slot; the integer itself is not read.
    static int user_data = 0;
    const LONG_PTR before = wndf.set_window_long_ptr(widget, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&user_data));
    const bool kept = wndf.get_window_long_ptr(widget, GWLP_USERDATA) == reinterpret_cast<LONG_PTR>(&user_data);
    // Puts the earlier value back, since the widget may be using the slot itself.
    wndf.set_window_long_ptr(widget, GWLP_USERDATA, before);
    lines.push_back("user data kept " + yes_no(kept));

    lines.push_back("at 10,10 " + name_of(wndf.child_window_from_point_ex(form, {10, 10}, CWP_ALL)) +
                    ", at 200,10 " + name_of(wndf.child_window_from_point_ex(form, {200, 10}, CWP_ALL)));
    // Hiding the widget shows whether the search passes over invisible children; it is shown again
    // afterwards so that the form is left as it was.
    wndf.show_window(widget, SW_HIDE);
    lines.push_back("at 10,10 hidden " + name_of(wndf.child_window_from_point_ex(form, {10, 10}, CWP_SKIPINVISIBLE)));
    wndf.show_window(widget, SW_SHOW);

    lines.push_back("active " + name_of(wndf.get_active_window()));
    // With WS_POPUP the form is the owner, not the parent, so the popup is a top-level window and
    // can itself become active.
    popup = wndf.create_window_ex(0, u"Static", u"Popup", WS_POPUP | WS_VISIBLE, 0, 0, 20, 20, form,
                                             nullptr, nullptr, nullptr);
    lines.push_back("popup shown, active " + name_of(wndf.get_active_window()) + ", foreground " +
                    name_of(wndf.get_foreground_window()));
    // Each call in a statement of its own: the operands of + run in no fixed order.
    const bool brought = wndf.set_foreground_window(form);
    lines.push_back("set foreground " + yes_no(brought) + ", active " + name_of(wndf.get_active_window()));
    // The call returns the window that was active before, so was_active tells about the state that
    // the previous step left.
    const HWND was_active = wndf.set_active_window(popup);
    lines.push_back("set active was " + name_of(was_active) + ", foreground " + name_of(wndf.get_foreground_window()));
    // The popup was made active just before, so destroying it forces activation to pass on, which
    // the last line reports.
    wndf.destroy_window(popup);
    popup = nullptr;
    lines.push_back("popup gone, active " + name_of(wndf.get_active_window()));
    return lines;
}
