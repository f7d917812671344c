/*
 * Drives a host-drawn widget with window messages and checks the hooks, the area and the pixels
 * that result. Messages enter as they would from the runtime: a method looked up by name in the
 * host table is called with the window and message as integers, and its answer says whether the
 * widget took the message. The fixture's real window feeds the same path through its window
 * procedure, with one global pointer naming the widget that draws it. The last tests need no
 * window and cover equality, hit testing and lookup on a derived class.
 */
#include "test_hosts.h"

#include <corerun/corerun.hpp>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

JNIEnv* table() { return get_jni_table(0); }

// Keeps the low 32 bits of the pointer, since a window travels as a Java int; a handle has to fit
// in them to come back whole.
jint as_int(const void* handle) { return static_cast<jint>(reinterpret_cast<std::uintptr_t>(handle)); }

// Hands a message to the widget as the runtime does: internal_handle_message, found by name
// and signature, called through the host table.
jint handle_message(TEST_WIDGET& widget, HWND window, UINT message, std::uint32_t wparam, std::uint32_t lparam) {
    const jobject object = corerun::handle_of(widget);
    // The signature reads as four ints in and an int out, matching the four arguments filled in
    // below.
    const jmethodID method =
        table()->GetMethodID(table()->GetObjectClass(object), "internal_handle_message", "(IIII)I");
    EXPECT_NE(method, nullptr);
    const jvalue arguments[4] = {{.i = as_int(window)},
                                 {.i = static_cast<jint>(message)},
                                 {.i = static_cast<jint>(wparam)},
                                 {.i = static_cast<jint>(lparam)}};
    return table()->CallIntMethodA(object, method, arguments);
}

// The runtime's window for a host-drawn widget, in short: every message goes to the widget,
// and what it declines to the default procedure.
TEST_WIDGET* drawn_by = nullptr;

