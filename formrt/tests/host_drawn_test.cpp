/*
 * Tests a widget that leaves its messages, painting included, to an object of the host. The
 * widget's window hands each message to the object's handler routine; when the object declines or
 * fails, default handling takes over. The board offers objects that suit and objects that don't,
 * and every form binds one of them by feature name. Painters keep a log of what they were told,
 * and the tests compare it with the window, its pixels and the message boxes shown.
 */
#include "form_fixture.h"

#include "loomrun/binding.h"
#include "loomrun/forms/form_signs.h"
#include "loomrun/link_signs.h"
#include "loomrun/runtime_state.h"
#include "loomrun/widgets/widget_signs.h"

#include "testing/png_image.h"
#include "testing/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

namespace {

constexpr PropertySign host_drawn_sign = 22;
// Its red and green are far above the limit used when looking for dark text, so the background
// isn't taken for ink.
constexpr COLORREF yellow = RGB(255, 255, 0);

// A message as the host got it.
struct Told {
    UINT message;
    std::int32_t window;
    std::int32_t lparam;
    std::int32_t window_field;  // what hWnd held then
};

// A drawing object that declines every message unless told otherwise, and may fail instead.
struct Painter : corerun::Object {
    std::int32_t hwnd = 0;
    std::int32_t answer = 1;
    bool failing = false;
    std::vector<Told> told;

    std::int32_t handle(std::int32_t window, std::int32_t message, std::int32_t lparam) {
        // Logged before it may fail, so a message that ends in an exception is on record too. The
        // window field is copied as it was at that moment.
        told.push_back({static_cast<UINT>(message), window, lparam, hwnd});
        if (failing) throw std::runtime_error("no ink");
        return answer;
    }
};

// The same without a window field.
struct Sketch : Painter {};

// No handler routine at all.
struct Blank : corerun::Object {};

// The objects are members of the board, so they live as long as the board that refers to them.
struct Board : corerun::Object {
    bool data_was_accepted = false;
    std::int32_t sys_id = 0;
    Painter painter;
    Sketch sketch;
    Blank blank;
};

void register_board() {
    static const bool registered = [] {
        // One handler serves both classes, since a Sketch is a Painter; it drops the argument
        // between message and lparam.
        const auto handler = [](Painter& painter, std::int32_t window, std::int32_t message, std::int32_t,
                                std::int32_t lparam) { return painter.handle(window, message, lparam); };
        // Only PAINTER names the window field, so in a Sketch it stays 0.
        corerun::define<Painter>("PAINTER").attribute("hWnd", &Painter::hwnd).routine("internal_handle_message", handler);
        corerun::define<Sketch>("SKETCH").routine("internal_handle_message", handler);
        corerun::define<Blank>("BLANK");
        // The feature "nothing" gives a null object, which stands for a Void link.
        corerun::define<Board>("BOARD")
            .attribute("data_was_accepted", &Board::data_was_accepted)
            .attribute("sys_id", &Board::sys_id)
            .attribute("painter", &Board::painter)
            .attribute("sketch", &Board::sketch)
            .attribute("blank", &Board::blank)
            .attribute("nothing", [](Board&) -> Painter* { return nullptr; });
        return true;
    }();
    (void)registered;
}

// A form of BOARD with one host-drawn widget at (10,20), 120 by 40, yellow, bound to a feature.
class HostDrawn : public FormTest {
protected:
    HostDrawn() { register_board(); }

    ItemHandle canvas_form(const char* feature, const char* title = nullptr) {
        // Tests that loop build several forms, so each gets a number of its own.
        ItemHandle form_item = add_form(++number_, FormKind::popup, "Board", "BOARD");
        ItemHandle item = add_widget_item(form_item, host_drawn_sign, {10, 20, 120, 40}, 0);
        ItemHandle common = ensure(ensure(item, VL_PROPERTIES), VL_COMMON);
        set_int(common, VL_COLOUR, yellow);
        // Without a title the property isn't made at all, which is different from an empty title.
        if (title != nullptr) literal(ensure(common, VL_TITLE), VL_NEXT, String, title);
        FormTest::link(ensure(item, VL_VALUE), VL_NEXT, 'V', feature, "BOARD");
        return form_item;
    }

