/*
 * Wraps the dialog manager: dialogs are created from a template, run by the caller's dialog
 * procedure, and their controls are reached by id. The create calls return at once with a modeless
 * dialog, which needs the caller's message loop, while the dialog_box calls run their own loop
 * until the procedure calls end_dialog. Apart from message_box, the text and template calls use
 * the wide-character forms, so their strings are UTF-16.
 */
#pragma once

#include <windows.h>

// Dialogs, their controls, dialog units and message boxes.
class DialogBoxFunctions {
public:
    HWND create_dialog_indirect_param(HINSTANCE module, LPCDLGTEMPLATEW dialog_template, HWND owner,
                                      DLGPROC procedure, LPARAM param) const {
        return CreateDialogIndirectParamW(module, dialog_template, owner, procedure, param);
    }
    // Returns the value given to end_dialog, or -1 when the dialog could not be created.
    INT_PTR dialog_box_indirect_param(HINSTANCE module, LPCDLGTEMPLATEW dialog_template, HWND owner,
                                      DLGPROC procedure, LPARAM param) const {
        return DialogBoxIndirectParamW(module, dialog_template, owner, procedure, param);
    }
    HWND create_dialog_param(HINSTANCE module, LPCWSTR template_name, HWND owner, DLGPROC procedure,
                             LPARAM param) const {
        return CreateDialogParamW(module, template_name, owner, procedure, param);
    }
    INT_PTR dialog_box_param(HINSTANCE module, LPCWSTR template_name, HWND owner, DLGPROC procedure,
                             LPARAM param) const {
        return DialogBoxParamW(module, template_name, owner, procedure, param);
    }
    // For window procedures of private dialog classes. A dialog procedure returns FALSE instead,
    // because calling this from there would lead back into itself.
    LRESULT def_dlg_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) const {
        return DefDlgProcW(dialog, message, wparam, lparam);
    }
    // For modal dialogs only; a modeless one is closed with DestroyWindow. The dialog goes away
    // after the procedure returns, not during this call.
    BOOL end_dialog(HWND dialog, INT_PTR result) const { return EndDialog(dialog, result); }
    HWND get_dlg_item(HWND dialog, int id) const { return GetDlgItem(dialog, id); }
    BOOL check_dlg_button(HWND dialog, int id, UINT check) const { return CheckDlgButton(dialog, id, check); }
    UINT is_dlg_button_checked(HWND dialog, int id) const { return IsDlgButtonChecked(dialog, id); }
    BOOL check_radio_button(HWND dialog, int first_id, int last_id, int checked_id) const {
        return CheckRadioButton(dialog, first_id, last_id, checked_id);
    }
    // A result of 0 may be a real 0 or unreadable text; only *translated tells them apart. With
    // is_signed, cast the result to int to see negative numbers.
    UINT get_dlg_item_int(HWND dialog, int id, BOOL* translated, BOOL is_signed) const {
        return GetDlgItemInt(dialog, id, translated, is_signed);
    }
    BOOL set_dlg_item_int(HWND dialog, int id, UINT value, BOOL is_signed) const {
        return SetDlgItemInt(dialog, id, value, is_signed);
    }
    int get_dlg_ctrl_id(HWND control) const { return GetDlgCtrlID(control); }
    BOOL set_dlg_item_text(HWND dialog, int id, LPCWSTR text) const { return SetDlgItemTextW(dialog, id, text); }
    // Capacity counts characters, including the closing NUL; longer text is cut to fit.
    UINT get_dlg_item_text(HWND dialog, int id, LPWSTR text, int capacity) const {
        return GetDlgItemTextW(dialog, id, text, capacity);
    }
    LRESULT send_dlg_item_message(HWND dialog, int id, UINT message, WPARAM wparam, LPARAM lparam) const {
        return SendDlgItemMessageW(dialog, id, message, wparam, lparam);
    }
    HWND get_next_dlg_tab_item(HWND dialog, HWND control, BOOL previous) const {
        return GetNextDlgTabItem(dialog, control, previous);
    }
    HWND get_next_dlg_group_item(HWND dialog, HWND control, BOOL previous) const {
        return GetNextDlgGroupItem(dialog, control, previous);
    }
    // When this returns TRUE the message has been processed, so the loop must not pass it to
    // TranslateMessage or DispatchMessage as well.
    BOOL is_dialog_message(HWND dialog, LPMSG message) const { return IsDialogMessageW(dialog, message); }
    LONG get_dialog_base_units() const { return GetDialogBaseUnits(); }
    // Turns dialog units into pixels in place, using the dialog's own font. With base units of 8
    // by 16, a right edge of 40 becomes 40 * 8 / 4 = 80 and a bottom edge of 14 becomes 14 * 16 /
    // 8 = 28.
    BOOL map_dialog_rect(HWND dialog, LPRECT rect) const { return MapDialogRect(dialog, rect); }
    // Text comes before caption, and both are read in the process's ANSI code page.
    int message_box(HWND owner, LPCSTR text, LPCSTR caption, UINT style) const {
        return MessageBoxA(owner, text, caption, style);
    }
    int message_box_w(HWND owner, LPCWSTR text, LPCWSTR caption, UINT style) const {
        return MessageBoxW(owner, text, caption, style);
    }
};