LRESULT CALLBACK widget_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    // The answer 0 means handled and ends here; any other answer, or having no widget, leads to
    // the default procedure.
    if (drawn_by != nullptr && handle_message(*drawn_by, window, message, static_cast<std::uint32_t>(wparam),
                                              static_cast<std::uint32_t>(lparam)) == 0) {
        return 0;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

class WidgetMessages : public ::testing::Test {
protected:
    WidgetMessages() {
        register_test_hosts();
        // Done once per process: registering the same class name a second time would fail.
        static const bool registered = [] {
            WNDCLASSW widget_class{};
            widget_class.lpfnWndProc = widget_procedure;
            widget_class.lpszClassName = u"FormhostTestWidget";
            return RegisterClassW(&widget_class) != 0;
        }();
        EXPECT_TRUE(registered);
        window = CreateWindowExW(0, u"FormhostTestWidget", u"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 120, 80,
                                 nullptr, nullptr, nullptr, nullptr);
        // Set only after the window exists, so the messages sent during its creation go to the
        // default procedure and leave no notes in the widget.
        drawn_by = &widget;
    }
    ~WidgetMessages() override {
        // Cleared before the window goes, so the messages of its destruction no longer reach a
        // widget about to be destroyed.
        drawn_by = nullptr;
        DestroyWindow(window);
    }

    COLORREF client_pixel(int x, int y) const {
        const HDC dc = GetDC(window);
        const COLORREF colour = GetPixel(dc, x, y);
        ReleaseDC(window, dc);
        return colour;
    }

    TEST_WIDGET widget;
    HWND window = nullptr;
};

TEST_F(WidgetMessages, TurnMessagesIntoHooksThroughTheHostTable) {
    // A mouse position packs x in the low word and y in the high word, both signed 16-bit:
    // 0x0014FFF6 gives x = 0xFFF6 = -10 and y = 0x0014 = 20. The answer 1 with no hooks marks a
    // message that the widget declines.
    const struct {
        const char* why;
        UINT message;
        std::uint32_t wparam, lparam;
        jint answer;
        std::vector<std::string> hooks;
    } cases[] = {
        {"WM_LBUTTONDOWN left of the window", WM_LBUTTONDOWN, 0, 0x0014FFF6, 0, {"lbuttondown -10,20"}},
        {"WM_LBUTTONUP above it", WM_LBUTTONUP, 0, 0xFFFF0005, 0, {"lbuttonup 5,-1"}},
        {"WM_LBUTTONDBLCLK", WM_LBUTTONDBLCLK, 0, 0x00020001, 0, {"lbuttondblclk 1,2"}},
        {"WM_RBUTTONDOWN", WM_RBUTTONDOWN, 0, 0x80007FFF, 0, {"rbuttondown 32767,-32768"}},
        {"WM_RBUTTONUP", WM_RBUTTONUP, 0, 0x00000000, 0, {"rbuttonup 0,0"}},
        {"WM_MOUSEMOVE", WM_MOUSEMOVE, MK_LBUTTON, 0x00030004, 0, {"mousemove 4,3"}},
        {"WM_TIMER", WM_TIMER, 9, 0, 0, {"timer 9"}},
        {"WM_KEYDOWN goes on to the runtime", WM_KEYDOWN, 'A', 0, 1, {}},
        {"WM_ERASEBKGND goes on to the runtime", WM_ERASEBKGND, 0, 0, 1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        widget.hooks.clear();
        EXPECT_EQ(handle_message(widget, window, c.message, c.wparam, c.lparam), c.answer);
        EXPECT_EQ(widget.hooks, c.hooks);
    }
    EXPECT_TRUE(widget.area.is_null()) << "only sizes and moves change the area";
}

TEST_F(WidgetMessages, SizesAndMovesMakeTheArea) {
    // The steps build on one another, so their order matters. WM_SIZE writes width and height into
    // right and bottom: 0x00C80064 gives 0x64 = 100 and 0xC8 = 200. WM_MOVE writes left and top
    // only, so right stays 100 after the move to -10. Sizes are read unsigned, which makes 0xFFF6
    // 65526 there and not -10.
    const struct {
        const char* why;
        UINT message;
        std::uint32_t lparam;
        LONG left, top, right, bottom;
    } steps[] = {
        {"WM_SIZE: the client width and height", WM_SIZE, 0x00C80064, 0, 0, 100, 200},
        {"WM_MOVE: the position, signed", WM_MOVE, 0xFFECFFF6, -10, -20, 100, 200},
        {"WM_SIZE of a wide window stays unsigned", WM_SIZE, 0x0001FFF6, -10, -20, 65526, 1},
        {"WM_MOVE", WM_MOVE, 0x001E0028, 40, 30, 65526, 1},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.why);
        EXPECT_EQ(handle_message(widget, window, step.message, SIZE_RESTORED, step.lparam), 0);
        EXPECT_EQ(widget.area.left, step.left);
        EXPECT_EQ(widget.area.top, step.top);
        EXPECT_EQ(widget.area.right, step.right);
        EXPECT_EQ(widget.area.bottom, step.bottom);
    }
}

TEST_F(WidgetMessages, PaintsBetweenBeginPaintAndEndPaint) {
    // Gives BeginPaint an update region to validate; the hook's note tells whether that happened
    // before it ran.
    InvalidateRect(window, nullptr, TRUE);
    EXPECT_EQ(handle_message(widget, window, WM_PAINT, 0, 0), 0);
    EXPECT_THAT(widget.hooks, ::testing::ElementsAre("paint painting"));
    EXPECT_EQ(client_pixel(10, 10), RGB(0, 0, 255));
    MSG pending;
    EXPECT_FALSE(PeekMessageW(&pending, window, WM_PAINT, WM_PAINT, PM_NOREMOVE)) << "EndPaint left nothing to paint";
}

TEST_F(WidgetMessages, RepaintPaintsTheWindowTheRuntimeNamed) {
    const jobject object = corerun::handle_of(widget);
    const jfieldID field = table()->GetFieldID(table()->GetObjectClass(object), "hWnd", "I");
    // Stops the test here, because the next lines use the field.
    ASSERT_NE(field, nullptr) << "the runtime writes hWnd; the lookup ignores case";
    table()->SetIntField(object, field, as_int(window));
    // Written through the table and read from the C++ member, which shows that both are the same
    // storage.
    EXPECT_EQ(widget.hwnd, as_int(window));
    widget.hooks.clear();
    // Takes no window argument, so it has to paint the one whose handle was just stored in hwnd.
    widget.repaint();
    EXPECT_THAT(widget.hooks, ::testing::ElementsAre("paint painting"));
    EXPECT_EQ(client_pixel(60, 40), RGB(0, 0, 255));
}

TEST(HostDrawnObject, EqualsItselfOrOneOfTheSameNameAndArea) {
    register_test_hosts();
    TEST_WIDGET picture;
    picture.name = "picture";
    picture.area = VL_RECT::make_ltrb(10, 10, 120, 80);
    const struct {
        const char* why;
        const char* name;
        VL_RECT area;
        bool equal;
    } cases[] = {
        {"the same name and area", "picture", VL_RECT::make_ltrb(10, 10, 120, 80), true},
        {"another name", "frame", VL_RECT::make_ltrb(10, 10, 120, 80), false},
        {"another area", "picture", VL_RECT::make_ltrb(10, 10, 120, 81), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        TEST_WIDGET other;
        other.name = c.name;
        other.area = c.area;
        // Asked in both directions, as equality must not depend on which object is asked.
        EXPECT_EQ(picture.is_equal(other), c.equal);
        EXPECT_EQ(other.is_equal(picture), c.equal);
    }
    EXPECT_TRUE(picture.is_equal(picture));
    EXPECT_TRUE(picture.has_point(VL_POINT::make(120, 80))) << "the area's numbers taken as corners, edges inside";
    // Taken as a width, 120 would reach to x = 130 and this point would lie inside; taken as a
    // corner, it ends at 120.
    EXPECT_FALSE(picture.has_point(VL_POINT::make(121, 80)));
    picture.set_active(true);
    EXPECT_TRUE(picture.is_active);
}

TEST(HostClasses, FormsFindTheFeaturesOnAnHeir) {
    register_test_hosts();
    TEST_WIDGET widget;
    // TEST_WIDGET declares none of the names below itself, so finding them proves that lookup
    // climbs to its bases.
    const jclass heir = table()->GetObjectClass(corerun::handle_of(widget));
    for (const char* attribute : {"data_was_accepted", "sys_id", "name", "is_active", "hwnd"}) {
        SCOPED_TRACE(attribute);
        // The null signature names no type, so the name alone has to be enough.
        EXPECT_NE(table()->GetFieldID(heir, attribute, nullptr), nullptr);
    }
    for (const char* routine : {"display", "activate", "display_only", "display_parent_form", "accept", "cancel",
                                "update", "validate", "set_active", "internal_handle_message", "repaint"}) {
        SCOPED_TRACE(routine);
        EXPECT_NE(table()->GetMethodID(heir, routine, nullptr), nullptr);
    }
}

}  // namespace