    CLOOMRUN_Form* show_board(ItemHandle form_item) {
        return show(form_item, corerun::handle_of(board), "BOARD");
    }

    Png snapshot_of(HWND window) const {
        const std::string path = folder_.path("canvas.png");
        // An ASSERT can't be used here, because it needs a function that returns void.
        EXPECT_TRUE(win32::user::snapshot(window, path));
        return read_png(path);
    }

    Board board;

private:
    TempFolder folder_;
    int32_t number_ = 0;
};

// The host's integers have 32 bits, so the handle is cut down in the same way before it is
// compared.
std::int32_t handle_value(HWND window) { return static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(window)); }

// Another class of the name is there first; the widget says so and goes on. First in the file,
// so that a run of the whole program meets a process where no host-drawn widget was made yet.
TEST_F(HostDrawn, ClassThatCannotBeRegisteredGivesItsAssertion) {
    WNDCLASSW foreign{};
    foreign.lpfnWndProc = &DefWindowProcW;
    foreign.hInstance = loomrun_module();
    foreign.lpszClassName = u"DisplayableObject";
    // Registering fails if the name is taken for this module, which means the widget got there
    // first and the case can't be set up any more.
    if (RegisterClassW(&foreign) == 0) GTEST_SKIP() << "a host-drawn widget of this process registered the class";
    win32::user::answer_box("NO");
    CLOOMRUN_Form* form = show_board(canvas_form("painter"));
    ASSERT_EQ(win32::user::boxes().size(), 1u);
    EXPECT_THAT(win32::user::boxes()[0].text,
                StartsWith("Can't register DisplayableObject widget class \n\n(File DisplObj, Line 89)"));
    close(form);
    // Done after the form has closed, as a class with open windows can't be unregistered. Left in
    // place, the foreign class would get in the way of the later tests.
    UnregisterClassW(u"DisplayableObject", loomrun_module());
}

TEST_F(HostDrawn, ObjectLearnsItsWindowThenItsSizeAndPlaceBeforeAnyPaint) {
    struct Case {
        const char* feature;
        Painter* painter;
        bool has_field;
    };
    for (const Case& c : {Case{"painter", &board.painter, true}, Case{"sketch", &board.sketch, false}}) {
        SCOPED_TRACE(c.feature);
        CLOOMRUN_Form* form = show_board(canvas_form(c.feature));
        const HWND window = form->child(0)->window();
        ASSERT_NE(window, nullptr);
        std::vector<UINT> first;
        for (const Told& told : c.painter->told) {
            // Other messages may come in between, so only these three kinds are kept to judge the
            // order.
            if (told.message == WM_SIZE || told.message == WM_MOVE || told.message == WM_PAINT) first.push_back(told.message);
            EXPECT_EQ(told.window, handle_value(window)) << "every message carries the window";
        }
        ASSERT_GE(first.size(), 2u);
        EXPECT_EQ(first[0], static_cast<UINT>(WM_SIZE));
        EXPECT_EQ(first[1], static_cast<UINT>(WM_MOVE));
        const auto size = std::find_if(c.painter->told.begin(), c.painter->told.end(),
                                       [](const Told& told) { return told.message == WM_SIZE; });
        // Width and height are packed into one number, 120 + 40 * 65536 = 2621560. The place comes
        // in the very next message, as 10 + 20 * 65536 = 1310730.
        EXPECT_EQ(size->lparam, MAKELONG(120, 40));
        EXPECT_EQ((size + 1)->lparam, MAKELONG(10, 20));
        // The object already knows its window when the size arrives, provided its class has the
        // field.
        EXPECT_EQ(size->window_field, c.has_field ? handle_value(window) : 0);
        close(form);
    }
}

