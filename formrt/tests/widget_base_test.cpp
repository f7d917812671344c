/*
 * Tests what the widgets share through their base classes: visibility and enabling, styles,
 * colours, titles, options, reading along property paths and the reporting of failed overrides.
 * Each test describes a widget as an item tree, then either clones it and calls ReadProperties, or
 * creates it with a window and calls Refresh. The simple test widgets stand in for real controls,
 * and the fixture's panel is the host object behind the bindings. Changing the panel between two
 * refreshes shows which values are read again.
 */
#include "test_widgets.h"
#include "widget_fixture.h"

#include "loomrun/string_conversions.h"
#include "loomrun/widgets/widget_signs.h"

#include <gmock/gmock.h>

namespace {

using WidgetBase = WidgetTest;

// The letter is the kind given to the widget's value; enabled is what the window should be after a
// refresh.
struct ValueKindCase {
    char letter;
    bool enabled;
};

class WidgetValueKind : public WidgetTest, public ::testing::WithParamInterface<ValueKindCase> {};

// Turns a null option into the text "<null>", so that a table of plain strings can tell a missing
// option from an empty one.
std::string option(CLOOMRUN_AbstractWidget* widget, const char* name) {
    const Utf8Text value(widget->GetOption(name));
    return value == nullptr ? "<null>" : value.get();
}

}  // namespace

TEST_F(WidgetBase, HiddenWidgetKeepsWhatItShowedAndItsEnabledState) {
    ItemHandle item = add_widget(test_edit_sign);
    link(ensure(item, VL_VALUE), VL_NEXT, 'V', "text");
    link(condition(item, VL_VISIBLE), 1, 'V', "visible");
    link(condition(item, VL_ENABLED), 1, 'V', "enabled");
    dynamic(item, VL_DYNAMIC_X, 'V', "number");
    CLOOMRUN_AbstractWidget* widget = create(item, test_edit_sign);
    // The first refresh shows the widget with the panel's starting values, which gives the second
    // one something to keep.
    widget->Refresh(nullptr);
    ASSERT_TRUE(IsWindowVisible(widget->window()));
    RECT before{};
    GetWindowRect(widget->window(), &before);

    // All four bound values change together, but the widget is now hidden: its text, enabled state
    // and position must stay as they were, and Refresh still reports success.
    panel.visible = false;
    panel.enabled = false;
    panel.text = "Changed";
    panel.number = 77;
    EXPECT_TRUE(widget->Refresh(nullptr));

    EXPECT_FALSE(IsWindowVisible(widget->window()));
    EXPECT_EQ(window_text(widget->window()), "Hello");
    EXPECT_TRUE(IsWindowEnabled(widget->window()));
    RECT after{};
    GetWindowRect(widget->window(), &after);
    EXPECT_EQ(after.left, before.left);
}

TEST_P(WidgetValueKind, LiteralValueIsNeverEnabled) {
    ItemHandle item = add_widget(test_edit_sign);
    if (GetParam().letter == 'V')
        link(ensure(item, VL_VALUE), VL_NEXT, 'V', "text");
    else
        literal(ensure(item, VL_VALUE), VL_NEXT, VL_KIND_STRING, "fixed", GetParam().letter);
    // The switch is off for each letter, so the kind of the value is all that can make the results
    // differ.
    set_bool(condition(item, VL_ENABLED), VL_OR_SWITCH, false);
    CLOOMRUN_AbstractWidget* widget = create(item, test_edit_sign);
    // Only 'L' is a literal to the binding layer: the walk of 'l' fails and is reported.
    if (GetParam().letter == 'l') win32::user::answer_box("CANCEL");
    widget->Refresh(nullptr);
    EXPECT_EQ(IsWindowEnabled(widget->window()) != FALSE, GetParam().enabled);
}

