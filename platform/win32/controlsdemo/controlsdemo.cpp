// A dialog with one control of each kind the forms use, driven by the scripted user: it prints
// what the controls tell it and, on OK, the state they were left in.
#include <windows.h>

#include <commctrl.h>
#include <text/utf.h>

#include <cstdio>
#include <string>

#include <win32/dialog_template_writer.h>

namespace {

// These ids tie the controls in main()'s template to the messages sent to them, and the printed
// lines show them as numbers: 101 is the edit.
constexpr WORD edit_id = 101;
constexpr WORD bold_id = 102;
constexpr WORD colour_id = 103;
constexpr WORD size_id = 104;
constexpr WORD table_id = 105;
constexpr WORD track_id = 106;

// The notifications worth telling: the changes a person makes.
struct Notice {
    WORD id;
    // A full UINT, because the NM_ codes are negative numbers stored unsigned: NM_CLICK would not
    // fit into a WORD.
    UINT code;
    const char* name;
};

// Codes are unique only within one kind of control: LBN_SELCHANGE and CBN_SELCHANGE are both 1.
// That is why tell() compares the id as well.
constexpr Notice notices[] = {
    {edit_id, EN_CHANGE, "EN_CHANGE"},         {bold_id, BN_CLICKED, "BN_CLICKED"},
    {IDOK, BN_CLICKED, "BN_CLICKED"},          {IDCANCEL, BN_CLICKED, "BN_CLICKED"},
    {colour_id, LBN_SELCHANGE, "LBN_SELCHANGE"}, {size_id, CBN_SELCHANGE, "CBN_SELCHANGE"},
    {table_id, NM_CLICK, "NM_CLICK"},
};

// Prints nothing for a notification without an entry in the table, such as a focus change.
void tell(const char* kind, WORD id, UINT code) {
    for (const Notice& notice : notices) {
        if (notice.id == id && notice.code == code) {
            std::printf("%s %d %s\n", kind, id, notice.name);
            // Output to a pipe is buffered in blocks; flushing hands the line over at once, so it
            // survives even an abrupt end of the program.
            std::fflush(stdout);
        }
    }
}

LRESULT send_item(HWND dialog, WORD id, UINT message, WPARAM wparam = 0, LPARAM lparam = 0) {
    return SendDlgItemMessageW(dialog, id, message, wparam, lparam);
}

// The message is handled before the call returns, so data may point to a local structure.
LRESULT send_data(HWND dialog, WORD id, UINT message, WPARAM wparam, const void* data) {
    return send_item(dialog, id, message, wparam, reinterpret_cast<LPARAM>(data));
}

// The columns come first, since the text of the second column needs a subitem to go into.
void fill_table(HWND dialog) {
    const char16_t* titles[] = {u"Key", u"Value"};
    for (int column = 0; column < 2; ++column) {
        LVCOLUMNW header{};
        header.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
        header.cx = 60;
        header.pszText = const_cast<LPWSTR>(titles[column]);
        header.iSubItem = column;
        send_data(dialog, table_id, LVM_INSERTCOLUMNW, static_cast<WPARAM>(column), &header);
    }
    const char16_t* rows[][2] = {{u"a", u"1"}, {u"b", u"2"}};
    for (int row = 0; row < 2; ++row) {
        LVITEMW item{};
        item.mask = LVIF_TEXT;
        item.iItem = row;
        item.pszText = const_cast<LPWSTR>(rows[row][0]);
        // Inserting the item creates the row together with its first column; the second column is
        // then set as subitem 1 of that row.
        send_data(dialog, table_id, LVM_INSERTITEMW, 0, &item);
        item.iSubItem = 1;
        item.pszText = const_cast<LPWSTR>(rows[row][1]);
        send_data(dialog, table_id, LVM_SETITEMTEXTW, static_cast<WPARAM>(row), &item);
    }
    LVITEMW selected{};
    // stateMask names the bits to change and state their new values, so the first row becomes both
    // selected and focused.
    selected.state = selected.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    send_data(dialog, table_id, LVM_SETITEMSTATE, 0, &selected);
}

void initialize(HWND dialog) {
    // Setting the text makes the edit send EN_CHANGE, so one such line is printed before "init
    // done". The check, list and combo messages below send no notification.
    SetDlgItemTextW(dialog, edit_id, u"x");
    send_item(dialog, bold_id, BM_SETCHECK, BST_CHECKED);
    for (const char16_t* colour : {u"red", u"green", u"blue"}) send_data(dialog, colour_id, LB_ADDSTRING, 0, colour);
    // The default wparam of 0 selects the first entry, "red".
    send_item(dialog, colour_id, LB_SETCURSEL);
    for (const char16_t* size : {u"small", u"large"}) send_data(dialog, size_id, CB_ADDSTRING, 0, size);
    send_item(dialog, size_id, CB_SETCURSEL, 1);
    fill_table(dialog);
    // The first argument says whether to redraw: only the last of the three calls does, once range
    // and position are both set.
    send_item(dialog, track_id, TBM_SETRANGEMIN, FALSE, 0);
    send_item(dialog, track_id, TBM_SETRANGEMAX, FALSE, 10);
    send_item(dialog, track_id, TBM_SETPOS, TRUE, 5);
    std::printf("init done\n");
    std::fflush(stdout);
}

void print_states(HWND dialog) {
    // Room for 63 characters and the terminator; longer text is cut.
    char16_t edit[64];
    GetDlgItemTextW(dialog, edit_id, edit, 64);
    // The row search starts at -1, which means before the first row. List, combo and row each
    // print -1 when nothing is selected.
    std::printf("edit=%s bold=%d list=%d combo=%d row=%d track=%d\n", text::utf16_to_utf8(edit).c_str(),
                static_cast<int>(send_item(dialog, bold_id, BM_GETCHECK)),
                static_cast<int>(send_item(dialog, colour_id, LB_GETCURSEL)),
                static_cast<int>(send_item(dialog, size_id, CB_GETCURSEL)),
                static_cast<int>(send_item(dialog, table_id, LVM_GETNEXTITEM, static_cast<WPARAM>(-1),
                                           LVNI_SELECTED)),
                static_cast<int>(send_item(dialog, track_id, TBM_GETPOS)));
    std::fflush(stdout);
}

INT_PTR CALLBACK dialog_procedure(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_INITDIALOG: initialize(dialog); return TRUE;
        case WM_COMMAND:
            // The low word holds the control's id and the high word its notification code.
            tell("command", LOWORD(wparam), HIWORD(wparam));
            if (LOWORD(wparam) == IDOK) print_states(dialog);
            // The id passed here becomes the return value of the dialog call in main(), so OK
            // leads to "result 1". The states are printed earlier and thus come ahead of that
            // line.
            if (LOWORD(wparam) == IDOK || LOWORD(wparam) == IDCANCEL) EndDialog(dialog, LOWORD(wparam));
            return TRUE;
        case WM_NOTIFY: {
            // Whatever structure a notification carries, it begins with an NMHDR.
            const auto* header = reinterpret_cast<const NMHDR*>(lparam);
            tell("notify", static_cast<WORD>(header->idFrom), header->code);
            return FALSE;
        }
        // A horizontal trackbar reports through this message and not through WM_COMMAND, with its
        // window handle in lparam. "scroll 106 1 0" is TB_LINEDOWN, and code 8 is TB_ENDTRACK; the
        // high word carries a position only for thumb codes.
        case WM_HSCROLL:
            std::printf("scroll %d %d %d\n", GetDlgCtrlID(reinterpret_cast<HWND>(lparam)), LOWORD(wparam),
                        HIWORD(wparam));
            std::fflush(stdout);
            return TRUE;
        default: return FALSE;
    }
}

}  // namespace

