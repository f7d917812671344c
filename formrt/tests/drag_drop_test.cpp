#include "form_fixture.h"
#include "test_widgets.h"

#include "loomrun/dragged_object.h"
#include "loomrun/forms/form_signs.h"
#include "loomrun/link_signs.h"
#include "loomrun/widgets/WidgetServer.h"
#include "loomrun/widgets/widget_signs.h"

#include "text/utf.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

constexpr UINT probe_message = WM_APP + 7;
constexpr int32_t recording_edit_sign = 9101;

// What the drags did, in order: the routines' names, the probes' findings, the source's end.
std::vector<std::string>& journal() {
    static std::vector<std::string> lines;
    return lines;
}

HWND probed_form = nullptr;

std::string cursor_name() {
    const HCURSOR cursor = GetCursor();
    if (cursor == LoadCursorW(nullptr, IDC_ARROW)) return "arrow";
    if (cursor == LoadCursorW(nullptr, IDC_NO)) return "no";
    if (cursor == LoadCursorW(nullptr, IDC_WAIT)) return "wait";
    return "other";
}

// Dispatched by the drag's loop once the event that posted it is over: the cursor and where
// the drag image is, in the form's client coordinates.
LRESULT CALLBACK probe_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message != probe_message) return DefWindowProcW(window, message, wparam, lparam);
    const win32::user::DragState drag = win32::user::drag_state();
    std::string image = "none";
    if (drag.shown) {
        POINT at = drag.position;
        ScreenToClient(probed_form, &at);
        image = std::to_string(at.x) + "," + std::to_string(at.y);
    }
    journal().push_back("cursor=" + cursor_name() + " image=" + image);
    return 0;
}

