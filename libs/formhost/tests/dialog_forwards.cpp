/*
 * Builds the checks that hold the dialog forwards against the Win32 dialog calls. A check makes
 * the same call both ways, compares the answers and, in many cases, also compares with a value
 * known from the template, so that two equal failures do not pass. Modeless cases work on a pair
 * of like dialogs: calls that change state go to one dialog each, plain queries can share one.
 * Modal cases use a procedure that ends the dialog while it is being set up, so they need no
 * input. The template is built once, and the resource cases register it before they ask for it by
 * number.
 */
#include "forward_cases.h"

#include <win32/dialog_template_writer.h>
#include <win32/resource_registration.h>
#include <win32/user.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace forwards;

// Bound at namespace scope, so the lambdas below reach it without a capture and convert to plain
// checks.
const DialogBoxFunctions& dialogf = Server::dialogf();

constexpr int edit_id = 10;
constexpr int check_id = 11;
constexpr int first_radio_id = 12;
constexpr int second_radio_id = 13;
constexpr WORD dialog_resource = 300;

// Its address, not its value, is what counts: it is handed to the resource registration below.
const int module_anchor = 0;

// An edit, a check box, two radio buttons of one group and the default OK button.
const win32::DialogTemplateWriter& dialog_template() {
    // Built on first use and kept until the program ends, so the pointers that get() hands to the
    // dialog calls do not hang on a temporary. The order of the controls is also their tab order,
    // which the tab and group cases rely on.
    static const win32::DialogTemplateWriter writer = [] {
        win32::DialogTemplateWriter made(u"Forwards", WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_MODALFRAME, 0, 0, 200,
                                         100);
        // 0x81 and 0x80 are the dialog template's class numbers for an edit and a button. The
        // number 12 as text gives the edit something that also reads as an integer.
        made.control(0x81, u"12", edit_id, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP, 4, 4, 60, 12);
        made.control(0x80, u"check", check_id, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 4, 20, 60, 12);
        // WS_GROUP opens a group that runs until the next control with that style. The second
        // radio button lacks it and so joins this group; the OK button has it and so ends the
        // group.
        made.control(0x80, u"one", first_radio_id, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 4,
                     36, 60, 12);
        made.control(0x80, u"two", second_radio_id, WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, 4, 52, 60, 12);
        made.control(0x80, u"OK", IDOK, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 100, 70, 40,
                     14);
        return made;
    }();
    return writer;
}

// The same template as the program's dialog resource 300.
const win32::EmbeddedResource& dialog_resource_registered() {
    // The bytes are static and come before the resource, because the registration is given a
    // pointer to them and must not outlive them.
    static const std::vector<std::byte> bytes = dialog_template().bytes();
    // Type 5 is RT_DIALOG. Being a static local, the resource is registered on the first call and
    // later calls change nothing.
    static const win32::EmbeddedResource resource(&module_anchor, MAKEINTRESOURCEA(5),
                                                  MAKEINTRESOURCEA(dialog_resource), 0, bytes.data(),
                                                  static_cast<DWORD>(bytes.size()));
    return resource;
}

// Modal dialogs end at once with the value they were given.
INT_PTR CALLBACK ending_procedure(HWND dialog, UINT message, WPARAM, LPARAM lparam) {
    // The last argument of the modal call arrives as the lparam of WM_INITDIALOG and is passed
    // straight to EndDialog, so a call made with 7 returns 7 before the dialog waits for input.
    if (message != WM_INITDIALOG) return FALSE;
    EndDialog(dialog, lparam);
    return TRUE;
}

// TRUE for WM_INITDIALOG lets the dialog set the first focus itself; FALSE for the rest leaves
// those messages to the default handling.
INT_PTR CALLBACK plain_procedure(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

// Two modeless dialogs of the template, gone with the test.
struct Dialogs {
    // Members are made in the order written, so the second dialog is the newer one. A case that
    // needs the first to be active must say so itself. The object owns both windows and must not
    // be copied, or they would be destroyed twice.
    HWND first = CreateDialogIndirectParamW(nullptr, dialog_template().get(), nullptr, plain_procedure, 0);
    HWND second = CreateDialogIndirectParamW(nullptr, dialog_template().get(), nullptr, plain_procedure, 0);
    ~Dialogs() {
        DestroyWindow(first);
        DestroyWindow(second);
    }
};

// Reads up to 31 characters, the last place being kept for the ending zero. The buffer starts
// zeroed, so an item that cannot be read gives an empty string.
std::u16string item_text(HWND dialog, int id) {
    char16_t text[32]{};
    GetDlgItemTextW(dialog, id, text, 32);
    return text;
}

}  // namespace

