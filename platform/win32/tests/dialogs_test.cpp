/*
 * Drives dialogs with scripted keys and checks the focus, the commands, the nesting of modal
 * dialogs and the placing of controls. Templates are built in memory, the window procedures record
 * what they receive in one shared log, and the tests compare the log's lines in order. A modeless
 * form is created first, given its keys and then run by an explicit loop. A modal one runs inside
 * the call that creates it, and ends only if its procedure posts itself a message that leads to
 * EndDialog.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "message_log.h"
#include "testing/dialog_loop.h"
#include "win32/dialog_template_writer.h"

namespace {

using win32_test::MessageLog;
using Entries = std::vector<std::string>;

constexpr WORD panel_id = 14;

// Controls answer WM_GETDLGCODE by their class: edits want characters and select all, the
// grid wants Tab as well, buttons are push buttons.
LRESULT CALLBACK control_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    MessageLog::instance().record(window, message, wparam, lparam);
    // All other messages get default handling after being recorded, so the four classes differ
    // only in how they answer WM_GETDLGCODE. A CodePanel matches none of the names below and
    // answers 0, asking for no keys.
    if (message != WM_GETDLGCODE) return DefWindowProcW(window, message, wparam, lparam);
    char16_t name[32];
    GetClassNameW(window, name, 32);
    const std::u16string kind = name;
    if (kind == u"CodeEdit") return DLGC_WANTCHARS | DLGC_HASSETSEL;
    if (kind == u"CodeGrid") return DLGC_WANTCHARS | DLGC_WANTTAB;
    if (kind == u"CodeButton") return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    return 0;
}

// Records and otherwise leaves everything to the dialog manager: TRUE for WM_INITDIALOG lets it
// set the default focus, and FALSE lets it handle the other messages. No command ends the dialog,
// so a test has to destroy a modeless form itself.
INT_PTR CALLBACK form_procedure(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    MessageLog::instance().record(dialog, message, wparam, lparam);
    if (message == WM_INITDIALOG) {
        const HWND panel = GetDlgItem(dialog, panel_id);
        if (panel) {
            // This edit is a child of the panel and not of the dialog. Tab can reach it because
            // the panel carries WS_EX_CONTROLPARENT, which makes the dialog manager look inside.
            // Templates without a panel skip this step.
            CreateWindowExW(0, u"CodeEdit", u"inner", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0, 20, 10, panel,
                            reinterpret_cast<HMENU>(15), nullptr, nullptr);
        }
        return TRUE;
    }
    return FALSE;
}

class Dialogs : public testing::Test {
protected:
    // Window classes last for the whole process, so registering them once for the suite is enough;
    // the fixture destroys only windows between tests.
    static void SetUpTestSuite() {
        for (const char16_t* name : {u"CodeEdit", u"CodeGrid", u"CodeButton", u"CodePanel"}) {
            WNDCLASSW control{};
            control.lpfnWndProc = control_procedure;
            control.lpszClassName = name;
            RegisterClassW(&control);
        }
    }
    void SetUp() override { log.reset(); }
    void TearDown() override { log.destroy_all(); }

    // The order of the controls is the tab order: name, grid, inner, OK, Cancel. The edits
    // "hidden" and "off" have WS_TABSTOP but are invisible or disabled, so a walk that stops on
    // either breaks the expectations. The panel is no stop itself and only passes the focus on to
    // the edit inside it.
    static win32::DialogTemplateWriter form() {
        win32::DialogTemplateWriter writer(u"Form", WS_POPUP | WS_CAPTION | WS_VISIBLE | DS_MODALFRAME, 10, 10, 200,
                                           100);
        const DWORD tab = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
        writer.font(8, u"MS Shell Dlg")
            .control(u"CodeEdit", u"name", 10, tab, 5, 5, 50, 12)
            .control(u"CodeGrid", u"grid", 11, tab, 5, 20, 50, 12)
            .control(u"CodeEdit", u"hidden", 12, WS_CHILD | WS_TABSTOP, 5, 35, 50, 12)
            .control(u"CodeEdit", u"off", 13, tab | WS_DISABLED, 5, 50, 50, 12)
            .control(u"CodePanel", u"panel", panel_id, WS_CHILD | WS_VISIBLE, 60, 5, 50, 50, WS_EX_CONTROLPARENT)
            .control(u"CodeButton", u"OK", IDOK, tab, 120, 70, 30, 12)
            .control(u"CodeButton", u"Cancel", IDCANCEL, tab, 160, 70, 30, 12);
        return writer;
    }


    MessageLog& log = MessageLog::instance();
};

// One walk through the form: the keys pressed, the text of the control that has the focus at the
// end, and the WM_COMMAND lines logged on the way.
struct KeyCase {
    std::vector<const char*> keys;
    const char* focus;
    Entries commands;
};

// The second Tab stays on the grid, which asks for Tab itself. Shift+Tab wraps from the first
// control to Cancel, and two more go by OK to the inner edit. Enter on the grid commands OK with
// id 1, but on a focused push button it commands that button, so Cancel gives 2. Escape commands
// Cancel from wherever the focus is.
TEST_F(Dialogs, TabEnterAndEscapeNavigateAndCommand) {
    const KeyCase cases[] = {
        {{}, "name", {}},
        {{"Tab"}, "grid", {}},
        {{"Tab", "Tab"}, "grid", {}},
        {{"Shift+Tab"}, "Cancel", {}},
        {{"Shift+Tab", "Shift+Tab", "Shift+Tab"}, "inner", {}},
        {{"Tab", "Enter"}, "grid", {"Form WM_COMMAND(1,OK)"}},
        {{"Shift+Tab", "Enter"}, "Cancel", {"Form WM_COMMAND(2,Cancel)"}},
        {{"Esc"}, "name", {"Form WM_COMMAND(2,Cancel)"}},
    };
    const auto writer = form();
    for (const KeyCase& key_case : cases) {
        log.reset();
        const HWND dialog = CreateDialogIndirectParamW(nullptr, writer.get(), nullptr, form_procedure, 0);
        ASSERT_NE(dialog, nullptr);
        for (const char* key : key_case.keys) win32::user::key(key);
        run_dialog_loop(dialog);
        const std::string joined = key_case.keys.empty() ? "(none)" : key_case.keys.back();
        EXPECT_EQ(log.name_of(GetFocus()), key_case.focus) << joined << " of " << key_case.keys.size();
        EXPECT_EQ(log.entries({WM_COMMAND}), key_case.commands) << joined << " of " << key_case.keys.size();
        EXPECT_TRUE(log.failures.empty());
        // Each case needs a new form, as the focus has to start on "name" again.
        DestroyWindow(dialog);
    }
}

// Going back three times passes Cancel and OK before it reaches the inner edit. The buttons do not
// report DLGC_HASSETSEL, so neither of them appears among the EM_SETSEL lines.
TEST_F(Dialogs, TabSelectsAllTextOfTheControlItReaches) {
    const auto writer = form();
    const HWND dialog = CreateDialogIndirectParamW(nullptr, writer.get(), nullptr, form_procedure, 0);
    win32::user::key("Shift+Tab");
    win32::user::key("Shift+Tab");
    win32::user::key("Shift+Tab");
    run_dialog_loop(dialog);
    EXPECT_EQ(log.entries({EM_SETSEL}),
              (Entries{"name EM_SETSEL(0,-1)", "name EM_SETSEL(0,-1)", "inner EM_SETSEL(0,-1)"}))
        << "the first control once as the default focus, once as the focus of the activated dialog";
    DestroyWindow(dialog);
}

// The second number of each logged command is the control: 0 shows that none stood behind it. The
// dialog outlives both commands, since its procedure does not act on them, and is destroyed by
// hand.
TEST_F(Dialogs, EnterWithoutAnOkControlCommandsIdOkAlone) {
    win32::DialogTemplateWriter bare(u"Bare", WS_POPUP | WS_VISIBLE, 0, 0, 100, 50);
    bare.control(u"CodeEdit", u"only", 10, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 5, 5, 50, 12);
    const HWND dialog = CreateDialogIndirectParamW(nullptr, bare.get(), nullptr, form_procedure, 0);
    win32::user::key("Enter");
    win32::user::close();
    run_dialog_loop(dialog);
    EXPECT_EQ(log.entries({WM_COMMAND}), (Entries{"Bare WM_COMMAND(1,0)", "Bare WM_COMMAND(2,0)"}))
        << "the close box turns into IDCANCEL";
    EXPECT_TRUE(IsWindow(dialog));
    DestroyWindow(dialog);
}

// Carries the inner dialog's result out of the outer procedure. It lives on the test's stack,
// which is long enough because the modal call returns before the test does.
struct Nesting {
    HWND owner;
    INT_PTR inner_result = 0;
};

// Ends itself with 5 through a posted message, so that EndDialog runs from the modal loop after
// the dialog has been set up, and not during WM_INITDIALOG.
INT_PTR CALLBACK inner_procedure(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    MessageLog::instance().record(dialog, message, wparam, lparam);
    if (message == WM_INITDIALOG) PostMessageW(dialog, WM_APP, 0, 0);
    if (message == WM_APP) EndDialog(dialog, 5);
    return message == WM_INITDIALOG;
}

INT_PTR CALLBACK outer_procedure(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    MessageLog::instance().record(dialog, message, wparam, lparam);
    if (message == WM_INITDIALOG) {
        // Only WM_INITDIALOG brings the caller's pointer, so it is kept in the window for the
        // WM_APP that follows.
        SetWindowLongPtrW(dialog, DWLP_USER, lparam);
        PostMessageW(dialog, WM_APP, 0, 0);
    }
    if (message == WM_APP) {
        auto& nesting = *reinterpret_cast<Nesting*>(GetWindowLongPtrW(dialog, DWLP_USER));
        win32::DialogTemplateWriter inner(u"inner", WS_POPUP | WS_CAPTION, 0, 0, 80, 40);
        // This call blocks until the inner dialog has ended, so the 5 is stored before the outer
        // dialog ends with 7.
        nesting.inner_result = DialogBoxIndirectParamW(nullptr, inner.get(), dialog, inner_procedure, 0);
        EndDialog(dialog, 7);
    }
    return message == WM_INITDIALOG;
}

// The order is the point. Each owner is disabled before its dialog becomes active, and enabled
// again before the dialog gives the activation back, because a disabled owner would be passed over
// and another window could come to the front. The lines for the inner dialog sit between those
// that open and close the outer one.
TEST_F(Dialogs, ANestedDialogDisablesItsOwnerUntilItEnds) {
    const HWND main = log.create(u"main", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    log.clear();
    Nesting nesting{main};
    win32::DialogTemplateWriter outer(u"outer", WS_POPUP | WS_CAPTION, 0, 0, 120, 60);
    const INT_PTR result =
        DialogBoxIndirectParamW(nullptr, outer.get(), main, outer_procedure, reinterpret_cast<LPARAM>(&nesting));
    EXPECT_EQ(result, 7);
    EXPECT_EQ(nesting.inner_result, 5);
    EXPECT_EQ(log.entries({WM_ENABLE, WM_ACTIVATE}),
              (Entries{"main WM_ENABLE(0,0)", "main WM_ACTIVATE(0,outer)", "outer WM_ACTIVATE(1,main)",
                       "outer WM_ENABLE(0,0)", "outer WM_ACTIVATE(0,inner)", "inner WM_ACTIVATE(1,outer)",
                       "outer WM_ENABLE(1,0)", "inner WM_ACTIVATE(0,outer)", "outer WM_ACTIVATE(1,inner)",
                       "main WM_ENABLE(1,0)", "outer WM_ACTIVATE(0,main)", "main WM_ACTIVATE(1,outer)"}));
    EXPECT_TRUE(IsWindowEnabled(main));
    EXPECT_EQ(GetActiveWindow(), main);
    EXPECT_TRUE(log.failures.empty());
}

// The first dialog posts its own end and returns 5. The second uses a procedure that never ends
// it, so with no scripted input left the call returns -1 and leaves a failure line that names the
// dialog by its title instead of hanging.
TEST_F(Dialogs, AModalDialogWithoutScriptNamesItselfAsWaiting) {
    win32::DialogTemplateWriter waiting(u"Waiting", WS_POPUP | WS_CAPTION, 0, 0, 80, 40);
    EXPECT_EQ(DialogBoxIndirectParamW(nullptr, waiting.get(), nullptr, inner_procedure, 0), 5)
        << "what was posted still runs";
    win32::DialogTemplateWriter silent(u"Silent", WS_POPUP | WS_CAPTION, 0, 0, 80, 40);
    EXPECT_EQ(DialogBoxIndirectParamW(nullptr, silent.get(), nullptr, form_procedure, 0), -1);
    EXPECT_EQ(log.failures, (Entries{"win32: nothing scripted: dialog \"Silent\" waits for the user"}));
}

// With base units of 8 by 16 pixels, a horizontal unit is 8 / 4 = 2 pixels and a vertical one 16 /
// 8 = 2. The 100 by 50 template thus becomes 200 by 100 pixels, and a control at x 10 with width
// 40 starts at 20 and is 80 wide.
TEST_F(Dialogs, TemplatesPlaceControlsInDialogUnitsAndMayTolerateFailedControls) {
    EXPECT_EQ(GetDialogBaseUnits(), MAKELONG(8, 16));
    win32::DialogTemplateWriter strict(u"Strict", WS_POPUP | DS_CENTER, 0, 0, 100, 50);
    strict.control(u"CodeEdit", u"kept", 10, WS_CHILD | WS_VISIBLE, 10, 5, 40, 12)
        .control(u"NoSuchClass", u"lost", 11, WS_CHILD | WS_VISIBLE, 10, 20, 40, 12);
    // One control of an unregistered class makes the whole dialog fail. With DS_NOFAILCREATE,
    // below, only that control is left out.
    EXPECT_EQ(CreateDialogIndirectParamW(nullptr, strict.get(), nullptr, form_procedure, 0), nullptr);

    win32::DialogTemplateWriter tolerant(u"Tolerant", WS_POPUP | DS_CENTER | DS_NOFAILCREATE, 0, 0, 100, 50);
    tolerant.control(u"CodeEdit", u"kept", 10, WS_CHILD | WS_VISIBLE, 10, 5, 40, 12)
        .control(u"NoSuchClass", u"lost", 11, WS_CHILD | WS_VISIBLE, 10, 20, 40, 12)
        .control(0x0080, u"button by atom", 12, WS_CHILD | WS_VISIBLE, 10, 35, 40, 12);
    const HWND dialog = CreateDialogIndirectParamW(nullptr, tolerant.get(), nullptr, form_procedure, 0);
    ASSERT_NE(dialog, nullptr);
    EXPECT_NE(GetDlgItem(dialog, 10), nullptr);
    EXPECT_EQ(GetDlgItem(dialog, 11), nullptr);
    RECT rect;
    GetClientRect(dialog, &rect);
    EXPECT_EQ(rect.right, 200);
    EXPECT_EQ(rect.bottom, 100);
    GetWindowRect(dialog, &rect);
    EXPECT_EQ(rect.left, (1280 - 200) / 2) << "DS_CENTER centres on the screen";
    GetWindowRect(GetDlgItem(dialog, 10), &rect);
    // Window rectangles are in screen coordinates, so the dialog's left edge of 540 is taken off.
    // The dialog has no caption or border that would shift its client area.
    EXPECT_EQ(rect.left - (1280 - 200) / 2, 20);
    EXPECT_EQ(rect.right - rect.left, 80);
    RECT units{1, 2, 3, 4};
    MapDialogRect(dialog, &units);
    EXPECT_EQ(units.left, 2);
    EXPECT_EQ(units.bottom, 8);
    DestroyWindow(dialog);
}

}  // namespace
