// The wrappers against the real runtime, with forms of an embedded form base (forms/).
#include "binding_answers.h"
#include "gallery_widget.h"
#include "test_hosts.h"

#include <formhost/displayable.h>
#include <formhost/vl_windows_system.h>

#include "testing/png_image.h"
#include "testing/scripted_user.h"
#include "testing/temp_folder.h"

#include <corerun/corerun.hpp>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

// Filled by the page's routines while a form runs and compared after display returns. It is
// global, so the fixture empties it before each test.
std::vector<std::string> trace;
// The test sets this path before it shows the form, because snap_gallery reads it from inside the
// form's loop.
std::string gallery_snapshot;

HWND window_of(std::int32_t handle) { return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(handle)); }

// Asks the window system instead of the page, so the answer does not depend on what the page
// believes about its form. A handle of 0 counts as gone.
std::string open_or_gone(std::int32_t window) { return IsWindow(window_of(window)) ? "open" : "gone"; }

// A wizard page: next closes it and opens its successor's form 2 from the same callback. Its
// form 4 shows the canvas, a host-drawn widget.
struct FLOW_PAGE : DISPLAYABLE {
    // Form 3 and form 5 are valid only while this is true; the tests set it to let an accept
    // through or to have it refused.
    bool ready = false;
    FLOW_PAGE* successor = nullptr;
    std::int32_t predecessor_window = 0;
    TEST_WIDGET canvas;
    GALLERY gallery;

    // Closes this page's form, then runs the successor's form from within the same call. activate
    // returns only when that form has closed, so the last trace line comes after whatever the
    // successor's routines recorded. Without a successor the routine is a plain accept.
    void next() {
        trace.push_back("next");
        accept();
        if (successor == nullptr) return;
        // Has to be set before activate, since the successor's done reads it while activate is
        // still running.
        successor->predecessor_window = sys_id;
        successor->activate(2);
        trace.push_back("next: the successor's form closed");
    }
    void done() {
        trace.push_back("done: the first window is " + open_or_gone(predecessor_window));
        accept();
    }
    // Records the state in the middle of a run, which the test could not see after display has
    // returned.
    void check() {
        trace.push_back("check: the form is " + open_or_gone(sys_id) + ", accepted " +
                        (data_was_accepted ? "true" : "false"));
    }
    // The runtime's services through their bare bindings, while this page's form 5 is on screen.
    void bindings() {
        JNIEnv* const table = jni_handle();
        const jobject self = current();
        // Writes each numeric answer as its name, a blank and the number, such as "update 1",
        // which is the form the test compares.
        const auto line = [](const std::string& what, long long answer) {
            trace.push_back(what + " " + std::to_string(answer));
        };
        line("update", internal_update(table, self, true));
        // The same validate call is made with ready off and then on, so the differing answers, 0
        // and 1, can only come from the form's condition. ready stays true afterwards, which the
        // later close with acceptance relies on.
        ready = false;
        line("validate not ready", internal_validate(table, self, true, true));
        ready = true;
        line("validate ready", internal_validate(table, self, true, true));
        line("icon", internal_set_icon(GetModuleHandleW(nullptr), 101));
        line("peek", internal_peek_messages());
        line("box", VL_WINDOWS_SYSTEM::internal_msg_box(window_of(sys_id), "Shown", "Bare", MB_OKCANCEL));
        // The filter is a list of null-separated pairs, description then pattern. The null that
        // ends the literal follows the written one and so closes the list with the double null the
        // dialog expects.
        const RuntimeText file = VL_WINDOWS_SYSTEM::internal_getopenfilename(0, "All\0*.*\0", "Pick", "*.*", 0x1814);
        trace.push_back(std::string("file ") + (file ? file.get() : "void"));
        const RuntimeText saved =
            VL_WINDOWS_SYSTEM::internal_getsavefilename(0, "All\0*.*\0", "Keep", "b.sql", "*.*", 0x16);
        trace.push_back(std::string("saved ") + (saved ? saved.get() : "void"));
        const RuntimeText folder =
            VL_WINDOWS_SYSTEM::browse_folder_name(0, window_of(sys_id), "Select Directory", "/", 1);
        trace.push_back(std::string("folder ") + (folder ? folder.get() : "void"));
        // Only the difference is recorded, so beeps counted earlier in the process do not matter.
        const int beeps = win32::user::beep_count();
        VL_WINDOWS_SYSTEM::internal_msg_beep(MB_ICONASTERISK);
        line("beeps", win32::user::beep_count() - beeps);
        const jobject next = corerun::handle_of(*successor);
        // A form shown beside this one answers its accept flag; closing finds it by its object.
        line("independed", internal_independed_display_form(table, next, "FLOW_PAGE", 2) & 0xFF);
        // Closes the form opened just above, passing false for acceptance, so the successor ends
        // up not accepted while this page's own form stays open for the next menu pick.
        line("close the successor's", internal_close_form(table, next, false));
    }
    // Adds to the trace only on failure; a test that expects an empty trace thereby checks that
    // the snapshot was written.
    void snap_gallery() {
        if (!win32::user::snapshot(window_of(gallery.hwnd), gallery_snapshot)) trace.push_back("no snapshot");
    }
    void try_dialogs() {
        for (const std::string& line : dialog_answers(window_of(sys_id))) trace.push_back(line);
    }
    void ask_windows() {
        for (const std::string& line : window_answers(window_of(sys_id), window_of(gallery.hwnd))) trace.push_back(line);
    }
    // The form base goes and comes back while this page's form 5 is on screen; another base
    // opens between.
    void reload_base() {
        // The order matters: the page's own base is away while DEMO is added and is brought back
        // before DEMO goes, so there is a moment with another base open alone and one with both.
        internal_remove_resource_file(jni_handle(), "VLF1");
        internal_add_resource_file(jni_handle(), "DEMO");
        internal_add_resource_file(jni_handle(), "VLF1");
        internal_remove_resource_file(jni_handle(), "DEMO");
    }
    void close_bare() { internal_close_form(jni_handle(), current(), true); }
    // Compares the number of recorded hooks before and after repaint. A higher count means that
    // the paint hook ran inside the call and not later from the message loop.
    void repaint_canvas() {
        const bool on_the_form = GetParent(window_of(canvas.hwnd)) == window_of(sys_id);
        const std::size_t hooks_before = canvas.hooks.size();
        canvas.repaint();
        trace.push_back(std::string("repaint: the canvas window is ") + (on_the_form ? "on the form" : "elsewhere") +
                        (canvas.hooks.size() > hooks_before ? ", painted at once" : ", not painted"));
    }
};

