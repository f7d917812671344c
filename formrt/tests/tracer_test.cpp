/*
 * Checks the trace window from outside: what appears when lines are traced, and how the commands
 * of its system menu change it. The fixture's tracer starts with tracing on, and the window is
 * made by the first traced line, so each test of a command traces something before it asks for the
 * window. Menu commands are sent as WM_SYSCOMMAND with their numbers: 101 clears, 102 tells about
 * the window, 103 switches always-on-top and 104 chooses the font. Boxes and dialogs are answered
 * by the scripted user.
 */
#include "list_lines.h"
#include "testing/scripted_user.h"

#include "loomrun/CTracer.h"
#include "loomrun/runtime_state.h"
#include "text/utf.h"

#include <commdlg.h>
#include <windows.h>

#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class Tracer : public ScriptedUser {
protected:
    // Tracing is on for every test here; the one that needs it off switches it back itself.
    Tracer() { tracer.SetTracing(true); }

    CTracer tracer{loomrun_module()};
};

TEST_F(Tracer, NothingIsMadeWhileTracingIsOff) {
    tracer.SetTracing(false);
    tracer.Trace("get_field", "CUSTOMER", "name");
    EXPECT_EQ(tracer.window(), nullptr);
}

TEST_F(Tracer, FirstLineMakesTheWindowAtTheFootOfTheScreen) {
    const HWND active = GetActiveWindow();
    tracer.Trace("get_field", "CUSTOMER", "name");

    const HWND window = tracer.window();
    ASSERT_NE(window, nullptr);
    char16_t text[64] = {};
    GetWindowTextW(window, text, 64);
    EXPECT_EQ(text::utf16_to_utf8(text), "Viewloom CECIL Trace");
    GetClassNameW(window, text, 64);
    EXPECT_EQ(text::utf16_to_utf8(text), "VLTracer");
    RECT rect{};
    GetWindowRect(window, &rect);
    // The window ends at 640 + 640 = 1280 and 683 + 341 = 1024, which is the lower right of a 1280
    // by 1024 screen, a third of its height.
    EXPECT_EQ(rect.left, 640);
    EXPECT_EQ(rect.top, 683);
    EXPECT_EQ(rect.right - rect.left, 640);
    EXPECT_EQ(rect.bottom - rect.top, 341);
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_TRUE(GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_EQ(GetActiveWindow(), active) << "shown without taking the activation";

    const HMENU menu = GetSystemMenu(window, FALSE);
    std::vector<UINT> added;
    // The system menu also holds the standard commands, so the loop keeps just the numbers 100 to
    // 104, in menu order. The expected order is by position, not by number: About, 102, comes
    // last.
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        const UINT id = GetMenuItemID(menu, position);
        if (id >= 100 && id <= 104) added.push_back(id);
    }
    EXPECT_THAT(added, ElementsAre(101u, 103u, 104u, 102u));
    // The check mark must agree with the WS_EX_TOPMOST style tested above, because the window
    // starts on top.
    EXPECT_EQ(GetMenuState(menu, 103, MF_BYCOMMAND) & MF_CHECKED, static_cast<UINT>(MF_CHECKED));

    EXPECT_EQ(GetParent(tracer.list()), window);
    EXPECT_THAT(list_lines(tracer.list()), ElementsAre("get_field: CUSTOMER. name"));
}

TEST_F(Tracer, EachFormOfLineIsListed) {
    tracer.Trace("=== Form Update started ===");
    tracer.Trace("eif_routine", "Straße");
    tracer.Trace("count", -12L);
    // Null parts count as empty text but their separators stay: the null name gives nothing before
    // ": ", and the null third part still leaves ". " at the end.
    tracer.Trace(nullptr, "x", nullptr);

    EXPECT_THAT(list_lines(tracer.list()),
                ElementsAre("=== Form Update started ===", "eif_routine: Straße", "count: -12", ": x. "));
}