// The lambdas run later, when the test calls check(). An ASSERT that fails leaves its own lambda,
// so the following cases still run.
std::vector<ForwardCase> dialog_forward_cases() {
    return {
        {"dialogf.create_dialog_indirect_param",
         [] {
             const HWND forward = dialogf.create_dialog_indirect_param(nullptr, dialog_template().get(), nullptr,
                                                                       plain_procedure, 0);
             const HWND own = CreateDialogIndirectParamW(nullptr, dialog_template().get(), nullptr, plain_procedure, 0);
             ASSERT_NE(forward, nullptr);
             // The titles show that both dialogs came from the same template, and the edit's text
             // that the controls were made as well.
             EXPECT_EQ(text_of(forward), text_of(own));
             EXPECT_EQ(item_text(forward, edit_id), u"12");
             DestroyWindow(forward);
             DestroyWindow(own);
         }},
        {"dialogf.dialog_box_indirect_param",
         [] {
             // The first comparison would pass if both calls failed alike; the second pins the
             // result to the 7 that went in.
             EXPECT_EQ(dialogf.dialog_box_indirect_param(nullptr, dialog_template().get(), nullptr, ending_procedure, 7),
                       DialogBoxIndirectParamW(nullptr, dialog_template().get(), nullptr, ending_procedure, 7));
             EXPECT_EQ(dialogf.dialog_box_indirect_param(nullptr, dialog_template().get(), nullptr, ending_procedure, 7),
                       7);
         }},
        {"dialogf.create_dialog_param",
         [] {
             // Called for its side effect: without the registration the program has no dialog 300
             // and both calls would fail.
             dialog_resource_registered();
             const HINSTANCE program = GetModuleHandleA(nullptr);
             const HWND forward = dialogf.create_dialog_param(program, MAKEINTRESOURCEW(dialog_resource), nullptr,
                                                              plain_procedure, 0);
             const HWND own = CreateDialogParamW(program, MAKEINTRESOURCEW(dialog_resource), nullptr, plain_procedure, 0);
             ASSERT_NE(forward, nullptr);
             EXPECT_EQ(text_of(forward), text_of(own));
             EXPECT_EQ(item_text(forward, check_id), u"check");
             DestroyWindow(forward);
             DestroyWindow(own);
         }},
        {"dialogf.dialog_box_param",
         [] {
             dialog_resource_registered();
             const HINSTANCE program = GetModuleHandleA(nullptr);
             // The 9 travels as the init parameter to ending_procedure and back out as the result,
             // here with the template found by resource number.
             EXPECT_EQ(dialogf.dialog_box_param(program, MAKEINTRESOURCEW(dialog_resource), nullptr, ending_procedure, 9),
                       DialogBoxParamW(program, MAKEINTRESOURCEW(dialog_resource), nullptr, ending_procedure, 9));
             EXPECT_EQ(dialogf.dialog_box_param(program, MAKEINTRESOURCEW(dialog_resource), nullptr, ending_procedure, 9),
                       9);
         }},
        {"dialogf.def_dlg_proc",
         [] {
             Dialogs dialogs;
             // The default id is state of the dialog, so each way sets it on its own dialog before
             // both are asked for it.
             dialogf.def_dlg_proc(dialogs.first, DM_SETDEFID, check_id, 0);
             DefDlgProcW(dialogs.second, DM_SETDEFID, check_id, 0);
             EXPECT_EQ(dialogf.def_dlg_proc(dialogs.first, DM_GETDEFID, 0, 0), DefDlgProcW(dialogs.second, DM_GETDEFID, 0, 0));
             // DM_GETDEFID answers with a flag in the high word and the id in the low one, so the
             // id alone is compared, here 11.
             EXPECT_EQ(LOWORD(dialogf.def_dlg_proc(dialogs.first, DM_GETDEFID, 0, 0)), check_id);
         }},
        {"dialogf.end_dialog",
         [] {
             Dialogs dialogs;
             // The dialogs are modeless, so no waiting call returns the 3. What can be seen is
             // whether the windows still show, and that must agree.
             EXPECT_EQ(dialogf.end_dialog(dialogs.first, 3), EndDialog(dialogs.second, 3));
             EXPECT_EQ(IsWindowVisible(dialogs.first), IsWindowVisible(dialogs.second));
         }},
        {"dialogf.get_dlg_item",
         [] {
             Dialogs dialogs;
             EXPECT_EQ(dialogf.get_dlg_item(dialogs.first, check_id), GetDlgItem(dialogs.first, check_id));
             // Guards against both ways answering null for a control that was never made.
             EXPECT_NE(dialogf.get_dlg_item(dialogs.first, check_id), nullptr);
         }},
        {"dialogf.check_dlg_button",
         [] {
             Dialogs dialogs;
             EXPECT_EQ(dialogf.check_dlg_button(dialogs.first, check_id, BST_CHECKED),
                       CheckDlgButton(dialogs.second, check_id, BST_CHECKED));
             // The state is read back through Win32, so a forward that merely returned success
             // would be caught. The cast keeps the comparison between unsigned values.
             EXPECT_EQ(IsDlgButtonChecked(dialogs.first, check_id), static_cast<UINT>(BST_CHECKED));
         }},
        {"dialogf.is_dlg_button_checked",
         [] {
             Dialogs dialogs;
             CheckDlgButton(dialogs.first, check_id, BST_CHECKED);
             EXPECT_EQ(dialogf.is_dlg_button_checked(dialogs.first, check_id), IsDlgButtonChecked(dialogs.first, check_id));
             EXPECT_EQ(dialogf.is_dlg_button_checked(dialogs.first, check_id), static_cast<UINT>(BST_CHECKED));
         }},
        {"dialogf.check_radio_button",
         [] {
             Dialogs dialogs;
             // The range runs from id 12 to 13 with 13 chosen, so the second button ends checked
             // and the first unchecked.
             EXPECT_EQ(dialogf.check_radio_button(dialogs.first, first_radio_id, second_radio_id, second_radio_id),
                       CheckRadioButton(dialogs.second, first_radio_id, second_radio_id, second_radio_id));
             EXPECT_EQ(IsDlgButtonChecked(dialogs.first, second_radio_id), static_cast<UINT>(BST_CHECKED));
             EXPECT_EQ(IsDlgButtonChecked(dialogs.first, first_radio_id), static_cast<UINT>(BST_UNCHECKED));
         }},
        {"dialogf.get_dlg_item_int",
         [] {
             Dialogs dialogs;
             // A negative text tests the signed reading. The result is unsigned, 4294967262 for
             // -34, and the cast to int below brings the sign back.
             SetDlgItemTextW(dialogs.first, edit_id, u"-34");
             BOOL forward = FALSE, own = FALSE;
             EXPECT_EQ(dialogf.get_dlg_item_int(dialogs.first, edit_id, &forward, TRUE),
                       GetDlgItemInt(dialogs.first, edit_id, &own, TRUE));
             EXPECT_EQ(forward, own);
             // The success flag is optional, so null is passed here.
             EXPECT_EQ(static_cast<int>(dialogf.get_dlg_item_int(dialogs.first, edit_id, nullptr, TRUE)), -34);
         }},
        {"dialogf.set_dlg_item_int",
         [] {
             Dialogs dialogs;
             // With FALSE the value is written as unsigned: -5 becomes 4294967296 - 5 =
             // 4294967291, not "-5".
             EXPECT_EQ(dialogf.set_dlg_item_int(dialogs.first, edit_id, static_cast<UINT>(-5), FALSE),
                       SetDlgItemInt(dialogs.second, edit_id, static_cast<UINT>(-5), FALSE));
             EXPECT_EQ(item_text(dialogs.first, edit_id), item_text(dialogs.second, edit_id));
             EXPECT_EQ(item_text(dialogs.first, edit_id), u"4294967291");
         }},
        {"dialogf.get_dlg_ctrl_id",
         [] {
             Dialogs dialogs;
             const HWND check = GetDlgItem(dialogs.first, check_id);
             EXPECT_EQ(dialogf.get_dlg_ctrl_id(check), GetDlgCtrlID(check));
             EXPECT_EQ(dialogf.get_dlg_ctrl_id(check), check_id);
         }},
        {"dialogf.set_dlg_item_text",
         [] {
             Dialogs dialogs;
             EXPECT_EQ(dialogf.set_dlg_item_text(dialogs.first, check_id, u"new"),
                       SetDlgItemTextW(dialogs.second, check_id, u"new"));
             EXPECT_EQ(item_text(dialogs.first, check_id), u"new");
         }},
        {"dialogf.get_dlg_item_text",
         [] {
             Dialogs dialogs;
             // Room for three characters cuts "check" to "ch" and the ending zero, which shows
             // that the size is passed on.
             char16_t forward[3]{}, own[3]{};
             EXPECT_EQ(dialogf.get_dlg_item_text(dialogs.first, check_id, forward, 3),
                       GetDlgItemTextW(dialogs.first, check_id, own, 3));
             EXPECT_EQ(std::u16string(forward), std::u16string(own));
             EXPECT_EQ(std::u16string(forward), u"ch");
         }},
        {"dialogf.send_dlg_item_message",
         [] {
             Dialogs dialogs;
             EXPECT_EQ(dialogf.send_dlg_item_message(dialogs.first, check_id, WM_GETTEXTLENGTH, 0, 0),
                       SendDlgItemMessageW(dialogs.first, check_id, WM_GETTEXTLENGTH, 0, 0));
             // The length of "check", asked of the control and not of the dialog.
             EXPECT_EQ(dialogf.send_dlg_item_message(dialogs.first, check_id, WM_GETTEXTLENGTH, 0, 0), 5);
         }},
        {"dialogf.get_next_dlg_tab_item",
         [] {
             Dialogs dialogs;
             const HWND edit = GetDlgItem(dialogs.first, edit_id);
             EXPECT_EQ(dialogf.get_next_dlg_tab_item(dialogs.first, edit, FALSE), GetNextDlgTabItem(dialogs.first, edit, FALSE));
             // FALSE asks for the next item, not the previous one. The check box follows the edit
             // in the template and has WS_TABSTOP.
             EXPECT_EQ(dialogf.get_next_dlg_tab_item(dialogs.first, edit, FALSE), GetDlgItem(dialogs.first, check_id));
         }},
        {"dialogf.get_next_dlg_group_item",
         [] {
             Dialogs dialogs;
             const HWND one = GetDlgItem(dialogs.first, first_radio_id);
             EXPECT_EQ(dialogf.get_next_dlg_group_item(dialogs.first, one, FALSE),
                       GetNextDlgGroupItem(dialogs.first, one, FALSE));
             // Within the group, the button after "one" is "two", although it has no tab stop of
             // its own.
             EXPECT_EQ(dialogf.get_next_dlg_group_item(dialogs.first, one, FALSE),
                       GetDlgItem(dialogs.first, second_radio_id));
         }},
        {"dialogf.is_dialog_message",
         [] {
             Dialogs dialogs;
             // The second dialog was made last, so the first is activated and its edit focused
             // before a Tab can have a known effect.
             SetActiveWindow(dialogs.first);
             SetFocus(GetDlgItem(dialogs.first, edit_id));
             MSG tab{GetDlgItem(dialogs.first, edit_id), WM_KEYDOWN, VK_TAB, 0, 0, {}};
             MSG other{GetDlgItem(dialogs.first, edit_id), WM_KEYDOWN, VK_TAB, 0, 0, {}};
             EXPECT_EQ(dialogf.is_dialog_message(dialogs.first, &tab), TRUE);
             // Checked between the two calls, because the second Tab is handled too and may move
             // the focus again.
             EXPECT_EQ(GetFocus(), GetDlgItem(dialogs.first, check_id)) << "Tab moved on";
             EXPECT_EQ(IsDialogMessageW(dialogs.first, &other), TRUE);
         }},
        {"dialogf.get_dialog_base_units", [] { EXPECT_EQ(dialogf.get_dialog_base_units(), GetDialogBaseUnits()); }},
        {"dialogf.map_dialog_rect",
         [] {
             Dialogs dialogs;
             // MapDialogRect rewrites the rectangle in place, so each way gets its own copy.
             RECT forward{1, 2, 30, 40}, own{1, 2, 30, 40};
             EXPECT_EQ(dialogf.map_dialog_rect(dialogs.first, &forward), MapDialogRect(dialogs.first, &own));
             EXPECT_TRUE(EqualRect(&forward, &own));
             // A horizontal dialog unit is a quarter of the font's average character width, so 30
             // would stay 30 only with a width of 4 pixels. A change shows that the rectangle was
             // really converted.
             EXPECT_NE(forward.right, 30);
         }},
        {"dialogf.message_box",
         [] {
             // One answer for each box, queued before either is shown. They are equal because C++
             // does not fix which argument of the comparison runs first.
             win32::user::answer_box("NO");
             win32::user::answer_box("NO");
             EXPECT_EQ(dialogf.message_box(nullptr, "Drop?", "Forward", MB_YESNO),
                       MessageBoxA(nullptr, "Drop?", "Forward", MB_YESNO));
             const auto boxes = win32::user::boxes();
             // Stops the case before size() - 2 can wrap round to a huge index. Counting from the
             // end leaves boxes recorded earlier out of it.
             ASSERT_GE(boxes.size(), 2u);
             EXPECT_EQ(boxes[boxes.size() - 2].text, boxes.back().text);
             EXPECT_EQ(boxes[boxes.size() - 2].caption, "Forward");
         }},
        {"dialogf.message_box_w",
         [] {
             win32::user::answer_box("CANCEL");
             win32::user::answer_box("CANCEL");
             EXPECT_EQ(dialogf.message_box_w(nullptr, u"Drop?", u"Wide", MB_OKCANCEL),
                       MessageBoxW(nullptr, u"Drop?", u"Wide", MB_OKCANCEL));
             const auto boxes = win32::user::boxes();
             ASSERT_GE(boxes.size(), 2u);
             EXPECT_EQ(boxes[boxes.size() - 2].caption, boxes.back().caption);
             // The wide caption is recorded as narrow text, so it is compared with a narrow
             // string.
             EXPECT_EQ(boxes.back().caption, "Wide");
         }},
    };
}
