#include "control_fixture.h"

#include "loomrun/forms/form_signs.h"
#include "loomrun/forms/form_tree.h"
#include "loomrun/link_signs.h"
#include "loomrun/widgets/colours.h"
#include "loomrun/widgets/widget_signs.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using ::testing::StartsWith;

namespace {

constexpr PropertySign label_sign = 2;
constexpr int32_t bold = 1;

using Path = std::vector<PropertySign>;

// A form base written by hand or converted from text may lack any group of a form or widget
// item. The small form: two labels, the first with a font, colours and an edge of its own.
class MissingGroups : public ControlTest {
protected:
    // A new form of its own number, shown as the form of number 1, its first label or the form
    // itself lacking the path's last step.
    CLOOMRUN_Form* show_without(int32_t number, bool of_form, const Path& removed) {
        ItemHandle form_item = gadget_form(number);
        ItemHandle first = control(form_item, label_sign, {10, 10, 100, 20}, 0, "First");
        control(form_item, label_sign, {10, 40, 100, 20}, 0, "Second");
        ItemHandle common = group(first, VL_COMMON);
        set_int(common, VL_EX_STYLE, WS_EX_CLIENTEDGE);
        set_int(common, VL_COLOUR, static_cast<int32_t>(RGB(255, 0, 0)));
        ItemHandle font = ensure(common, VL_FONT);
        set_int(font, VL_STYLE, bold);
        set_int(font, VL_COLOUR, static_cast<int32_t>(RGB(0, 0, 255)));
        ItemHandle item = of_form ? form_item : first;
        for (PropertySign sign : removed) item = vlf_get_prop(item, sign);
        if (!removed.empty()) vlf_delete_property(item);
        return show_gadget(form_item);
    }
};

// What the window system shows of a label: its font as the window got it, and whether the
// widget brings a text colour, a background or an edge of its own.
struct Look {
    std::u16string face;
    bool sized = false;
    bool bold = false;
    bool text_colour = false;
    bool background = false;
    bool client_edge = false;

    bool operator==(const Look&) const = default;
};

void PrintTo(const Look& look, std::ostream* out) {
    *out << "face \"" << std::string(look.face.begin(), look.face.end()) << "\" sized " << look.sized << " bold "
         << look.bold << " text colour " << look.text_colour << " background " << look.background << " edge "
         << look.client_edge;
}

Look look_of(CLOOMRUN_AbstractWidget& widget) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(widget.window(), WM_GETFONT, 0, 0)), sizeof font, &font);
    return {font.lfFaceName,
            font.lfHeight != 0,
            font.lfWeight >= FW_BOLD,
            has_own_colour(widget.TextColour()),
            widget.brush() != nullptr,
            (GetWindowLongW(widget.window(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE) != 0};
}

// Without its style or its geometry a widget cannot be made, nor a form without its kind: the
// assertion box names the form, the widget and what is missing, then the box of the failed
// read follows. A widget is left out and the form goes on; a form is not shown.
TEST_F(MissingGroups, WhatAWindowNeedsIsNamedInABoxAndItsOwnerLeftOut) {
    const struct {
        const char* what;
        bool of_form;
        Path removed;
        std::string named;  // after the form's class and description
    } cases[] = {
        {"the label's geometry", false, {VL_GEOMETRY}, "Label 1: Geometry"},
        {"the label's x", false, {VL_GEOMETRY, VL_X}, "Label 1: Geometry/X"},
        {"the label's height", false, {VL_GEOMETRY, VL_HEIGHT}, "Label 1: Geometry/Height"},
        {"the label's properties", false, {VL_PROPERTIES}, "Label 1: Properties"},
        {"the label's common group", false, {VL_PROPERTIES, VL_COMMON}, "Label 1: Properties/Common"},
        {"the label's style", false, {VL_PROPERTIES, VL_COMMON, VL_STYLE}, "Label 1: Properties/Common/Flags"},
        {"the form's geometry", true, {VL_GEOMETRY}, ": Geometry"},
        {"the form's width", true, {VL_GEOMETRY, VL_WIDTH}, ": Geometry/Width"},
        {"the form's common group", true, {VL_PROPERTIES, VL_COMMON}, ": Properties/Common"},
        {"the form's settings", true, {VL_PROPERTIES, VL_FORM_SETTINGS}, ": Properties/Settings"},
        {"the form's kind", true, {VL_PROPERTIES, VL_FORM_SETTINGS, VL_FORM_KIND}, ": Properties/Settings/Type"},
    };
    int32_t number = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ++number;
        const std::size_t before = win32::user::boxes().size();
        win32::user::answer_box("NO");
        win32::user::answer_box(c.of_form ? "NO" : "OK");

        CLOOMRUN_Form* form = show_without(number, c.of_form, c.removed);

        const auto boxes = win32::user::boxes();
        ASSERT_EQ(boxes.size(), before + 2);
        EXPECT_THAT(boxes[before].text,
                    StartsWith("Form base item missing \"GADGET, Form 1" + std::string(c.of_form ? "" : ", ") +
                               c.named + "\""));
        if (c.of_form) {
            EXPECT_THAT(boxes[before + 1].text, StartsWith("Error getting form properties"));
            EXPECT_EQ(loomrun_root_form(), nullptr);
            continue;
        }
        EXPECT_EQ(boxes[before + 1].caption, "Error getting properties");
        EXPECT_EQ(form->child(0)->window(), nullptr);
        EXPECT_EQ(text_of(form->child(1)->window()), "Second");
        close(form);
    }
}

// A group or item that only styles the widget takes what the window system does without it:
// the font mapper's face, size and weight, no text colour, background or edge of its own.
TEST_F(MissingGroups, WhatOnlyStylesAWidgetTakesTheWindowSystemsDefault) {
    const Look whole{u"Sans", true, true, true, true, true};
    const struct {
        const char* what;
        Path removed;
        Look look;
    } cases[] = {
        {"nothing", {}, whole},
        {"the font group", {VL_PROPERTIES, VL_COMMON, VL_FONT}, {u"", false, false, false, true, true}},
        {"the font face", {VL_PROPERTIES, VL_COMMON, VL_FONT, VL_FONT_FACE}, {u"", true, true, true, true, true}},
        {"the font size", {VL_PROPERTIES, VL_COMMON, VL_FONT, VL_FONT_SIZE}, {u"Sans", false, true, true, true, true}},
        {"the font style", {VL_PROPERTIES, VL_COMMON, VL_FONT, VL_STYLE}, {u"Sans", true, false, true, true, true}},
        {"the font colour", {VL_PROPERTIES, VL_COMMON, VL_FONT, VL_COLOUR}, {u"Sans", true, true, false, true, true}},
        {"the colour", {VL_PROPERTIES, VL_COMMON, VL_COLOUR}, {u"Sans", true, true, true, false, true}},
        {"the extended style", {VL_PROPERTIES, VL_COMMON, VL_EX_STYLE}, {u"Sans", true, true, true, true, false}},
    };
    int32_t number = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t before = win32::user::boxes().size();

        CLOOMRUN_Form* form = show_without(++number, false, c.removed);

        EXPECT_EQ(win32::user::boxes().size(), before);
        ASSERT_NE(form->child(0)->window(), nullptr);
        EXPECT_EQ(look_of(*form->child(0)), c.look);
        EXPECT_EQ(text_of(form->child(0)->window()), "First");
        close(form);
    }
}

}  // namespace