void register_flow_page() {
    // The static initializer makes the definitions happen once per process, though every test's
    // fixture calls this function.
    static const bool registered = [] {
        register_test_hosts();
        corerun::define<GALLERY, VL_O_WIDGET>("GALLERY");
        corerun::define<FLOW_PAGE, DISPLAYABLE>("FLOW_PAGE")
            .attribute("ready", &FLOW_PAGE::ready)
            .attribute("canvas", &FLOW_PAGE::canvas)
            .attribute("gallery", &FLOW_PAGE::gallery)
            .routine("next", &FLOW_PAGE::next)
            .routine("done", &FLOW_PAGE::done)
            .routine("check", &FLOW_PAGE::check)
            .routine("repaint_canvas", &FLOW_PAGE::repaint_canvas)
            .routine("bindings", &FLOW_PAGE::bindings)
            .routine("close_bare", &FLOW_PAGE::close_bare)
            .routine("reload_base", &FLOW_PAGE::reload_base)
            .routine("snap_gallery", &FLOW_PAGE::snap_gallery)
            .routine("try_dialogs", &FLOW_PAGE::try_dialogs)
            .routine("ask_windows", &FLOW_PAGE::ask_windows);
        return true;
    }();
    (void)registered;
}

// Gives each test two fresh pages and an empty trace. Only first adds the form base, yet the tests
// also open forms of second, which makes no such call itself.
class FormsOfAPage : public ScriptedUser {
protected:
    FormsOfAPage() {
        register_flow_page();
        trace.clear();
        first.add_resource_file("VLF1");
    }

    FLOW_PAGE first;
    FLOW_PAGE second;
};

