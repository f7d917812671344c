// The dialogs as a program sees them: through libloomrun.so and its header only.
#include "testing/scripted_user.h"
#include "while_open.h"

#include "loomrun/loomrun.h"
#include "testing/temp_folder.h"
#include "text/utf.h"

#include <commdlg.h>
#include <shlobj.h>
#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

using ::testing::HasSubstr;

namespace {

// Drives the library's save, open and folder dialogs with a scripted user and checks both the
// returned path and what the dialog showed. The dialog calls block, so a test queues its looks,
// clicks and answers first, in the order the dialogs will meet them, and only then makes the call.
// Looks run while a dialog is open and read its live controls; the recorded boxes are examined
// after the call has returned. Returned paths go through taken, which also turns a cancelled
// dialog's null into nullopt.
constexpr DWORD save_flags = 0x16;

// The path a dialog gave, freed as the caller must; nothing for null.
std::optional<std::string> taken(char* path) {
    // Null has to be caught before the copy, as a std::string cannot be built from it.
    if (path == nullptr) return std::nullopt;
    std::string text = path;
    // The text is already copied, so the caller's buffer can go; it is released with free, not
    // delete.
    std::free(path);
    return text;
}

class FileDialogs : public ScriptedUser {
protected:
    static win32::user::Box only_dialog() {
        const auto boxes = win32::user::boxes();
        // EXPECT records a wrong count and carries on, so the next line still has to cope with an
        // empty list, where back() would be undefined.
        EXPECT_EQ(boxes.size(), 1u);
        return boxes.empty() ? win32::user::Box{} : boxes.back();
    }

    TempFolder folder;
};

TEST_F(FileDialogs, SaveDialogGivesTheChosenPathInUtf8) {
    const std::string chosen = folder.path("Grüße.txt");
    // The three start values differ from the expected ones, so a look that never ran fails the
    // checks below instead of passing unnoticed.
    HWND owner = reinterpret_cast<HWND>(1);
    LRESULT shown_filter = -1;
    LRESULT filters = 0;
    look_while_open([&] {
        const HWND dialog = GetActiveWindow();
        owner = GetWindow(dialog, GW_OWNER);
        shown_filter = SendDlgItemMessageW(dialog, cmb1, CB_GETCURSEL, 0, 0);
        filters = SendDlgItemMessageW(dialog, cmb1, CB_GETCOUNT, 0, 0);
    });
    win32::user::choose_file(chosen);

    // The filter literal holds its own zeros, and the compiler's closing zero after the last one
    // supplies the empty string that ends the list.
    EXPECT_EQ(taken(loomrun_get_save_fname(0, "Text files (*.txt)\0*.txt\0", "Save as", "old.txt", "txt", save_flags)),
              chosen);

    const win32::user::Box dialog = only_dialog();
    EXPECT_EQ(dialog.caption, "Save as");
    EXPECT_THAT(dialog.text, HasSubstr("\nname: old.txt\n"));
    EXPECT_THAT(dialog.text, HasSubstr("\nfilter: Text files (*.txt)|*.txt\n"));
    EXPECT_THAT(dialog.text, HasSubstr("\nextension: txt"));
    EXPECT_EQ(dialog.flags, save_flags);
    EXPECT_EQ(owner, nullptr) << "no active form, no owner";
    // The dialog counts filters from 1 and the combo box from 0, so filter 1 is selection 0.
    EXPECT_EQ(shown_filter, 0) << "filter index 1";
    EXPECT_EQ(filters, 1);
}

TEST_F(FileDialogs, CancelGivesNull) {
    win32::user::answer("choose_file", {});
    EXPECT_EQ(taken(loomrun_get_open_fname(0, "All (*.*)\0*.*\0", "Open", "vlf", 0x1814)), std::nullopt);
    win32::user::answer("choose_file", {});
    // Null filter, title, name and extension are accepted too, and cancelling still gives null.
    EXPECT_EQ(taken(loomrun_get_save_fname(0, nullptr, nullptr, nullptr, nullptr, 0)), std::nullopt);
}

TEST_F(FileDialogs, LongInitialNameIsCutTo259Characters) {
    win32::user::answer("choose_file", {});
    const std::string name(300, 'n');

    loomrun_get_save_fname(0, "Text files (*.txt)\0*.txt\0", "Save as", name.c_str(), "txt", save_flags);

    // Of the 300 characters 259 stay, which with the terminator fill a buffer of 260. The line
    // break after them in the expected text proves that nothing longer got through.
    EXPECT_THAT(only_dialog().text, HasSubstr("\nname: " + std::string(259, 'n') + "\n"));
}

TEST_F(FileDialogs, BarsOfTheFirstEntrySeparateLikeZeros) {
    // Two dialogs open below, and each uses up one queued cancel.
    for (int each = 0; each < 2; ++each) win32::user::answer("choose_file", {});

    loomrun_get_save_fname(0, "Text files (*.txt)\0*.txt\0", "Save as", "old.txt", "txt", save_flags);
    loomrun_get_save_fname(0, "Text files (*.txt)|*.txt|", "Save as", "old.txt", "txt", save_flags);

    const auto boxes = win32::user::boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, boxes[1].text);
}