TEST_F(HostDrawn, DeclinedPaintShowsTheTitleOrTheClassNameCentredAtTheTop) {
    for (const char* title : {"Hi", static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(title != nullptr ? title : "no title");
        CLOOMRUN_Form* form = show_board(canvas_form("painter", title));
        const Png picture = snapshot_of(form->child(0)->window());
        // Starts inside out, so the first dark pixel sets all four sides; if none is found, right
        // stays below left and the assertion after the loops fails.
        RECT ink{picture.width, picture.height, -1, -1};
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                const COLORREF pixel = picture.at(x, y);
                // A pixel counts as ink only if red, green and blue are all 96 or less.
                if (GetRValue(pixel) > 96 || GetGValue(pixel) > 96 || GetBValue(pixel) > 96) continue;
                ink = {std::min<LONG>(ink.left, x), std::min<LONG>(ink.top, y), std::max<LONG>(ink.right, x),
                       std::max<LONG>(ink.bottom, y)};
            }
        }
        ASSERT_GE(ink.right, ink.left) << "some text is drawn";
        // Compares the free space on both sides: in a picture 120 wide, ink from 50 to 69 leaves
        // 50 on the left and 120-1-69=50 on the right.
        EXPECT_LE(std::abs(ink.left - (picture.width - 1 - ink.right)), 2) << "centred across";
        EXPECT_LT(ink.bottom, picture.height / 2) << "at the top: without one line, the middle is not looked at";
        EXPECT_GT(ink.right - ink.left, title != nullptr ? 0 : 60) << "\"DisplayableObject\" is wider than \"Hi\"";
        // A point near the lower left corner, well away from the text at the top.
        EXPECT_EQ(picture.at(2, picture.height - 3), yellow) << "the declined erase fills the widget's colour";
        close(form);
    }
}

TEST_F(HostDrawn, RefreshRepaintsAtOnce) {
    CLOOMRUN_Form* form = show_board(canvas_form("painter"));
    // Paints still waiting are handled first and then wiped from the log, so a paint found below
    // can only come from the refresh. There is no pump after it, as that would hide a delayed
    // paint.
    win32::user::pump();
    board.painter.told.clear();
    EXPECT_TRUE(form->UpdateForObject(corerun::handle_of(board.painter), false));
    EXPECT_TRUE(std::any_of(board.painter.told.begin(), board.painter.told.end(),
                            [](const Told& told) { return told.message == WM_PAINT; }))
        << "painted before the refresh returned";
    close(form);
}

TEST_F(HostDrawn, FailingHandlerIsDescribedAtOnceAndTheMessageGetsTheDefault) {
    CLOOMRUN_Form* form = show_board(canvas_form("painter"));
    win32::user::pump();
    board.painter.failing = true;
    board.painter.answer = 0;
    InvalidateRect(form->child(0)->window(), nullptr, TRUE);
    // Paints before it returns, so the handler has already failed when the next lines look for an
    // exception left behind.
    UpdateWindow(form->child(0)->window());
    EXPECT_FALSE(loomrun_has_exception());
    EXPECT_FALSE(env->ExceptionCheck());
    board.painter.failing = false;
    // A later call into the host, made with a working handler again; an exception still pending
    // would show up here as a box.
    form->UpdateFromHost(nullptr);
    EXPECT_THAT(win32::user::boxes(), IsEmpty()) << "no later call is blamed for it";
    close(form);
}

TEST_F(HostDrawn, ObjectThatCannotDrawGivesItsAssertionAndNoWindow) {
    struct Case {
        const char* feature;
        const char* assertion;
    };
    const Case cases[] = {
        {"nothing", "Object associated with DisplayableObject widget cannot be Void \n\n(File DisplObj, Line 107)"},
        {"blank",
         "Object associated with DisplayableObject widget should function \"internal_handle_message\" \n\n"
         "(File DisplObj, Line 116)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.feature);
        // The list of boxes goes on growing over the cases, so each case counts from where it
        // began.
        const std::size_t before = win32::user::boxes().size();
        // Two boxes come up for each form: first the assertion, then the error about the
        // properties, so the answers are queued in that order.
        win32::user::answer_box("NO");
        win32::user::answer_box("OK");
        CLOOMRUN_Form* form = show_board(canvas_form(c.feature));
        // The child widget is still in the form, only without a window.
        EXPECT_EQ(form->child(0)->window(), nullptr);
        const auto boxes = win32::user::boxes();
        ASSERT_EQ(boxes.size(), before + 2);
        EXPECT_THAT(boxes[before].text, StartsWith(c.assertion));
        EXPECT_EQ(boxes[before + 1].caption, "Error getting properties");
        EXPECT_EQ(boxes[before + 1].text, "DisplayableObject");
        close(form);
    }
}

}  // namespace