TEST_F(FormsOfAPage, AcceptThenActivateRunsTheNextLoopAfterTheFirstWindowIsGone) {
    first.successor = &second;
    // User actions are queued before display, because display does not return until the form has
    // closed. The first pick is used up by first's form and the second by the form of second that
    // next opens.
    win32::user::pick_menu("Page/Next");
    win32::user::pick_menu("Page/Done");
    first.display(1);
    // The done line stands between the two lines of next, which shows that the second form's loop
    // ran inside the first one's callback.
    EXPECT_THAT(trace, ::testing::ElementsAre("next", "done: the first window is gone",
                                              "next: the successor's form closed"));
    EXPECT_TRUE(first.data_was_accepted);
    EXPECT_TRUE(second.data_was_accepted);
    EXPECT_EQ(first.sys_id, 0) << "no form of it is active";
}

TEST_F(FormsOfAPage, CancelLeavesDataNotAccepted) {
    // Set to true beforehand so that the false expected below must come from the run and cannot be
    // a leftover initial value.
    first.data_was_accepted = true;
    win32::user::pick_menu("Page/Cancel");
    first.display(1);
    EXPECT_FALSE(first.data_was_accepted);
}

TEST_F(FormsOfAPage, AcceptOnAnInvalidFormKeepsItOpen) {
    // The accept is refused with the "Not ready" box, which the queued OK dismisses. Check then
    // finds the form still open with the accepted flag already true, and the cancel sets the flag
    // back to false.
    win32::user::pick_menu("Page/Accept");
    win32::user::answer_box("OK");
    win32::user::pick_menu("Page/Check");
    win32::user::pick_menu("Page/Cancel");
    first.display(3);
    EXPECT_THAT(trace, ::testing::ElementsAre("check: the form is open, accepted true"));
    EXPECT_THAT(shown_boxes(), ::testing::ElementsAre(::testing::EndsWith("|Not ready")));
    EXPECT_FALSE(first.data_was_accepted) << "cancelled at last";

    // With the condition met the same pick closes the form, so no box answer is queued this time.
    first.ready = true;
    trace.clear();
    win32::user::pick_menu("Page/Accept");
    first.display(3);
    EXPECT_TRUE(first.data_was_accepted);
}

TEST_F(FormsOfAPage, WithoutAFormTheRuntimeShowsItsBoxes) {
    // One answer for each of the five calls below, as every one of them shows a box when the page
    // has no form.
    for (int box = 0; box < 5; ++box) win32::user::answer_box("NO");
    first.accept();
    first.cancel();
    first.update(&first, true);
    first.reattach(&first);
    EXPECT_FALSE(first.validate(&first, true, true));
    const std::vector<std::string> boxes = shown_boxes();
    ASSERT_EQ(boxes.size(), 5u);
    EXPECT_THAT(boxes[0], ::testing::HasSubstr("|Nothing to close."));
    EXPECT_THAT(boxes[1], ::testing::HasSubstr("|Nothing to close."));
    // Boxes 2 to 4 belong to update, reattach and validate, in the order of the calls; the first
    // two came from accept and cancel.
    for (std::size_t each = 2; each < boxes.size(); ++each) EXPECT_THAT(boxes[each], ::testing::HasSubstr("|No form active"));
}

TEST_F(FormsOfAPage, HostDrawnWidgetLearnsItsWindowAndPlaceAndGetsItsClicksAndPaints) {
    // The click is given in form coordinates. The canvas starts at (10,10), so (15,12) reaches its
    // hooks as (5,2).
    win32::user::click("@15,12");
    win32::user::pick_menu("Page/Repaint");
    win32::user::pick_menu("Page/Cancel");
    first.display(4);
    EXPECT_THAT(trace, ::testing::ElementsAre("repaint: the canvas window is on the form, painted at once"));
    const VL_RECT& area = first.canvas.area;
    EXPECT_EQ(std::vector<LONG>({area.left, area.top, area.right, area.bottom}), std::vector<LONG>({10, 10, 60, 30}))
        << "its position on the form and its client size";
    const std::vector<std::string>& hooks = first.canvas.hooks;
    ASSERT_GE(hooks.size(), 3u);
    // Only the first three hooks are compared, since the repaint picked from the menu adds at
    // least one more paint after them.
    EXPECT_THAT(std::vector<std::string>(hooks.begin(), hooks.begin() + 3),
                ::testing::ElementsAre("paint painting", "lbuttondown 5,2", "lbuttonup 5,2"))
        << "painted when shown, then clicked in its own client coordinates";
}