TEST_F(FileDialogs, OpenDialogStartsInTheGivenFolder) {
    folder.write("a.vlf", "x");
    // The bare name only leads to the full path expected below if the dialog opened in the folder
    // that was passed.
    win32::user::choose_file("a.vlf");

    EXPECT_EQ(taken(loomrun_get_open_fname_with_dir(0, "Forms (*.vlf)\0*.vlf\0", "Open", "vlf", folder.path("").c_str(),
                                                    0x1814)),
              folder.path("a.vlf"));
    // On a path that ends in a separator, parent_path drops just that separator: /tmp/a/ gives
    // /tmp/a.
    const std::string start = std::filesystem::path(folder.path("")).parent_path().string();
    EXPECT_THAT(only_dialog().text, HasSubstr("open-file dialog\nfolder: " + start + "\n"));
}

class FolderBrowser : public ScriptedUser {
protected:
    // Cancel's size and font, and the place the button takes at the left.
    static void look_at_new_folder_button() {
        const HWND browser = GetActiveWindow();
        const HWND button = GetDlgItem(browser, 152);
        // A failed ASSERT leaves only this helper, not the test that queued it.
        ASSERT_NE(button, nullptr);
        char16_t text[32] = {};
        GetClassNameW(button, text, 32);
        EXPECT_EQ(text::utf16_to_utf8(text), "Button");
        GetWindowTextW(button, text, 32);
        EXPECT_EQ(text::utf16_to_utf8(text), "&New Folder");
        const HWND cancel = GetDlgItem(browser, IDCANCEL);
        RECT button_rect{};
        RECT cancel_rect{};
        RECT browser_rect{};
        GetWindowRect(button, &button_rect);
        GetWindowRect(cancel, &cancel_rect);
        GetWindowRect(browser, &browser_rect);
        EXPECT_EQ(button_rect.right - button_rect.left, cancel_rect.right - cancel_rect.left);
        EXPECT_EQ(button_rect.bottom - button_rect.top, cancel_rect.bottom - cancel_rect.top);
        EXPECT_EQ(button_rect.top, cancel_rect.top);
        POINT origin{0, 0};
        ClientToScreen(browser, &origin);
        // Window rectangles are in screen coordinates, so the client origin is subtracted to get
        // the button's left margin. It must equal Cancel's gap to the window's right edge: with
        // that edge at 400 and Cancel ending at 390, the button starts 10 into the client area.
        EXPECT_EQ(button_rect.left - origin.x, browser_rect.right - cancel_rect.right);
        EXPECT_EQ(SendMessageW(button, WM_GETFONT, 0, 0), SendMessageW(cancel, WM_GETFONT, 0, 0));
    }

    // Dialog 120 as it opens: its caption and the proposed name.
    static void look_at_new_folder_dialog() {
        const HWND dialog = GetActiveWindow();
        char16_t text[64] = {};
        GetWindowTextW(dialog, text, 64);
        EXPECT_EQ(text::utf16_to_utf8(text), "Enter new folder name");
        GetDlgItemTextW(dialog, 1000, text, 64);
        EXPECT_EQ(text::utf16_to_utf8(text), "New Folder");
    }

    TempFolder folder;
};

TEST_F(FolderBrowser, NewFolderIsMadeAndChosen) {
    const std::string start = folder.path("");
    // Counts the looks that ran, since the expectations inside a look that never happened could
    // not fail.
    int looks = 0;
    look_while_open([&] {
        look_at_new_folder_button();
        ++looks;
    });
    win32::user::click("New Folder");
    // Queued after the click, so this look meets the naming dialog rather than the browser.
    look_while_open([&] {
        look_at_new_folder_dialog();
        ++looks;
    });
    // Selects the proposed name so that typing replaces it instead of adding to it.
    win32::user::key("Ctrl+A");
    win32::user::type("Reports");
    win32::user::click("OK");
    // The first OK closes the naming dialog, this one the browser.
    win32::user::click("OK");

    const auto chosen = taken(browse_folder_name(0, nullptr, "Pick", start.c_str(), 0));

    EXPECT_TRUE(std::filesystem::is_directory(folder.path("Reports")));
    EXPECT_EQ(chosen, folder.path("Reports")) << "the browser came back with the new folder selected";
    EXPECT_EQ(win32::user::beep_count(), 0);
    EXPECT_EQ(looks, 2);
}

TEST_F(FolderBrowser, ExistingNameBeepsAndKeepsTheDialog) {
    std::filesystem::create_directory(folder.path("Reports"));
    win32::user::reset_beeps();
    win32::user::click("New Folder");
    win32::user::key("Ctrl+A");
    win32::user::type("Reports");
    win32::user::click("OK");
    // The refused name leaves the naming dialog open, so Cancel is meant for it and the empty
    // answer after it for the browser.
    win32::user::click("Cancel");
    win32::user::answer("choose_folder", {});

    EXPECT_EQ(taken(browse_folder_name(0, nullptr, "Pick", folder.path("").c_str(), 0)), std::nullopt);
    EXPECT_EQ(win32::user::beep_count(), 1);
}

TEST_F(FolderBrowser, EmptyInitialFolderAndCancelGiveNull) {
    win32::user::answer("choose_folder", {});
    EXPECT_EQ(taken(browse_folder_name(0, nullptr, "Pick", "", 0)), std::nullopt);
}

TEST_F(FolderBrowser, ChosenFolderComesBackInUtf8) {
    std::filesystem::create_directory(folder.path("Büro"));
    win32::user::choose_folder(folder.path("Büro"));
    EXPECT_EQ(taken(browse_folder_name(0, nullptr, "Pick", nullptr, BIF_RETURNONLYFSDIRS)), folder.path("Büro"));
}

}  // namespace
