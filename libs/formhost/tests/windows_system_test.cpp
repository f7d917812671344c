/*
 * Checks the message boxes, beeps, MDI arrangement and file and folder dialogs of
 * VL_WINDOWS_SYSTEM, mostly through the object from DISPLAYABLE::sys(). Boxes are answered by a
 * scripted button and read back as text, and MDI messages are caught by a replaced window
 * procedure. Dialogs go to loomrun_standin(), which supplies the chosen path and records each call
 * with its filter. That record is shared state, so it is reset for each dialog test and again for
 * each table row that checks a single call.
 */
#include "loomrun_standin.h"

#include <formhost/displayable.h>
#include <formhost/vl_windows_system.h>

#include <commdlg.h>
#include <shlobj.h>

#include "testing/scripted_user.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using WindowsSystemBoxes = ScriptedUser;

// Boxes are recorded as "caption|style|text", with the style in hex. The named kinds share 0x12000
// and differ in the low bits, while the style given to msg_box arrives unchanged: MB_OKCANCEL is
// recorded as 0x1.
TEST_F(WindowsSystemBoxes, EachKindHasItsStyle) {
    VL_WINDOWS_SYSTEM& sys = DISPLAYABLE::sys();
    const struct {
        const char* why;
        // One signature serves all rows, so the bool from message_question is cast to int; its
        // rows therefore expect 1 or 0 and not a button id.
        std::function<int()> show;
        const char* button;
        std::string box;
        int result;
    } cases[] = {
        {"information", [&] { return sys.message_info("Cap", "Info"); }, "OK", "Cap|0x12040|Info", IDOK},
        {"warning", [&] { return sys.message_warning("Cap", "Warn"); }, "OK", "Cap|0x12030|Warn", IDOK},
        {"error", [&] { return sys.message_error("Cap", "Fail"); }, "OK", "Cap|0x12010|Fail", IDOK},
        {"question answered yes", [&] { return static_cast<int>(sys.message_question("Demo", "Proceed?")); }, "YES",
         "Demo|0x12024|Proceed?", 1},
        {"question answered no", [&] { return static_cast<int>(sys.message_question("Demo", "Proceed?")); }, "NO",
         "Demo|0x12024|Proceed?", 0},
        {"a box of any style", [&] { return sys.msg_box(nullptr, "Cap", "Text", MB_OKCANCEL); }, "CANCEL",
         "Cap|0x1|Text", IDCANCEL},
        {"the bare binding takes the text before the caption",
         [&] { return VL_WINDOWS_SYSTEM::internal_msg_box(nullptr, "Text", "Cap", MB_YESNO); }, "NO", "Cap|0x4|Text",
         IDNO},
    };
    // Grows by one box per row, because shown_boxes() keeps the earlier ones. Comparing the whole
    // list shows that each call opened exactly one box.
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The answer has to be set before the box is shown, since show() returns only once the box
        // has been answered.
        win32::user::answer_box(c.button);
        EXPECT_EQ(c.show(), c.result);
        expected.push_back(c.box);
        EXPECT_EQ(shown_boxes(), expected);
    }
    EXPECT_EQ(&DISPLAYABLE::sys(), &sys) << "one object for the whole program";
}

// Answers the boxes as the test says, whatever their buttons.
struct AnsweringSystem : VL_WINDOWS_SYSTEM {
    int answer = 0;
    UINT style = 0;
    // Overriding msg_box catches what message_question asks for, so the test can return button ids
    // that a yes/no box could not give.
    int msg_box(HWND, const std::string&, const std::string&, UINT box_style) override {
        style = box_style;
        return answer;
    }
};

// Covers how a button id becomes a bool, including 0, which MessageBox returns when it fails and
// which must count as no.
TEST(WindowsSystem, QuestionsAreAnsweredByOkRetryAndYes) {
    const struct {
        int answer;
        bool yes;
    } cases[] = {{IDOK, true}, {IDRETRY, true}, {IDYES, true}, {IDNO, false}, {IDCANCEL, false}, {0, false}};
    AnsweringSystem sys;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        sys.answer = c.answer;
        EXPECT_EQ(sys.message_question("Demo", "Proceed?"), c.yes);
        EXPECT_EQ(sys.style, 0x12024u);
    }
}