TEST_F(FormsOfAPage, BareBindingsServeTheFormOnScreen) {
    const TempFolder folder;
    folder.write("a.sql", "select 1;\n");
    first.successor = &second;
    // The queued answers follow the order in which bindings opens its dialogs: message box, open,
    // save, folder. Moving a call there means moving its answer here.
    win32::user::pick_menu("Page/Bindings");
    win32::user::answer_box("OK");
    win32::user::choose_file(folder.path("a.sql"));
    win32::user::choose_file(folder.path("b.sql"));
    win32::user::choose_folder(folder.path("sub"));
    win32::user::pick_menu("Page/Close");
    // Queued steps run inside display, so a folder created here is in place when the browse dialog
    // gets its answer.
    std::filesystem::create_directory(folder.path("sub"));
    first.display(5);
    // The box line reads 1 because OK returns IDOK, which is 1. "independed 0" is the accept flag
    // of a form that has just been shown.
    EXPECT_THAT(trace, ::testing::ElementsAre("update 1", "validate not ready 0", "validate ready 1", "icon 101",
                                              "peek 0", "box 1", "file " + folder.path("a.sql"),
                                              "saved " + folder.path("b.sql"), "folder " + folder.path("sub"),
                                              "beeps 1", "independed 0",
                                              "close the successor's 1"));
    EXPECT_THAT(shown_boxes(), ::testing::Contains("Bare|0x1|Shown"));
    EXPECT_TRUE(first.data_was_accepted) << "closed, accepted, through the bare binding";
    EXPECT_FALSE(second.data_was_accepted);
}

TEST_F(FormsOfAPage, AFormOutlivesItsBaseTakenAwayAndBroughtBack) {
    // Form 5 validates only while ready is true, so without this line the accepting close would
    // not show whether the condition can still be read.
    first.ready = true;
    win32::user::pick_menu("Page/Reload");
    win32::user::pick_menu("Page/Close");
    first.display(5);
    EXPECT_THAT(shown_boxes(), ::testing::IsEmpty());
    EXPECT_TRUE(first.data_was_accepted) << "its menu and its condition still read";

    // Reset so that the second run has to set the flag itself. That run opens the form anew from
    // the base that was added back.
    first.data_was_accepted = false;
    win32::user::pick_menu("Page/Close");
    first.display(5);
    EXPECT_THAT(shown_boxes(), ::testing::IsEmpty());
    EXPECT_TRUE(first.data_was_accepted) << "the base brought back shows the form again";
}