TEST_F(Tracer, LongLinesAreCutAtAWholeCharacterWithin255Bytes) {
    tracer.Trace(std::string(300, 'x').c_str());
    std::string umlauts;
    // Each "ä" takes two bytes in UTF-8, so 150 of them make 300 bytes. A cut at 255 would split
    // the 128th; the line therefore ends after 127 whole characters, at 254 bytes.
    for (int each = 0; each < 150; ++each) umlauts += "ä";
    tracer.Trace(umlauts.c_str());

    const auto lines = list_lines(tracer.list());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::string(255, 'x'));
    EXPECT_EQ(lines[1], umlauts.substr(0, 254));
}

TEST_F(Tracer, ClearEmptiesTheListWhichStillFillsTheWindow) {
    tracer.Trace("one");
    tracer.Trace("two");

    SendMessageW(tracer.window(), WM_SYSCOMMAND, 101, 0);

    EXPECT_THAT(list_lines(tracer.list()), IsEmpty());
    RECT client{};
    RECT list{};
    GetClientRect(tracer.window(), &client);
    GetWindowRect(tracer.list(), &list);
    // The list's outer size is compared with the window's client size, so a list that shrank or
    // moved its edges while being emptied would show here.
    EXPECT_EQ(list.right - list.left, client.right);
    EXPECT_EQ(list.bottom - list.top, client.bottom);
}

TEST_F(Tracer, AlwaysOnTopIsSwitchedFromTheSystemMenu) {
    tracer.Trace("one");
    const HWND window = tracer.window();

    // The window starts on top, so a single command has to take away both the style and the check
    // mark.
    SendMessageW(window, WM_SYSCOMMAND, 103, 0);

    EXPECT_FALSE(GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_EQ(GetMenuState(GetSystemMenu(window, FALSE), 103, MF_BYCOMMAND) & MF_CHECKED, 0u);
}

TEST_F(Tracer, AboutTellsWhatTheWindowShows) {
    tracer.Trace("one");
    // The answer is set up before the command is sent, because SendMessageW does not return until
    // the modal box has been closed.
    win32::user::answer_box("OK");

    SendMessageW(tracer.window(), WM_SYSCOMMAND, 102, 0);

    ASSERT_EQ(win32::user::boxes().size(), 1u);
    EXPECT_EQ(win32::user::boxes()[0].caption, "About");
    EXPECT_EQ(win32::user::boxes()[0].text, "Viewloom Tracer window\nThis window displays all CECIL calls.");
    EXPECT_EQ(win32::user::boxes()[0].flags, static_cast<unsigned>(MB_ICONINFORMATION));
}

TEST_F(Tracer, ChosenFontGoesToTheList) {
    tracer.Trace("one");
    win32::user::choose_font("DejaVu Sans Mono 12 bold");

    SendMessageW(tracer.window(), WM_SYSCOMMAND, 104, 0);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);

    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HGDIOBJ>(SendMessageW(tracer.list(), WM_GETFONT, 0, 0)), sizeof font, &font);
    EXPECT_EQ(text::utf16_to_utf8(font.lfFaceName), "DejaVu Sans Mono");
    // 700 is the Windows weight for bold, as asked for in the chosen font.
    EXPECT_EQ(font.lfWeight, 700);
    const auto boxes = win32::user::boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].flags, static_cast<unsigned>(CF_EFFECTS | CF_INITTOLOGFONTSTRUCT | CF_SCREENFONTS));
    EXPECT_THAT(boxes[0].text, ::testing::HasSubstr("face: Ms Sans Serif\n")) << "starts from the list's font";
}

TEST_F(Tracer, ClosingTheWindowLeavesTheQueueAloneAndEndsTheListing) {
    tracer.Trace("one");
    const HWND window = tracer.window();

    SendMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);

    EXPECT_FALSE(IsWindow(window));
    MSG message;
    // The filter looks for WM_QUIT alone. A quit message posted by the closing trace window would
    // end the message loop of the form that shares the thread.
    EXPECT_FALSE(PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << "the form's loop goes on";
    tracer.Trace("later");
    EXPECT_EQ(tracer.window(), nullptr) << "not made again";
}

}  // namespace