// 'V' binds a feature and can be enabled; 'L' and 'l' both mark a literal here, so both leave the
// window disabled, even though the walk fails for 'l'.
INSTANTIATE_TEST_SUITE_P(Letters, WidgetValueKind,
                         ::testing::Values(ValueKindCase{'V', true}, ValueKindCase{'L', false},
                                           ValueKindCase{'l', false}));

TEST_F(WidgetBase, FalseStyleOverrideClearsStaticBit) {
    ItemHandle item = add_widget(test_static_sign);
    ItemHandle common = ensure(ensure(item, VL_PROPERTIES), VL_COMMON);
    set_int(common, VL_STYLE, WS_TABSTOP | WS_BORDER);
    set_int(common, VL_EX_STYLE, WS_EX_CLIENTEDGE);
    // The flag is false and must take away bits that the static styles set. WS_BORDER has no
    // override and stays, while WS_GROUP, missing from the static style, is added by the true
    // "visible".
    dynamic(item, VL_DYNAMIC_TABSTOP, 'V', "flag");
    dynamic(item, VL_DYNAMIC_CLIENT_EDGE, 'V', "flag");
    dynamic(item, VL_DYNAMIC_GROUP, 'V', "visible");
    CLOOMRUN_AbstractWidget* widget = create(item, test_static_sign);
    widget->Refresh(nullptr);

    const DWORD style = static_cast<DWORD>(GetWindowLongW(widget->window(), GWL_STYLE));
    EXPECT_EQ(style & (WS_TABSTOP | WS_BORDER | WS_GROUP), static_cast<DWORD>(WS_BORDER | WS_GROUP));
    EXPECT_EQ(GetWindowLongW(widget->window(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);
}

TEST_F(WidgetBase, ColourBitsChooseBrushAndSystemColour) {
    struct Case {
        COLORREF stored;
        bool brush;
        COLORREF colour;
    };
    // The top bits decide. With 0x80000000 set, the low part is a system colour index, 5 for
    // COLOR_WINDOW; with 0x40000000 no brush is made and the stored value is kept; with neither,
    // the value is the colour itself.
    const Case cases[] = {{0x40000000, false, 0x40000000},
                          {0x80000005, true, GetSysColor(COLOR_WINDOW)},
                          {0x00123456, true, 0x00123456}};
    for (const Case& c : cases) {
        ItemHandle item = add_widget(test_static_sign);
        set_int(ensure(ensure(item, VL_PROPERTIES), VL_COMMON), VL_COLOUR, static_cast<int32_t>(c.stored));
        CLOOMRUN_AbstractWidget* widget = clone(item, test_static_sign);
        // Colour and brush are settled by reading the properties alone, so no window is created.
        ASSERT_TRUE(widget->ReadProperties());
        EXPECT_EQ(widget->brush() != nullptr, c.brush) << std::hex << c.stored;
        EXPECT_EQ(widget->colour(), c.colour) << std::hex << c.stored;
    }
}

TEST_F(WidgetBase, TitleOverrideWithoutMarkerLeavesStaticTitle) {
    ItemHandle unmarked = add_widget(test_static_sign, "Static title");
    // The last argument leaves out the marker. The override's feature is linked all the same, and
    // the static title must still win.
    dynamic(unmarked, VL_DYNAMIC_TITLE, 'V', "title", false);
    ItemHandle marked = add_widget(test_static_sign, "Static title");
    dynamic(marked, VL_DYNAMIC_TITLE, 'V', "title");

    EXPECT_EQ(window_text(create(unmarked, test_static_sign)->window()), "Static title");
    // The second widget gets number 101 to keep it apart from the first one, which was created
    // with the default number.
    EXPECT_EQ(window_text(create(marked, test_static_sign, 101)->window()), "Dynamic");
}

TEST_F(WidgetBase, LiteralTitleIsReadAgainOnlyWithResourceKeyBinding) {
    ItemHandle plain = add_widget(test_static_sign, "Fixed");
    ItemHandle keyed = add_widget(test_static_sign, "Fixed");
    link(ensure(ensure(ensure(keyed, VL_PROPERTIES), VL_COMMON), VL_RESOURCE_TITLE), VL_NEXT, 'V', "message");
    CLOOMRUN_AbstractWidget* plain_widget = create(plain, test_static_sign);
    CLOOMRUN_AbstractWidget* keyed_widget = create(keyed, test_static_sign, 101);
    for (CLOOMRUN_AbstractWidget* widget : {plain_widget, keyed_widget}) {
        EXPECT_EQ(window_text(widget->window()), "Fixed");
        // Text that no property holds is put in by hand. If the title is read again it goes back
        // to "Fixed"; if not, "Other" stays.
        SetWindowTextW(widget->window(), u"Other");
        widget->Refresh(nullptr);
    }
    EXPECT_EQ(window_text(plain_widget->window()), "Other");
    EXPECT_EQ(window_text(keyed_widget->window()), "Fixed");
}

TEST_F(WidgetBase, OptionNamesMatchAsSubstringsFollowedByEquals) {
    struct Case {
        const char* options;
        const char* name;
        const char* value;
    };
    // The first place where the name is directly followed by "=" wins, even inside a longer name:
    // "format" finds "dateformat=" and gives "dd.MM", not "yy". A name without "=" gives null, and
    // "side=" gives an empty string.
    const Case cases[] = {{"dateformat=dd.MM;format=yy", "format", "dd.MM"},
                          {"format;side=left", "format", "<null>"},
                          {"format;side=left", "side", "left"},
                          {"side=top;format=x", "format", "x"},
                          {"side=", "side", ""}};
    for (const Case& c : cases) {
        ItemHandle item = add_widget(test_static_sign);
        ItemHandle dynamic_item = ensure(ensure(ensure(item, VL_PROPERTIES), VL_COMMON), VL_DYNAMIC_PROPERTIES);
        // The options go into the dynamic properties as plain text, without a binding to the host.
        vlf_add_property(dynamic_item, String, VL_OPTIONS, c.options);
        CLOOMRUN_AbstractWidget* widget = clone(item, test_static_sign);
        ASSERT_TRUE(widget->ReadProperties());
        EXPECT_EQ(option(widget, c.name), c.value) << c.options << " / " << c.name;
    }
}

TEST_F(WidgetBase, OwnBooleansAndFlagsAreReadAlongThePathFromTheWidgetItem) {
    ItemHandle item = add_widget(test_static_sign);
    // The three settings lie under different items, so each path below has to be followed from the
    // widget's own item to find its value.
    set_int(ensure(ensure(item, VL_PROPERTIES), VL_COMMON), VL_STYLE, WS_TABSTOP | WS_BORDER);
    set_bool(ensure(item, VL_ON_EXCEPTION), VL_HANDLER_ENABLED, true);
    set_bool(ensure(item, VL_VALUE), VL_TRIM, false);
    const CLOOMRUN_AbstractWidget* widget = clone(item, test_static_sign);

    // The path refers to an array that lives as long as the table it is written in, so a case must
    // be used from the table and not copied out to outlast it.
    struct FlagCase {
        const char* name;
        int32_t mask;
        std::initializer_list<PropertySign> path;
        bool shared;
    };
    // One common bit is enough: the mask WS_GROUP | WS_TABSTOP matches through WS_TABSTOP alone.
    // An empty mask shares nothing, and a path that breaks off counts as no flags.
    const FlagCase flag_cases[] = {
        {"one bit of the style", WS_BORDER, {VL_PROPERTIES, VL_COMMON, VL_STYLE}, true},
        {"one bit of two", WS_GROUP | WS_TABSTOP, {VL_PROPERTIES, VL_COMMON, VL_STYLE}, true},
        {"no bit of the style", WS_GROUP, {VL_PROPERTIES, VL_COMMON, VL_STYLE}, false},
        {"empty mask", 0, {VL_PROPERTIES, VL_COMMON, VL_STYLE}, false},
        {"missing step", WS_BORDER, {VL_PROPERTIES, VL_VALUE, VL_STYLE}, false},
    };
    for (const FlagCase& c : flag_cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(widget->TestOwnFlags(c.mask, c.path), c.shared);
    }

    struct BooleanCase {
        const char* name;
        bool default_value;
        std::initializer_list<PropertySign> path;
        bool value;
    };
    // The first two cases store the opposite of the default, which proves that the stored value is
    // used. The last two fail to reach a value, one at the final sign and one on the way, and give
    // the default back.
    const BooleanCase boolean_cases[] = {
        {"true over a false default", false, {VL_ON_EXCEPTION, VL_HANDLER_ENABLED}, true},
        {"false over a true default", true, {VL_VALUE, VL_TRIM}, false},
        {"missing item", true, {VL_VALUE, VL_HANDLER_ENABLED}, true},
        {"missing step", false, {VL_PROPERTIES, VL_ON_EXCEPTION, VL_HANDLER_ENABLED}, false},
    };
    for (const BooleanCase& c : boolean_cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(widget->GetOwnBoo(c.default_value, c.path), c.value);
    }
}

TEST_F(WidgetBase, WidgetOutsideContainerHasNoDescription) {
    // The widget has a title, "OK", so the missing description comes from the missing container
    // and not from a lack of text.
    CLOOMRUN_AbstractWidget* widget = create(add_widget(test_static_sign, "OK"), test_static_sign);
    EXPECT_EQ(widget->GetDescription(), nullptr);
}

TEST_F(WidgetBase, FailingOverridesAreReportedUnderTheirStepAndReadingGoesOn) {
    struct Case {
        PropertySign sign;
        const char* context;
    };
    // Each sign is read in a different step of ReadProperties, and the box must name that step.
    const Case cases[] = {{VL_DYNAMIC_TITLE, "Exception (get simple title - Title)"},
                          {VL_DYNAMIC_AUTO_UPDATE, "Get Dynamic Boolean Property Exception"},
                          {VL_DYNAMIC_COLOUR, "Set Color Exception"},
                          {VL_DYNAMIC_TABSTOP, "Set Style Exception"},
                          {VL_DYNAMIC_CLIENT_EDGE, "Set StyleEx Exception"},
                          {VL_DYNAMIC_X, "Control Position Exception (X value)"},
                          {VL_DYNAMIC_HEIGHT, "Control Position Exception (height)"},
                          {VL_DYNAMIC_FONT_SIZE, "Set Font Exception (font size)"}};
    for (const Case& c : cases) {
        // The boxes of earlier cases are still listed, so the check below counts from here and
        // demands exactly one more.
        const std::size_t earlier_boxes = win32::user::boxes().size();
        ItemHandle item = add_widget(test_static_sign);
        dynamic(item, c.sign, 'F', "broken");
        CLOOMRUN_AbstractWidget* widget = clone(item, test_static_sign);
        // Set up before ReadProperties, which opens the box while it runs.
        win32::user::answer_box("CANCEL");

        // A failed override is reported but does not stop the reading, so the result is still
        // true.
        EXPECT_TRUE(widget->ReadProperties()) << c.context;

        ASSERT_EQ(win32::user::boxes().size(), earlier_boxes + 1) << c.context;
        const win32::user::Box box = win32::user::boxes().back();
        EXPECT_THAT(box.text, ::testing::StartsWith(std::string("\n\n") + c.context + "\nPANEL.broken"));
        // The low four bits of the flags hold the choice of buttons; the icon and other bits above
        // them are left out of the comparison.
        EXPECT_EQ(box.flags & 0xF, static_cast<unsigned>(MB_OKCANCEL)) << c.context;
        // The width is not overridden in any case, so finding its static value shows that the
        // reading of the position was carried through, even where the height or the X value
        // failed.
        EXPECT_EQ(widget->width(), 100) << c.context;
    }
}