TEST(WindowsSystem, BeepsOnceEachTime) {
    // The counter may already hold beeps from other tests, so only the difference is checked.
    const int before = win32::user::beep_count();
    DISPLAYABLE::sys().message_beep();
    EXPECT_EQ(win32::user::beep_count(), before + 1);
    VL_WINDOWS_SYSTEM::internal_msg_beep(MB_ICONASTERISK);
    EXPECT_EQ(win32::user::beep_count(), before + 2);
}

// What an MDI client window received of the arrangement messages.
std::vector<UINT> arranged;
// The procedure that recording_client replaced; it must be set before the client window receives
// its next message.
WNDPROC client_procedure = nullptr;

LRESULT CALLBACK recording_client(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    // The three arrangement messages have consecutive numbers, so a range covers them. One sent
    // with a non-zero parameter is not recorded and would show up as missing in the test.
    if (message >= WM_MDITILE && message <= WM_MDIICONARRANGE && wparam == 0 && lparam == 0) {
        arranged.push_back(message);
    }
    // Everything is passed on, recorded or not, so the window keeps working as an MDI client.
    return CallWindowProcW(client_procedure, window, message, wparam, lparam);
}

TEST(WindowsSystem, ArrangesMdiChildren) {
    const HWND frame = CreateWindowExW(0, u"Static", u"frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300,
                                       nullptr, nullptr, nullptr, nullptr);
    // An MDICLIENT window needs this structure as its creation parameter: here no window menu, and
    // child ids that start at 100.
    CLIENTCREATESTRUCT creation{nullptr, 100};
    const HWND client = CreateWindowExW(0, u"MDICLIENT", nullptr, WS_CHILD | WS_VISIBLE, 0, 0, 400, 300, frame,
                                        nullptr, nullptr, &creation);
    ASSERT_NE(client, nullptr);
    client_procedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(client, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(recording_client)));
    // Drops anything recorded earlier, so the list holds just the three calls below, in order.
    arranged.clear();
    VL_WINDOWS_SYSTEM& sys = DISPLAYABLE::sys();
    sys.mdi_tile(client);
    sys.mdi_cascade(client);
    sys.mdi_icon_arrange(client);
    EXPECT_THAT(arranged, ::testing::ElementsAre(WM_MDITILE, WM_MDICASCADE, WM_MDIICONARRANGE));
    // Takes the client window with it, as a child of the frame.
    DestroyWindow(frame);
}

const std::vector<std::string> sql_descriptions = {"SQL Query Files (*.sql)", "All files (*.*)"};
const std::vector<std::string> sql_patterns = {"*.sql", "*.*"};
// The length is given because the text contains NULs and would otherwise end at the first. It
// counts 24 + 6 + 16 + 3 characters for the four parts, the first three with their NUL, plus the
// two closing NULs: 51.
const std::string sql_filter("SQL Query Files (*.sql)\0*.sql\0All files (*.*)\0*.*\0\0", 51);

class FileDialogs : public ::testing::Test {
protected:
    // Runs before each test, as GoogleTest builds a new fixture object for every one.
    FileDialogs() { reset_loomrun_standin(); }
    VL_WINDOWS_SYSTEM& sys = DISPLAYABLE::sys();
};

