/*
 * Drives GetOpenFileNameW and GetSaveFileNameW with scripted user answers and checks the chosen
 * path, the error, the recorded boxes and the hook notices. A test fills an OPENFILENAMEW through
 * the fixture, queues its answers, and only then calls the dialog, which takes them while it runs.
 * The result comes back in the fixture's buffer, which also carries the start name in. The hooks
 * are plain functions, so they share state with their tests through globals that each test sets
 * before its call.
 */
#include <windows.h>

#include <commdlg.h>
#include <gtest/gtest.h>
#include <text/utf.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "message_log.h"
#include "testing/temp_folder.h"

namespace {

using win32_test::MessageLog;
using Entries = std::vector<std::string>;
using Steps = std::vector<std::pair<std::string, std::vector<std::string>>>;

// Opening demands that file and folder exist, while saving asks before it replaces a file; the
// table below swaps or drops these flags to show which one causes which refusal.
constexpr DWORD open_flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_SHOWHELP | OFN_HIDEREADONLY;
constexpr DWORD save_flags = OFN_OVERWRITEPROMPT | OFN_SHOWHELP | OFN_HIDEREADONLY;

// Queues the whole script before the dialog opens, since the dialog call returns only once the
// dialog has ended.
void queue(const Steps& steps) {
    for (const auto& [step, arguments] : steps) win32::user::answer(step, arguments);
}

class FileDialog : public testing::Test {
protected:
    void SetUp() override {
        log.reset();
        folder.write("a.sql", "select 1;\n");
        folder.write("b.txt", "b\n");
        std::filesystem::create_directory(folder.path("sub"));
        owner = log.create(u"owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
        log.clear();
    }
    void TearDown() override { log.destroy_all(); }

    // A description as the programs fill it: a two-pattern filter, a buffer of 260 characters.
    OPENFILENAMEW description(DWORD flags, const char16_t* extension) {
        // The structure points into the fixture, at buffer and start, so it is usable only while
        // the fixture lives, and two descriptions share one buffer.
        OPENFILENAMEW file{};
        file.lStructSize = sizeof file;
        file.hwndOwner = owner;
        // The list ends at an empty string: the last written \0 closes "*.*" and the literal's own
        // terminator supplies the second NUL.
        file.lpstrFilter = u"SQL files (*.sql)\0*.sql\0All files (*.*)\0*.*\0";
        file.nFilterIndex = 1;
        file.lpstrFile = buffer;
        file.nMaxFile = 260;
        file.lpstrInitialDir = start.c_str();
        file.lpstrTitle = u"Pick";
        file.Flags = flags;
        file.lpstrDefExt = extension;
        return file;
    }

    std::string in_folder(const std::string& name) const { return root + "/" + name; }

    MessageLog& log = MessageLog::instance();
    TempFolder folder;
    // Members are initialised in the order they are declared: root needs folder, and start needs
    // root. Taking the parent path works on the text alone, so a.sql need not exist yet.
    std::string root = std::filesystem::path(folder.path("a.sql")).parent_path().string();
    std::u16string start = text::utf8_to_utf16(root);
    HWND owner = nullptr;
    WCHAR buffer[260] = {};
};

// One run of a dialog: what goes in, the scripted steps, and what must come out. The failures are
// the messages expected in the log when the script does not fit the dialog.
struct FileCase {
    const char* name;
    bool saving;
    DWORD flags;
    const char16_t* extension;
    Steps steps;
    BOOL result;
    DWORD error;
    std::string chosen;  // in the temporary folder; empty when nothing is chosen
    Entries boxes;       // the texts of the boxes after the dialog's own record, with "<dir>" for the folder
    Entries failures;
};

// Puts the temporary folder into an expected text. Each search starts again at the front, so root
// itself must not contain "<dir>", or the loop would not end.
std::string with_folder(std::string text, const std::string& root) {
    for (std::size_t at; (at = text.find("<dir>")) != std::string::npos;) text.replace(at, 5, root);
    return text;
}

// Runs the table through one fixture. In the save case with "No", the answer "b" and the extension
// "*.txt" make b.txt, which exists, so a question comes up; NO keeps the dialog waiting, and "c"
// then gives c.txt, which is free.
TEST_F(FileDialog, AnswersChooseRefuseConfirmOrCancel) {
    const FileCase cases[] = {
        {"a relative name counts from the start folder",
         false,
         open_flags,
         nullptr,
         {{"choose_file", {"a.sql"}}},
         TRUE,
         0,
         "a.sql",
         {},
         {}},
        {"a pattern as default extension adds its extension",
         false,
         open_flags,
         u"*.sql",
         {{"choose_file", {"a"}}},
         TRUE,
         0,
         "a.sql",
         {},
         {}},
        {"a plain default extension is added too",
         false,
         0,
         u"xcp",
         {{"choose_file", {"log"}}},
         TRUE,
         0,
         "log.xcp",
         {},
         {}},
        {"*.* adds nothing", false, 0, u"*.*", {{"choose_file", {"new"}}}, TRUE, 0, "new", {}, {}},
        {"a name with an extension keeps it",
         false,
         0,
         u"*.sql",
         {{"choose_file", {"b.txt"}}},
         TRUE,
         0,
         "b.txt",
         {},
         {}},
        {"a missing file is refused with a box, then the next answer counts",
         false,
         open_flags,
         u"*.sql",
         {{"choose_file", {"missing"}}, {"answer_box", {"OK"}}, {"choose_file", {"sub/../a.sql"}}},
         TRUE,
         0,
         "a.sql",
         {"<dir>/missing.sql\nFile not found.\nCheck the file name and try again."},
         {}},
        {"a missing folder is refused where the path must exist",
         false,
         OFN_PATHMUSTEXIST | OFN_HIDEREADONLY,
         u"xcp",
         {{"choose_file", {"nowhere/x"}}, {"answer_box", {"OK"}}, {"choose_file", {}}},
         FALSE,
         0,
         "",
         {"<dir>/nowhere/x.xcp\nPath does not exist.\nCheck the path and try again."},
         {}},
        {"a missing file passes where only the path must exist",
         false,
         OFN_PATHMUSTEXIST,
         u"xcp",
         {{"choose_file", {"sub/x"}}},
         TRUE,
         0,
         "sub/x.xcp",
         {},
         {}},
        {"an answer without name cancels", false, open_flags, nullptr, {{"choose_file", {}}}, FALSE, 0, "", {}, {}},
        {"a typed name and Enter choose like an answer",
         false,
         open_flags,
         nullptr,
         {{"type", {"b.txt"}}, {"key", {"Enter"}}},
         TRUE,
         0,
         "b.txt",
         {},
         {}},
        {"saving over a file asks first; No waits for another name",
         true,
         save_flags,
         u"*.txt",
         {{"choose_file", {"b"}}, {"answer_box", {"NO"}}, {"choose_file", {"c"}}},
         TRUE,
         0,
         "c.txt",
         {"<dir>/b.txt already exists.\nDo you want to replace it?"},
         {}},
        {"saving over a file answered Yes takes it",
         true,
         save_flags,
         nullptr,
         {{"choose_file", {"b.txt"}}, {"answer_box", {"YES"}}},
         TRUE,
         0,
         "b.txt",
         {"<dir>/b.txt already exists.\nDo you want to replace it?"},
         {}},
        {"an open dialog asks nothing about existing files",
         false,
         save_flags,
         nullptr,
         {{"choose_file", {"b.txt"}}},
         TRUE,
         0,
         "b.txt",
         {},
         {}},
        {"the script ends while the dialog waits",
         false,
         open_flags,
         nullptr,
         {},
         FALSE,
         0,
         "",
         {},
         {"win32: nothing scripted: open-file dialog \"Pick\" waits for the user"}},
        {"an answer of another kind is a script error",
         true,
         save_flags,
         nullptr,
         {{"choose_font", {}}},
         FALSE,
         0,
         "",
         {},
         {"win32: step choose_font: save-file dialog \"Pick\" waits for the user, not for choose_font"}},
        {"several names where one may be chosen are a script error",
         false,
         0,
         nullptr,
         {{"choose_file", {"a.sql", "b.txt"}}},
         FALSE,
         0,
         "",
         {},
         {"win32: open-file dialog \"Pick\" takes one name, not 2"}},
    };
    for (const FileCase& file_case : cases) {
        // The rows share one fixture, so each starts with a reset log and a new owner window.
        log.reset();
        owner = log.create(u"owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
        // A path left by the previous row would count as the start name, and would also break the
        // check that a row without a choice leaves the buffer empty.
        std::fill(std::begin(buffer), std::end(buffer), u'\0');
        OPENFILENAMEW file = description(file_case.flags, file_case.extension);
        queue(file_case.steps);
        const BOOL result = file_case.saving ? GetSaveFileNameW(&file) : GetOpenFileNameW(&file);
        EXPECT_EQ(result, file_case.result) << file_case.name;
        EXPECT_EQ(CommDlgExtendedError(), file_case.error) << file_case.name;
        EXPECT_EQ(text::utf16_to_utf8(buffer), file_case.chosen.empty() ? "" : in_folder(file_case.chosen))
            << file_case.name;
        EXPECT_EQ(log.failures, file_case.failures) << file_case.name;
        const auto boxes = win32::user::boxes();
        // Stops the test here, because the next lines read boxes[0].
        ASSERT_FALSE(boxes.empty()) << file_case.name;
        EXPECT_EQ(boxes[0].caption, "Pick") << file_case.name;
        // Three outcomes: IDOK for a chosen name, IDCANCEL for a cancel, and 0 when the script
        // failed and nobody answered the dialog.
        EXPECT_EQ(boxes[0].answer, result ? IDOK : log.failures.empty() ? IDCANCEL : 0) << file_case.name;
        Entries questions;
        // Index 0 is the record of the dialog itself; the message boxes it raised follow from 1.
        for (std::size_t index = 1; index < boxes.size(); ++index) questions.push_back(boxes[index].text);
        Entries expected;
        for (const std::string& text : file_case.boxes) expected.push_back(with_folder(text, root));
        EXPECT_EQ(questions, expected) << file_case.name;
        // The dialog disables its owner while it is open, so this shows that it was enabled again
        // on every way out, failures included.
        EXPECT_TRUE(IsWindowEnabled(owner)) << file_case.name;
        // A script that fails may leave steps untaken, so the count is checked only for rows that
        // expect no failure.
        if (file_case.failures.empty()) {
            EXPECT_EQ(win32::user::steps_left(), 0u) << file_case.name << ": every answer is taken";
        }
    }
}

// The start name "*.mtf" and the default extension "*.mtf" are recorded as given, while the answer
// "new" comes back as new.mtf.
TEST_F(FileDialog, RecordsItsFieldsLikeABox) {
    OPENFILENAMEW file = description(save_flags, u"*.mtf");
    std::u16string initial = u"*.mtf";
    // No NUL is copied; the buffer is zero from its initialiser, so the name is terminated
    // already.
    std::copy(initial.begin(), initial.end(), buffer);
    win32::user::choose_file("new");
    ASSERT_TRUE(GetSaveFileNameW(&file));
    EXPECT_EQ(text::utf16_to_utf8(buffer), in_folder("new.mtf"));
    // The name begins after the folder and one slash. Its extension begins four characters later,
    // after "new.", which makes root.size() + 5.
    EXPECT_EQ(file.nFileOffset, root.size() + 1);
    EXPECT_EQ(file.nFileExtension, root.size() + 5);
    const auto boxes = win32::user::boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text,
              "save-file dialog\nfolder: " + root +
                  "\nname: *.mtf\nfilter: SQL files (*.sql)|*.sql|All files (*.*)|*.*\nextension: *.mtf");
    EXPECT_EQ(boxes[0].flags, save_flags);
}

// Eight characters cannot hold the full path, so the call fails although a valid file was chosen.
// The second call has room but is cancelled, which tells a plain cancel, error 0, from a failure.
TEST_F(FileDialog, ATooSmallBufferGetsTheSizeItNeeds) {
    OPENFILENAMEW file = description(open_flags, nullptr);
    file.nMaxFile = 8;
    win32::user::choose_file("a.sql");
    EXPECT_FALSE(GetOpenFileNameW(&file));
    EXPECT_EQ(CommDlgExtendedError(), static_cast<DWORD>(FNERR_BUFFERTOOSMALL));
    EXPECT_EQ(buffer[0], in_folder("a.sql").size() + 1) << "the first two bytes hold the characters needed with NUL";
    win32::user::answer("choose_file", {});
    file.nMaxFile = 260;
    EXPECT_FALSE(GetOpenFileNameW(&file));
    EXPECT_EQ(CommDlgExtendedError(), 0u) << "a cancel clears the error";
}

// Typing must replace "start.sql" as a whole; if the start name were not selected, the typed text
// would be mixed with it.
TEST_F(FileDialog, TypingReplacesTheStartNameWhichTheFocusSelects) {
    OPENFILENAMEW file = description(save_flags, nullptr);
    const std::u16string initial = u"start.sql";
    std::copy(initial.begin(), initial.end(), buffer);
    win32::user::type("c.txt");
    win32::user::key("Enter");
    ASSERT_TRUE(GetSaveFileNameW(&file));
    EXPECT_EQ(text::utf16_to_utf8(buffer), in_folder("c.txt"));
}

// What the hook of a multi-select dialog sees, as "<notice> spec=<spec> folder=<folder>".
Entries hook_trace;
// Set by the test before the call, so that the hook can look at the owner while the dialog is
// open.
HWND hook_owner = nullptr;

// Asks the dialog for a text in two steps: a call without room gives the length including NUL, and
// a second one fills a string of that size. A mismatch comes back as text such as "length 0?", so
// it shows up in the trace comparison.
std::string ask(HWND hook, UINT message) {
    // An Explorer-style hook receives a child window; the CDM_ messages go to its parent, the
    // dialog itself.
    const HWND dialog = GetParent(hook);
    const auto needed = static_cast<int>(SendMessageW(dialog, message, 0, 0));
    std::u16string text(static_cast<std::size_t>(needed), u'\0');
    const auto copied =
        static_cast<int>(SendMessageW(dialog, message, text.size(), reinterpret_cast<LPARAM>(text.data())));
    // The test for needed < 1 stands before text.back(), which must not be called on an empty
    // string.
    if (copied != needed || needed < 1 || text.back() != u'\0') return "length " + std::to_string(needed) + "?";
    text.pop_back();
    return text::utf16_to_utf8(text);
}

// Only watches: it adds a line to hook_trace for each notice of interest and returns 0, so
// CDN_FILEOK lets the name through.
UINT_PTR CALLBACK selection_hook(HWND hook, UINT message, WPARAM, LPARAM lparam) {
    if (message == WM_INITDIALOG) {
        // With WM_INITDIALOG, lparam is the caller's OPENFILENAMEW, which is how lCustData reaches
        // the hook.
        const auto* file = reinterpret_cast<const OPENFILENAMEW*>(lparam);
        hook_trace.push_back("init " + std::to_string(file->lCustData));
    } else if (message == WM_NOTIFY) {
        const auto* notice = reinterpret_cast<const OFNOTIFYW*>(lparam);
        switch (notice->hdr.code) {
            case CDN_INITDONE:
                hook_trace.push_back(std::string("initdone owner ") +
                                     (IsWindowEnabled(hook_owner) ? "enabled" : "disabled"));
                break;
            case CDN_SELCHANGE:
                hook_trace.push_back("selchange spec=" + ask(hook, CDM_GETSPEC) +
                                     " folder=" + ask(hook, CDM_GETFOLDERPATH));
                break;
            case CDN_FILEOK: hook_trace.push_back("fileok"); break;
            default: break;
        }
    }
    return 0;
}

// The first answer names a missing file, so it brings a selection notice and a box but no
// "fileok". The second answer is valid and gives another selection notice, then the only "fileok".
TEST_F(FileDialog, MultiSelectGivesTheFolderAndTheNamesAndTellsTheHook) {
    hook_trace.clear();
    hook_owner = owner;
    OPENFILENAMEW file = description(open_flags | OFN_ALLOWMULTISELECT | OFN_EXPLORER | OFN_ENABLEHOOK, nullptr);
    file.lpfnHook = selection_hook;
    file.lCustData = 42;
    win32::user::answer("choose_file", {"a.sql", "missing"});
    win32::user::answer_box("OK");
    win32::user::answer("choose_file", {"a.sql", "b.txt"});
    ASSERT_TRUE(GetOpenFileNameW(&file));
    // The layout for several names: the folder, then each bare name, each closed by NUL, and one
    // more NUL to end the list.
    const std::u16string expected = start + u'\0' + u"a.sql" + u'\0' + u"b.txt" + u'\0' + u'\0';
    // The length is passed because the text holds NULs; built from the pointer alone, the string
    // would stop after the folder.
    EXPECT_EQ(std::u16string(buffer, expected.size()), expected);
    // Points at the first name, just past the NUL that closes the folder.
    EXPECT_EQ(file.nFileOffset, root.size() + 1);
    EXPECT_EQ(hook_trace,
              (Entries{"init 42", "initdone owner disabled", "selchange spec=\"a.sql\" \"missing\" folder=" + root,
                       "selchange spec=\"a.sql\" \"b.txt\" folder=" + root, "fileok"}));
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(log.failures, Entries{});
}

// Refuses the first name offered, as a hook that checks names does.
int refusals_left = 0;

// Ignores everything but CDN_FILEOK, and refuses that as long as refusals_left is above zero.
UINT_PTR CALLBACK refusing_hook(HWND hook, UINT message, WPARAM, LPARAM lparam) {
    if (message != WM_NOTIFY || reinterpret_cast<const OFNOTIFYW*>(lparam)->hdr.code != CDN_FILEOK) return 0;
    // The old value is compared, then lowered: with 1 the first name is refused and 0 remains, and
    // the second name finds 0 and passes.
    if (refusals_left-- <= 0) return 0;
    // A dialog procedure hands back a notification's result through DWLP_MSGRESULT; returning
    // nonzero tells the dialog to use it.
    SetWindowLongPtrW(hook, DWLP_MSGRESULT, 1);
    return 1;
}

TEST_F(FileDialog, AHookRefusingANameKeepsTheDialogOpen) {
    // A global keeps its value between tests, so the count is set right before use.
    refusals_left = 1;
    OPENFILENAMEW file = description(open_flags | OFN_EXPLORER | OFN_ENABLEHOOK, nullptr);
    file.lpfnHook = refusing_hook;
    win32::user::choose_file("a.sql");
    win32::user::choose_file("b.txt");
    ASSERT_TRUE(GetOpenFileNameW(&file));
    EXPECT_EQ(text::utf16_to_utf8(buffer), in_folder("b.txt"));
}

// With a single choice the folder is not split off, even though several names were allowed. The
// answer here is already a full path and is taken as it is.
TEST_F(FileDialog, OneNameOfAMultiSelectComesBackAsItsPath) {
    OPENFILENAMEW file = description(open_flags | OFN_ALLOWMULTISELECT | OFN_EXPLORER, nullptr);
    win32::user::choose_file(in_folder("b.txt"));
    ASSERT_TRUE(GetOpenFileNameW(&file));
    EXPECT_EQ(text::utf16_to_utf8(buffer), in_folder("b.txt"));
    // The path's own NUL is at size(), and the one after it ends the list, so a caller walking the
    // names stops there.
    EXPECT_EQ(buffer[in_folder("b.txt").size() + 1], u'\0');
}

}  // namespace
