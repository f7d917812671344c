/*
 * Runs SHBrowseForFolderW against scripted answers and checks the chosen folder, the display name,
 * the callback's trace and the recorded dialog box. Each case queues its steps first, because the
 * call returns only when the browser has ended. While it runs, browse_callback prepares the
 * browser and adds a button, whose replaced window procedure can end the browser itself. These two
 * functions and the test share their state through namespace variables, which the test sets anew
 * or clears for each case.
 */
#include <windows.h>

#include <gtest/gtest.h>
#include <shlobj.h>
#include <text/utf.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "message_log.h"
#include "testing/temp_folder.h"

namespace {

using win32_test::MessageLog;
using Entries = std::vector<std::string>;
using Steps = std::vector<std::pair<std::string, std::vector<std::string>>>;

// What the browser's callback saw, the owner's state at the start and the button it added.
Entries callback_trace;
// The callback's one data argument already carries the start folder, so the owner reaches it
// through this variable.
HWND browser_owner = nullptr;
// Holds the button's original procedure for ends_browser to call. There is room for one, so one
// browser can be open at a time.
WNDPROC button_procedure = nullptr;

// Turns an item list into a UTF-8 path. An item outside the file system, such as "Computer", makes
// the lookup fail and gives "no path", which the cases use as an expected value.
std::string path_of(LPARAM item) {
    WCHAR path[MAX_PATH];
    return SHGetPathFromIDListW(reinterpret_cast<PCIDLIST_ABSOLUTE>(item), path) ? text::utf16_to_utf8(path)
                                                                                 : "no path";
}

// Pressed down, the added button tells what the status line shows and ends the browser with
// OK, as a button that makes a folder does.
LRESULT CALLBACK ends_browser(HWND button, UINT message, WPARAM wparam, LPARAM lparam) {
    // The original procedure runs first, so the button has handled the message before the browser
    // is told to end.
    const LRESULT result = CallWindowProcW(button_procedure, button, message, wparam, lparam);
    // BM_SETSTATE also comes with a zero wparam when the button is let go; acting on that too
    // would trace the status twice.
    if (message != BM_SETSTATE || !wparam) return result;
    const HWND browser = GetParent(button);
    // The status line is found by its text, not by an id: browse_callback starts it with "status
    // ", which no other child is expected to show.
    for (HWND child = GetWindow(browser, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        WCHAR text[MAX_PATH] = {};
        GetWindowTextW(child, text, MAX_PATH);
        // The local array does not hide the namespace text, because a name before :: is looked up
        // among namespaces and types only.
        if (std::u16string_view(text).starts_with(u"status ")) callback_trace.push_back(text::utf16_to_utf8(text));
    }
    EndDialog(browser, IDOK);
    return result;
}

// Selects the folder it is given and shows it as status, adds a button beside Cancel and
// tells each selection as status.
int CALLBACK browse_callback(HWND browser, UINT message, LPARAM lparam, LPARAM data) {
    if (message == BFFM_INITIALIZED) {
        callback_trace.push_back(std::string("initialized, owner ") +
                                 (IsWindowEnabled(browser_owner) ? "enabled" : "disabled"));
        // TRUE says that the data is a path and not an item list. The selection calls this
        // function again with BFFM_SELCHANGED, so "selchanged <dir>" is the second entry in every
        // trace.
        SendMessageW(browser, BFFM_SETSELECTIONW, TRUE, data);
        const std::u16string status = u"status " + std::u16string(reinterpret_cast<LPCWSTR>(data));
        SendMessageW(browser, BFFM_SETSTATUSTEXTW, 0, reinterpret_cast<LPARAM>(status.c_str()));
        RECT cancel;
        // GetWindowRect answers in screen coordinates, while a child is placed in its parent's
        // client coordinates, hence the conversion of the corner. Width and height need none.
        GetWindowRect(GetDlgItem(browser, IDCANCEL), &cancel);
        POINT corner{cancel.left, cancel.top};
        ScreenToClient(browser, &corner);
        const HWND button = CreateWindowExW(0, u"Button", u"&New Folder", WS_CHILD | WS_VISIBLE, 7, corner.y,
                                            cancel.right - cancel.left, cancel.bottom - cancel.top, browser,
                                            reinterpret_cast<HMENU>(152), nullptr, nullptr);
        // SetWindowLongPtrW returns the procedure it replaces, which must be kept or the button
        // could no longer draw itself or react.
        button_procedure = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(button, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ends_browser)));
    } else if (message == BFFM_SELCHANGED) {
        callback_trace.push_back("selchanged " + path_of(lparam));
    }
    return 0;
}

struct BrowseCase {
    const char* name;
    Steps steps;
    std::optional<std::string> chosen;  // the path in the temporary folder ("" for it), "no path", or nothing
    // Left empty when an item is chosen, it stands for the root folder's own name; without an item
    // it means that the buffer stays empty.
    std::string display_name;
    Entries trace;  // after "initialized, owner disabled" and "selchanged <dir>"
    Entries failures;
};