int main() {
    // Registers the list view and trackbar classes. The template refers to them by name, so
    // without them the dialog could not be created.
    const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_LISTVIEW_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&classes);
    constexpr DWORD child = WS_CHILD | WS_VISIBLE;
    win32::DialogTemplateWriter controls(u"Controls", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER,
                                         0, 0, 220, 124);
    // Every control except the label has WS_TABSTOP, so that the Tab key can reach it.
    controls.font(8, u"MS Sans Serif")
        .control(0x82, u"Name:", 0xFFFF, child | SS_LEFT, 7, 9, 26, 8)
        .control(0x81, u"", edit_id, child | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 34, 7, 90, 14)
        .control(0x80, u"Bold", bold_id, child | WS_TABSTOP | BS_AUTOCHECKBOX, 132, 8, 40, 12)
        .control(0x83, u"", colour_id, child | WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_NOTIFY, 7, 26, 60, 44)
        .control(0x85, u"", size_id, child | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 74, 26, 60, 40)
        .control(WC_LISTVIEWW, u"", table_id,
                 child | WS_TABSTOP | WS_BORDER | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS, 141, 26, 72, 44)
        .control(TRACKBAR_CLASSW, u"", track_id, child | WS_TABSTOP | TBS_HORZ | TBS_AUTOTICKS, 7, 76, 206, 20)
        .control(0x80, u"OK", IDOK, child | WS_TABSTOP | BS_DEFPUSHBUTTON, 109, 102, 50, 14)
        .control(0x80, u"Cancel", IDCANCEL, child | WS_TABSTOP | BS_PUSHBUTTON, 163, 102, 50, 14);
    // Returns after EndDialog(), or with -1 when the dialog could not be created; the result is
    // printed, and the exit code is 0 either way.
    const INT_PTR result = DialogBoxIndirectParamW(nullptr, controls.get(), nullptr, dialog_procedure, 0);
    std::printf("result %d\n", static_cast<int>(result));
    return 0;
}