// The filter index counts from 1: with the two SQL patterns, 1 puts "*.sql" into the recorded call
// and 2 puts "*.*". The filter text joins each description with its pattern, so {"d"} and {"p"}
// become d, NUL, p, NUL, NUL.
TEST_F(FileDialogs, BuildTheFilterAndTakeThePattern) {
    const struct {
        const char* why;
        std::function<std::optional<std::string>()> ask;
        std::string call;
        std::string filter;
    } cases[] = {
        {"open, first filter", [&] { return sys.open_select_file("Open SQL script", 1, sql_descriptions, sql_patterns); },
         "get_open_fname 0 Open SQL script *.sql 6164", sql_filter},
        {"open, second filter", [&] { return sys.open_select_file("Open", 2, sql_descriptions, sql_patterns); },
         "get_open_fname 0 Open *.* 6164", sql_filter},
        {"save", [&] { return sys.save_select_file("Save as", "out", 1, sql_descriptions, sql_patterns); },
         "get_save_fname 0 Save as out *.sql 22", sql_filter},
        {"one pair", [&] { return sys.open_select_file("Pick", 1, {"d"}, {"p"}); }, "get_open_fname 0 Pick p 6164",
         std::string("d\0p\0\0", 5)},
        {"a filter as given", [&] { return sys.get_open_file_name(std::string("a\0b\0\0", 5), "T", "txt"); },
         "get_open_fname 0 T txt 6164", std::string("a\0b\0\0", 5)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Without a reset per row, the calls of earlier rows would still be in the list, which
        // must hold exactly one.
        reset_loomrun_standin();
        loomrun_standin().chosen = "/data/report.sql";
        EXPECT_EQ(c.ask(), std::optional<std::string>("/data/report.sql"));
        EXPECT_EQ(loomrun_standin().calls, std::vector<std::string>{c.call});
        EXPECT_EQ(loomrun_standin().filter, c.filter);
    }
}

TEST_F(FileDialogs, CancelledDialogsGiveNothing) {
    EXPECT_EQ(sys.open_select_file("Open", 1, sql_descriptions, sql_patterns), std::nullopt);
    EXPECT_EQ(sys.save_select_file("Save", "out", 1, sql_descriptions, sql_patterns), std::nullopt);
    EXPECT_EQ(sys.get_browse_folder_name(nullptr, "Select Directory", "/tmp", 1), std::nullopt);
    // Shows that all three dialogs were really asked, so the empty results come from the missing
    // choice and not from an early return.
    EXPECT_EQ(loomrun_standin().calls.size(), 3u);
}

TEST_F(FileDialogs, IndexOutsideThePatternsIsRefused) {
    // Two patterns allow 1 and 2, so these are the nearest values outside on either side.
    for (const int index : {0, 3}) {
        SCOPED_TRACE(index);
        EXPECT_THROW(sys.open_select_file("Open", index, sql_descriptions, sql_patterns), std::out_of_range);
    }
    EXPECT_THROW(sys.open_select_file("Open", 1, sql_descriptions, {"*.sql"}), std::out_of_range)
        << "a description without its pattern";
    // The refusal has to come before any dialog is opened.
    EXPECT_THAT(loomrun_standin().calls, ::testing::IsEmpty());
}

TEST_F(FileDialogs, BareBindingsPassEveryArgumentAndHandOverTheRuntimesBlock) {
    // Recorded calls print the handle in decimal: 0x10005 is 65536 + 5 = 65541.
    const HWND owner = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(0x10005));
    const struct {
        const char* why;
        std::function<RuntimeText()> ask;
        std::string call;
    } cases[] = {
        {"internal_getopenfilename",
         [] { return VL_WINDOWS_SYSTEM::internal_getopenfilename(4, "a\0b\0", "T", "b", OFN_FILEMUSTEXIST); },
         "get_open_fname 4 T b 4096"},
        {"internal_getsavefilename",
         [] { return VL_WINDOWS_SYSTEM::internal_getsavefilename(5, "a\0b\0", "T", "n", "b", OFN_OVERWRITEPROMPT); },
         "get_save_fname 5 T n b 2"},
        {"browse_folder_name",
         [&] { return VL_WINDOWS_SYSTEM::browse_folder_name(6, owner, "T", "/i", BIF_DONTGOBELOWDOMAIN); },
         "browse_folder_name 6 65541 T /i 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Each binding is tried with a chosen path and with none, since no choice must come back
        // as an empty RuntimeText.
        for (const std::optional<std::string>& chosen : std::vector<std::optional<std::string>>{"/x", std::nullopt}) {
            reset_loomrun_standin();
            loomrun_standin().chosen = chosen;
            const RuntimeText answer = c.ask();
            // The answer is tested first because a std::string cannot be built from a null
            // pointer.
            EXPECT_EQ(answer ? std::optional<std::string>(answer.get()) : std::nullopt, chosen);
            EXPECT_EQ(loomrun_standin().calls, std::vector<std::string>{c.call});
        }
    }
}

TEST_F(FileDialogs, BrowsesForAFolder) {
    loomrun_standin().chosen = "/data/sub";
    const HWND owner = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(0x10005));
    EXPECT_EQ(sys.get_browse_folder_name(owner, "Select Directory", "/data", VL_WINDOWS_SYSTEM::bif_const().bif_returnonlyfsdirs),
              std::optional<std::string>("/data/sub"));
    // The folder flag appears as the final 1 and the owner as 65541, so both reach the call
    // unchanged.
    EXPECT_EQ(loomrun_standin().calls,
              std::vector<std::string>{"browse_folder_name 0 65541 Select Directory /data 1"});
}

}  // namespace