TEST_F(FormsOfAPage, TheGalleryPaintsWithEveryBindingGroup) {
    const TempFolder folder;
    gallery_snapshot = folder.path("gallery.png");
    // The drag runs from the cell at (0,60) to the one at (140,60), and the pixel table checks
    // that the mark and the frame are found only at the end cell.
    win32::user::drag("@10,60", "@150,70");
    win32::user::rclick("@30,70");
    // Goes to the "Keep the marks?" box, the only one expected, and turns up in gallery.answers as
    // "yes".
    win32::user::answer_box("YES");
    win32::user::pick_menu("Page/Snap");
    win32::user::pick_menu("Page/Cancel");
    first.display(6);
    EXPECT_THAT(trace, ::testing::IsEmpty());
    EXPECT_THAT(first.gallery.answers, ::testing::ElementsAre("yes"));
    EXPECT_THAT(shown_boxes(), ::testing::ElementsAre("Gallery|0x24|Keep the marks?"));

    const Png png = read_png(gallery_snapshot);
    // The picture is a grid of 20-pixel cells, 8 across and 4 down. The loops and the table below
    // count on this size, hence the assertions that stop the test before any pixel is read.
    ASSERT_EQ(png.width, 160);
    ASSERT_EQ(png.height, 80);
    const COLORREF white = RGB(255, 255, 255);
    const COLORREF red = RGB(255, 0, 0);
    const COLORREF blue = RGB(0, 0, 255);
    const COLORREF green = RGB(0, 255, 0);
    const COLORREF cyan = RGB(0, 255, 255);
    const COLORREF black = RGB(0, 0, 0);
    // Most shapes are probed in pairs, one pixel inside and one just outside, so a shift shows up
    // as a wrong colour. The union frame, for instance, spans (4,44) to (19,59) and the overlap
    // (8,48) to (15,55), as two 12-pixel squares offset by 4 give. The polyline's last point is
    // white because GDI draws up to the end point without including it.
    const struct {
        const char* what;
        int x, y;
        COLORREF colour;
    } pixels[] = {
        {"ellipse inside", 10, 10, blue},       {"ellipse frame", 10, 0, red},
        {"ellipse corner", 0, 0, white},        {"round corner", 20, 0, white},
        {"round frame", 30, 0, red},            {"round inside", 30, 10, blue},
        {"pie quarter", 55, 5, blue},           {"outside the pie", 45, 15, white},
        {"chord beside its arc", 76, 4, blue},  {"behind the chord", 72, 8, white},
        {"polygon inside", 84, 4, blue},        {"outside the polygon", 95, 15, white},
        {"black behind the mix", 102, 2, black}, {"inverted by the NOT mix", 110, 10, white},
        {"hatch line", 128, 3, green},          {"hatch gap", 129, 3, RGB(255, 255, 0)},
        {"line", 150, 10, red},                 {"polyline", 142, 5, red},
        {"polyline's last point", 142, 8, white}, {"arc", 143, 3, red},
        {"the arc's left-out quarter", 156, 16, white},
        {"square at the moved origin", 5, 25, blue}, {"beside it", 15, 35, white},
        {"blitted square", 25, 25, RGB(255, 0, 255)}, {"beside it", 35, 35, white},
        {"image list inside", 43, 23, cyan},    {"image list border left out", 40, 20, white},
        {"loomkit inside", 63, 23, cyan},       {"loomkit border left out", 60, 20, white},
        {"sunken edge", 80, 20, GetSysColor(COLOR_BTNSHADOW)}, {"edge middle", 90, 30, GetSysColor(COLOR_BTNFACE)},
        {"focus frame dot", 100, 20, black},    {"focus frame gap", 101, 20, white},
        {"band of one dialog unit", 127, 30, green}, {"past the band", 128, 30, white},
        {"text cell corner", 140, 20, white},
        {"the mark where the drag ended", 151, 71, black}, {"no mark where it began", 11, 61, white},
        {"the frame of the cell the drag ended in", 140, 60, red}, {"its far corner", 159, 79, red},
        {"no frame where the drag began", 0, 60, white},
        {"union frame", 4, 44, black},          {"union's far corner", 19, 59, black},
        {"overlap", 8, 48, green},              {"overlap's far corner", 15, 55, green},
        {"first square alone", 5, 45, white},   {"past the overlap", 16, 56, white},
        {"the top half left", 20, 49, blue},    {"the bottom half taken away", 20, 50, white},
        {"square at the cell's corner", 40, 40, red}, {"its far corner", 49, 49, red},
        {"past it", 50, 50, white},             {"dot placed back", 52, 52, black},
    };
    for (const auto& pixel : pixels) {
        SCOPED_TRACE(pixel.what);
        // The coordinates are printed as well, since labels such as "beside it" and "its far
        // corner" occur more than once in the table.
        EXPECT_EQ(png.at(pixel.x, pixel.y), pixel.colour) << pixel.x << "," << pixel.y;
    }
    // Glyph shapes depend on the font, so the text cell, 140 to 159 by 20 to 39, is checked by
    // counting black and green pixels and not at fixed points.
    int ink = 0;
    int text_background = 0;
    for (int y = 20; y < 40; ++y) {
        for (int x = 140; x < 160; ++x) {
            ink += png.at(x, y) == black;
            text_background += png.at(x, y) == green;
        }
    }
    EXPECT_GT(ink, 0) << "the W in black";
    EXPECT_GT(text_background, 0) << "on green, the background mode being opaque";
}