class FolderDialog : public testing::Test {
protected:
    void SetUp() override {
        log.reset();
        std::filesystem::create_directory(folder.path("sub"));
        owner = log.create(u"owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
        browser_owner = owner;
    }
    void TearDown() override { log.destroy_all(); }

    MessageLog& log = MessageLog::instance();
    TempFolder folder;
    // Members are initialised in the order of declaration, so folder must stay above root. The
    // path of "sub" is only taken apart here; SetUp creates the folder later.
    std::string root = std::filesystem::path(folder.path("sub")).parent_path().string();
    HWND owner = nullptr;
};

TEST_F(FolderDialog, AnswersSelectPressOkOrCancel) {
    const BrowseCase cases[] = {
        {"a folder is selected, then OK pressed",
         {{"choose_folder", {"sub"}}},
         "sub",
         "sub",
         {"selchanged <dir>/sub"},
         {}},
        {"an empty path picks an item without a path",
         {{"choose_folder", {""}}},
         "no path",
         "Computer",
         {"selchanged no path"},
         {}},
        {"no argument cancels", {{"choose_folder", {}}}, std::nullopt, "", {}, {}},
        {"a window the callback added ends the browser with OK",
         {{"click", {"New Folder"}}},
         "",
         "",
         {"status <dir>"},
         {}},
        {"the OK button takes the selection", {{"click", {"OK"}}}, "", "", {}, {}},
        {"Escape cancels", {{"key", {"Esc"}}}, std::nullopt, "", {}, {}},
        {"the script ends while the browser waits",
         {},
         std::nullopt,
         "",
         {},
         {"win32: nothing scripted: folder dialog \"Select Directory\" waits for the user"}},
        {"a folder that does not exist is a script error",
         {{"choose_folder", {"nowhere"}}},
         std::nullopt,
         "",
         {},
         {"win32: folder dialog \"Select Directory\" shows no folder nowhere"}},
        {"an answer of another kind is a script error",
         {{"choose_file", {"sub"}}},
         std::nullopt,
         "",
         {},
         {"win32: step choose_file: folder dialog \"Select Directory\" waits for the user, not for choose_file"}},
    };
    const std::u16string start = text::utf8_to_utf16(root);
    for (const BrowseCase& browse_case : cases) {
        // Failures and boxes are compared as a whole below, so nothing may remain from the case
        // before.
        log.reset();
        owner = browser_owner = log.create(u"owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
        callback_trace.clear();
        // Relative answers count from the current folder.
        const auto current = std::filesystem::current_path();
        // Lets "sub" and "nowhere" be looked up inside the temporary folder. The old folder is
        // restored right after the call, before an ASSERT can leave the test early.
        std::filesystem::current_path(root);
        for (const auto& [step, arguments] : browse_case.steps) win32::user::answer(step, arguments);
        WCHAR display_name[MAX_PATH] = {};
        BROWSEINFOW browse{};
        browse.hwndOwner = owner;
        browse.pszDisplayName = display_name;
        browse.lpszTitle = u"Select Directory";
        browse.ulFlags = BIF_RETURNONLYFSDIRS | BIF_STATUSTEXT;
        browse.lpfn = browse_callback;
        // The browser gets a bare pointer, so start has to outlive the call.
        browse.lParam = reinterpret_cast<LPARAM>(start.c_str());
        const PIDLIST_ABSOLUTE item = SHBrowseForFolderW(&browse);
        std::filesystem::current_path(current);

        std::optional<std::string> chosen;
        if (item) chosen = path_of(reinterpret_cast<LPARAM>(item));
        const auto expected = browse_case.chosen;
        // There are three kinds of expectation: a path below root, compared as root + "/sub" or as
        // root itself when empty; "no path"; and no value for a browser that gave no item. The
        // last two are compared as they stand.
        if (expected && *expected != "no path") {
            EXPECT_EQ(chosen, expected->empty() ? root : root + "/" + *expected) << browse_case.name;
        } else {
            EXPECT_EQ(chosen, expected) << browse_case.name;
        }
        // The caller owns the returned list. Freeing null does nothing, so cancelled cases need no
        // branch.
        CoTaskMemFree(item);
        EXPECT_EQ(text::utf16_to_utf8(display_name), browse_case.display_name.empty() && item
                                                         ? std::filesystem::path(root).filename().string()
                                                         : browse_case.display_name)
            << browse_case.name;
        Entries trace{"initialized, owner disabled", "selchanged " + root};
        for (const std::string& entry : browse_case.trace) {
            // The marker is five characters long, hence at + 5. In "selchanged <dir>/sub" it
            // stands at 11, so the result is "selchanged ", root and "/sub".
            const auto at = entry.find("<dir>");
            trace.push_back(at == std::string::npos ? entry : entry.substr(0, at) + root + entry.substr(at + 5));
        }
        EXPECT_EQ(callback_trace, trace) << browse_case.name;
        EXPECT_EQ(log.failures, browse_case.failures) << browse_case.name;
        // The trace shows the owner disabled while the browser is open; it must be usable again
        // however the browser ended.
        EXPECT_TRUE(IsWindowEnabled(owner)) << browse_case.name;
        const auto boxes = win32::user::boxes();
        ASSERT_EQ(boxes.size(), 1u) << browse_case.name;
        EXPECT_EQ(boxes[0].caption, "Select Directory");
        EXPECT_EQ(boxes[0].text, "folder dialog\nfolder: " + root);
        // A missing item has two causes: with no failure the user cancelled, giving IDCANCEL, and
        // after a script error the box has no answer, giving 0.
        EXPECT_EQ(boxes[0].answer, item ? IDOK : log.failures.empty() ? IDCANCEL : 0) << browse_case.name;
    }
}

}  // namespace