HWND probe_window() {
    static const HWND window = [] {
        WNDCLASSW window_class{};
        window_class.lpfnWndProc = &probe_procedure;
        window_class.lpszClassName = u"DragProbe";
        RegisterClassW(&window_class);
        return CreateWindowExW(0, u"DragProbe", u"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    }();
    return window;
}

struct Dragger : corerun::Object {
    bool data_was_accepted = false;
    std::int32_t sys_id = 0;
    bool accepting = true;
    bool failing = false;
    bool quitting = false;
    std::string name = "box";
    std::string shown = "bin";
    Dragger* item = nullptr;
};

void note(const std::string& line, bool probe) {
    journal().push_back(line);
    if (probe) PostMessageW(probe_window(), probe_message, 0, 0);
}

// An edit that notes the end of a drag from it.
class RecordingEdit : public TestEditWidget {
public:
    using TestEditWidget::TestEditWidget;

    std::unique_ptr<CLOOMRUN_AbstractWidget> Clone(JNIEnv* host_table) const override {
        return std::make_unique<RecordingEdit>(host_table);
    }
    void OnDragEnd() override { journal().push_back("drag end"); }
};

void register_dragger() {
    static const bool registered = [] {
        corerun::define<Dragger>("DRAGGER")
            .attribute("data_was_accepted", &Dragger::data_was_accepted)
            .attribute("sys_id", &Dragger::sys_id)
            .attribute("accepting", &Dragger::accepting)
            .attribute("name", &Dragger::name)
            .attribute("shown", &Dragger::shown)
            .attribute("item", [](Dragger& dragger) { return dragger.item; })
            .routine("started", [](Dragger&) { note("started", false); })
            .routine("entered_source", [](Dragger&) { note("entered_source", true); })
            .routine("entered",
                     [](Dragger& dragger) {
                         dragger.shown = "changed";
                         note("entered", true);
                         if (dragger.quitting) PostQuitMessage(7);
                     })
            .routine("left", [](Dragger&) { note("left", false); })
            .routine("over",
                     [](Dragger& dragger) {
                         if (dragger.failing) throw std::runtime_error("no room");
                         note("over", true);
                     })
            .routine("entered_second", [](Dragger&) { note("entered_second", true); })
            .routine("take", [](Dragger&, Dragger* item) { note(item != nullptr ? "take " + item->name : "take void", false); });
        loomrun_widget_server().Register(recording_edit_sign, std::make_unique<RecordingEdit>(nullptr));
        return true;
    }();
    (void)registered;
}

// A form of 200 by 100: the source edit at (10,10) showing name, the target edit at (110,10)
// showing shown and taking drops while accepting, a second target at (110,50) that takes none.
class DragDrop : public FormTest {
protected:
    DragDrop() {
        register_dragger();
        journal().clear();
        apple.name = "apple";
        dragger.item = &apple;
        form_item = add_form(1, FormKind::popup, "Drag", "DRAGGER");
        source = edit({10, 10, 80, 20}, "name", recording_edit_sign);
        ItemHandle drag = drag_group(source);
        literal(ensure(drag, VL_CAN_DRAG), 1, Boolean, "true");
        link(ensure(drag, VL_DRAG_OBJECT), VL_NEXT, 'V', "item");
        call(ensure(drag, VL_ON_DRAG_START), "started");
        call(ensure(drag, VL_ON_DRAG_ENTER), "entered_source");

        target = edit({110, 10, 80, 20}, "shown");
        drag = drag_group(target);
        link(ensure(drag, VL_CAN_DROP), 1, 'V', "accepting");
        call(ensure(drag, VL_ON_DRAG_ENTER), "entered");
        call(ensure(drag, VL_ON_DRAG_LEAVE), "left");
        call(ensure(drag, VL_ON_DRAG_OVER), "over");
        ItemHandle take = call(ensure(drag, VL_ON_DROP), "take");
        vlf_add_property(vlf_add_property(take, Ordered, VL_PARAMETER, nullptr), Integer, VL_DRAGGED_OBJECT, "1");

        call(ensure(drag_group(edit({110, 50, 80, 20}, "shown")), VL_ON_DRAG_ENTER), "entered_second");
    }

    ItemHandle edit(const Geometry& geometry, const char* feature, int32_t sign = test_edit_sign) {
        ItemHandle item = add_widget_item(form_item, sign, geometry, WS_TABSTOP);
        link(ensure(item, VL_VALUE), VL_NEXT, 'V', feature);
        return item;
    }

    static ItemHandle drag_group(ItemHandle widget_item) {
        return ensure(ensure(ensure(widget_item, VL_PROPERTIES), VL_COMMON), VL_DRAG_DROP);
    }

    static ItemHandle link(ItemHandle holder, PropertySign sign, char kind, const char* feature) {
        return FormTest::link(holder, sign, kind, feature, "DRAGGER");
    }

    static ItemHandle call(ItemHandle actions, const char* feature) { return link(actions, 1, 'P', feature); }

    static void drop_item(ItemHandle holder, PropertySign sign) {
        if (ItemHandle item = vlf_get_prop(holder, sign)) vlf_delete_property(item);
    }

    // The point as a step's target in the form's client area.
    static std::string at(POINT point) { return "@" + std::to_string(point.x) + "," + std::to_string(point.y); }

    // Shows the form, runs the queued steps and closes it again; the target's text is kept.
    void run() {
        CLOOMRUN_Form* form = show(form_item, corerun::handle_of(dragger), "DRAGGER");
        probed_form = form->window();
        win32::user::pump();
        target_text = utf8(window_text(form->child(1)->window()).c_str());
        close(form);
    }

    static std::u16string window_text(HWND window) {
        std::u16string text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, u'\0');
        text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
        return text;
    }

    // The steps of a drag from the source's (20,20): the button goes down and the mouse moves one
    // pixel, which starts it.
    static void start_drag() {
        win32::user::mouse("down", "@20,20");
        win32::user::mouse("move", "@21,20");
    }

    void expect_drag_over() const {
        EXPECT_FALSE(win32::user::drag_state().dragging);
        EXPECT_EQ(loomrun_dragged_object(), nullptr);
        EXPECT_EQ(GetCapture(), nullptr);
    }

    Dragger dragger;
    Dragger apple;
    ItemHandle form_item;
    ItemHandle source;
    ItemHandle target;
    std::string target_text;
};

TEST_F(DragDrop, DelayedDragStartsOnceTheMouseMovedTheThresholdAlongOneAxis) {
    struct Case {
        const char* name;
        const char* at_once;  // literal of 279; null leaves it out
        const char* threshold;  // literal of 280; null leaves it out
        int dx;
        int dy;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"at once by default", nullptr, nullptr, 0, 0, {"started", "entered_source", "cursor=no image=21,20"}},
        {"4 pixels across", "false", nullptr, 4, 0, {"started"}},
        {"5 pixels across", "false", nullptr, 5, 0, {"started", "entered_source", "cursor=no image=26,20"}},
        {"5 pixels back", "false", nullptr, -5, 0, {"started", "entered_source", "cursor=no image=16,20"}},
        {"4 pixels down", "false", nullptr, 0, 4, {"started"}},
        {"5 pixels down", "false", nullptr, 0, 5, {"started", "entered_source", "cursor=no image=21,25"}},
        {"short of a threshold of 8", "false", "8", 7, 0, {"started"}},
        {"a threshold of 8", "false", "8", 0, 8, {"started", "entered_source", "cursor=no image=21,28"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal().clear();
        ItemHandle drag = drag_group(source);
        drop_item(drag, VL_DRAG_AT_ONCE);
        drop_item(drag, VL_DRAG_THRESHOLD);
        if (c.at_once != nullptr) literal(ensure(drag, VL_DRAG_AT_ONCE), 1, Boolean, c.at_once);
        if (c.threshold != nullptr) literal(ensure(drag, VL_DRAG_THRESHOLD), VL_NEXT, Integer, c.threshold);
        start_drag();
        win32::user::mouse("move", at({21 + c.dx, 20 + c.dy}));
        win32::user::mouse("up");
        run();
        std::vector<std::string> lines = c.lines;
        lines.push_back("drag end");
        EXPECT_THAT(journal(), ElementsAreArray(lines)) << "a release over the source, which takes no drop";
        expect_drag_over();
    }
}

TEST_F(DragDrop, TargetsHearOfEnteringMovingAndLeavingAndTheAcceptingOneTakesTheDrop) {
    start_drag();
    for (const char* point : {"@120,20", "@121,20", "@120,60", "@120,20"}) win32::user::mouse("move", point);
    win32::user::mouse("up");
    run();
    EXPECT_THAT(journal(), ElementsAre("started", "entered_source", "cursor=no image=21,20", "entered",
                                       "cursor=arrow image=120,20", "over", "cursor=arrow image=121,20", "left",
                                       "entered_second", "cursor=no image=120,60", "entered",
                                       "cursor=arrow image=120,20", "take apple", "drag end"));
    EXPECT_EQ(target_text, "changed") << "the accepting target shows the host anew after the drop";
    expect_drag_over();
}

// The last line a routine wrote, leaving out the probes and the end of the drag.
std::string last_event() {
    for (auto line = journal().rbegin(); line != journal().rend(); ++line) {
        if (!line->starts_with("cursor=") && *line != "drag end") return *line;
    }
    return "";
}

TEST_F(DragDrop, DropWhereNothingAcceptsRunsNoDropEvent) {
    // A window of no widget, well away from the form's, which lies at (10,10) of the screen;
    // the form's client area starts within its caption.
    const HWND stranger = CreateWindowExW(0, u"Edit", u"", WS_POPUP | WS_VISIBLE, 600, 500, 50, 50, nullptr, nullptr,
                                          nullptr, nullptr);
    RECT caption{0, 0, 200, 100};
    AdjustWindowRect(&caption, WS_POPUP | WS_CAPTION | WS_SYSMENU, FALSE);
    const POINT in_stranger{625 - 10 + caption.left, 525 - 10 + caption.top};
    struct Case {
        const char* name;
        POINT drop;
        bool accepting;
        const char* last;
    };
    const Case cases[] = {
        {"target that does not accept now", {121, 20}, false, "over"},
        {"target without a drop condition", {120, 60}, true, "entered_second"},
        {"the form where no widget is", {60, 80}, true, "left"},
        {"a window of no widget", in_stranger, true, "left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal().clear();
        dragger.accepting = c.accepting;
        start_drag();
        win32::user::mouse("move", "@120,20");
        win32::user::mouse("move", at(c.drop));
        win32::user::mouse("up");
        run();
        EXPECT_EQ(last_event(), c.last);
        EXPECT_EQ(journal().back(), "drag end");
        EXPECT_EQ(WindowFromPoint({625, 525}), stranger);
        expect_drag_over();
    }
    DestroyWindow(stranger);
}

// The cancel comes over the accepting target, whose entered event changed what it shows.
TEST_F(DragDrop, CancelledDragRunsNoDropYetEndsAndRefreshesTheAcceptingTarget) {
    struct Case {
        const char* name;
        std::function<void()> cancel;
        bool quits;
    };
    const Case cases[] = {
        {"Escape", [] { win32::user::key("Esc"); }, false},
        {"right button",
         [] {
             win32::user::mouse("rdown");
             win32::user::mouse("rup");
         },
         false},
        {"capture lost to another program",
         [] {
             win32::user::switch_away();
             win32::user::switch_back();
         },
         false},
        {"quit request of the entered event", [] {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal().clear();
        dragger.shown = "bin";
        dragger.quitting = c.quits;
        start_drag();
        win32::user::mouse("move", "@120,20");
        c.cancel();
        win32::user::mouse("up");
        run();
        EXPECT_THAT(journal(), ElementsAre("started", "entered_source", "cursor=no image=21,20", "entered",
                                           "cursor=arrow image=120,20", "drag end"))
            << "a probe posted before a quit request still runs";
        EXPECT_EQ(target_text, "changed");
        WPARAM exit_code = 0;
        EXPECT_EQ(take_quit(&exit_code), c.quits) << "the quit goes on to the loops below";
        if (c.quits) {
            EXPECT_EQ(exit_code, 7u);
        }
        expect_drag_over();
    }
}

TEST_F(DragDrop, VoidDraggedObjectStillDragsAndDrops) {
    dragger.item = nullptr;
    start_drag();
    win32::user::mouse("move", "@120,20");
    win32::user::mouse("up");
    run();
    EXPECT_THAT(journal(), ElementsAre("started", "entered_source", "cursor=no image=21,20", "entered",
                                       "cursor=arrow image=120,20", "take void", "drag end"));
    expect_drag_over();
}

TEST_F(DragDrop, NoDragWithoutATrueCanDragCondition) {
    struct Case {
        const char* name;
        bool bound;  // the dynamic item's 277 carries 185
    };
    for (const Case& c : {Case{"dynamic override false", true}, Case{"condition absent", false}}) {
        SCOPED_TRACE(c.name);
        journal().clear();
        ItemHandle drag = drag_group(source);
        drop_item(drag, VL_CAN_DRAG);
        if (c.bound) {
            literal(ensure(drag, VL_CAN_DRAG), 1, Boolean, "true");
            ItemHandle dynamic = ensure(ensure(ensure(ensure(source, VL_PROPERTIES), VL_COMMON), VL_DYNAMIC_PROPERTIES),
                                        VL_CAN_DRAG);
            vlf_add_property(dynamic, Ordered, VL_DYNAMIC, nullptr);
            literal(dynamic, 1, Boolean, "false");
        }
        start_drag();
        win32::user::mouse("move", "@120,20");
        win32::user::mouse("up");
        run();
        EXPECT_THAT(journal(), IsEmpty());
        expect_drag_over();
    }
}

TEST_F(DragDrop, FailedEventShowsItsBoxAndTheDragGoesOn) {
    dragger.failing = true;
    start_drag();
    win32::user::mouse("move", "@120,20");
    win32::user::mouse("move", "@121,20");
    win32::user::answer_box("CANCEL");
    win32::user::mouse("up");
    run();
    EXPECT_THAT(journal(), ElementsAre("started", "entered_source", "cursor=no image=21,20", "entered",
                                       "cursor=arrow image=120,20", "take apple", "drag end"));
    ASSERT_EQ(win32::user::boxes().size(), 1u);
    EXPECT_THAT(win32::user::boxes()[0].text, ::testing::HasSubstr("Exception (call)\nDRAGGER.over"));
    expect_drag_over();
}

}  // namespace