TEST_F(FormsOfAPage, TheGalleryDragsItsFramedSquareAsTheDragImage) {
    win32::user::drag("@10,60", "@150,70");
    win32::user::pick_menu("Page/Cancel");
    first.display(6);
    // A copy of the drag state that the gallery kept at the release. By the time display returns
    // the live state has changed, as the last check of this test shows.
    const win32::user::DragState& held = first.gallery.drag_at_release;
    EXPECT_TRUE(held.dragging);
    EXPECT_TRUE(held.shown);
    EXPECT_EQ(held.lock, window_of(first.gallery.hwnd));
    EXPECT_EQ(std::vector<LONG>({held.position.x, held.position.y}), std::vector<LONG>({150, 70}))
        << "moved along with the mouse";
    EXPECT_EQ(std::vector<int>({held.width, held.height}), std::vector<int>({8, 8}));
    // Leaving hides the image but does not end the drag, so dragging is still true while shown is
    // false.
    EXPECT_TRUE(first.gallery.drag_after_leave.dragging);
    EXPECT_FALSE(first.gallery.drag_after_leave.shown) << "hidden once it left";
    EXPECT_FALSE(win32::user::drag_state().dragging) << "ended with the button";
}

TEST_F(FormsOfAPage, DialogCallsOpenTheRuntimesDialogAndAWideBox) {
    win32::user::pick_menu("Page/Dialogs");
    // The typed name and the click on OK serve the modal dialog, giving "modal 7 Photos"; CANCEL
    // answers the box after it, and IDCANCEL is 2.
    win32::user::type("Photos");
    win32::user::click("OK");
    win32::user::answer_box("CANCEL");
    win32::user::pick_menu("Page/Cancel");
    first.display(6);
    EXPECT_THAT(trace, ::testing::ElementsAre("modeless shows New Folder", "default button 2 set",
                                              "group after the name 1, before it 2", "modal 7 Photos", "box 2"));
    EXPECT_THAT(shown_boxes(), ::testing::ElementsAre("Gallery|0x1|Drop the marks?"));
}

TEST_F(FormsOfAPage, WindowCallsAnswerForTheGalleryAndItsForm) {
    win32::user::pick_menu("Page/Windows");
    win32::user::pick_menu("Page/Cancel");
    first.display(6);
    // The lines are compared in order because they build on each other: (10,10) finds the widget
    // first and the form once the widget is hidden, and the last line shows activation returning
    // to the form after the popup is gone.
    EXPECT_THAT(trace, ::testing::ElementsAre(
                           "widget in form yes, form in widget no", "parent the form, root the form",
                           "iconic no, zoomed no", "class DisplayableObject", "client and menu framed as the form yes",
                           "bordered -1,-1,11,11", "user data kept yes", "at 10,10 the widget, at 200,10 the form",
                           "at 10,10 hidden the form", "active the form",
                           "popup shown, active the popup, foreground the popup",
                           "set foreground yes, active the form", "set active was the form, foreground the popup",
                           "popup gone, active the form"));
}

using RuntimeDialogs = ScriptedUser;

// Calls the dialog services with no page or form on screen.
TEST_F(RuntimeDialogs, GiveTheChosenNameOrNothing) {
    const TempFolder folder;
    folder.write("a.sql", "select 1;\n");
    VL_WINDOWS_SYSTEM& sys = DISPLAYABLE::sys();
    const std::vector<std::string> descriptions = {"SQL Query Files (*.sql)", "All files (*.*)"};
    const std::vector<std::string> patterns = {"*.sql", "*.*"};

    win32::user::choose_file(folder.path("a.sql"));
    EXPECT_EQ(sys.open_select_file("Open SQL script", 1, descriptions, patterns),
              std::optional<std::string>(folder.path("a.sql")));
    // An empty answer list stands for a cancelled dialog, which the wrapper reports as nullopt and
    // not as an empty string.
    win32::user::answer("choose_file", {});
    EXPECT_EQ(sys.open_select_file("Open SQL script", 1, descriptions, patterns), std::nullopt);
    win32::user::choose_folder(folder.path(""));
    // Checks only that a folder came back, not which one.
    EXPECT_TRUE(sys.get_browse_folder_name(nullptr, "Select Directory", folder.path(""),
                                           VL_WINDOWS_SYSTEM::bif_const().bif_returnonlyfsdirs));
}

}  // namespace
