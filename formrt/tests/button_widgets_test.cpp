/*
 * Checks how buttons, labels, panels and group boxes look and react in a shown form. A test builds
 * a tree of form items, links them by name to members of the gadget host, and shows the form;
 * after that it reads the window's style bits, drives it with simulated input, or examines the
 * pixels of a snapshot. Links and stored properties are added before the form is shown. The gadget
 * outlives the forms made in a loop, so such tests set the members they depend on again in each
 * pass.
 */
#include "control_fixture.h"

#include "loomrun/forms/form_tree.h"
#include "loomrun/link_signs.h"
#include "loomrun/widgets/control_signs.h"
#include "loomrun/widgets/widget_signs.h"

#include "testing/png_image.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

using ::testing::IsEmpty;

namespace {

// The signs handed to control() to choose which kind of widget it makes.
constexpr PropertySign button_sign = 1;
constexpr PropertySign label_sign = 2;
constexpr PropertySign group_box_sign = 3;
constexpr PropertySign panel_sign = 4;
constexpr PropertySign string_edit_sign = 8;
// Compared with the style under BS_TYPEMASK, so the alignment and notify bits play no part.
constexpr DWORD owner_drawn_type = 0xB;
// Owner-drawn with the title at the top left, where the moved edges move it whole.
constexpr int32_t owner_drawn_top_left = 0x8 | 0x0100 | 0x0400;

// A 24-bit bitmap file of one colour.
std::string bmp_file(int width, int height, COLORREF colour) {
    // Rows of a bitmap file are padded to a multiple of 4 bytes: a width of 1 takes 3 bytes and
    // gets a row of 4, a width of 4 takes 12 and needs no padding.
    const int row = (width * 3 + 3) / 4 * 4;
    // Appends the lowest byte first, as the format demands: 54 in 4 bytes becomes 36 00 00 00 in
    // hex.
    const auto le = [](std::string& out, uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    std::string file = "BM";
    // The size of the whole file, which is 54 + 12 * 4 = 102 for a 4 by 4 picture.
    le(file, static_cast<uint32_t>(54 + row * height), 4);
    le(file, 0, 4);
    // The pixels start after the 14 bytes of file header and the 40 bytes of info header, whose
    // own size follows next.
    le(file, 54, 4);
    le(file, 40, 4);
    // The width lands at offset 18 and the height at offset 22. The picture test overwrites bytes
    // at these offsets, so fields before them must keep their sizes.
    le(file, static_cast<uint32_t>(width), 4);
    le(file, static_cast<uint32_t>(height), 4);
    le(file, 1, 2);
    le(file, 24, 2);
    le(file, 0, 4);
    le(file, static_cast<uint32_t>(row * height), 4);
    le(file, 2835, 4);
    le(file, 2835, 4);
    le(file, 0, 4);
    le(file, 0, 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The format stores a pixel as blue, green, red, the reverse of the order in RGB().
            file.push_back(static_cast<char>(GetBValue(colour)));
            file.push_back(static_cast<char>(GetGValue(colour)));
            file.push_back(static_cast<char>(GetRValue(colour)));
        }
        file.append(static_cast<std::size_t>(row - width * 3), '\0');
    }
    return file;
}

// The smallest rectangle holding the pixels the test asks for, inside the border of 4 pixels.
RECT ink(const Png& image, const std::function<bool(COLORREF)>& wanted) {
    // The box starts inside out, so when no pixel matches, right stays below left; the tests use
    // that to tell whether anything was drawn. The right and bottom edges are inclusive, unlike
    // those of an ordinary RECT.
    RECT box{image.width, image.height, -1, -1};
    for (int y = 4; y < image.height - 4; ++y) {
        for (int x = 4; x < image.width - 4; ++x) {
            if (!wanted(image.at(x, y))) continue;
            box.left = std::min<LONG>(box.left, x);
            box.top = std::min<LONG>(box.top, y);
            box.right = std::max<LONG>(box.right, x);
            box.bottom = std::max<LONG>(box.bottom, y);
        }
    }
    return box;
}

// Near-black only, which separates the title's text from the red of the test picture: its red
// channel of 255 fails the first comparison.
bool dark(COLORREF colour) { return GetRValue(colour) < 64 && GetGValue(colour) < 64 && GetBValue(colour) < 64; }

// Adds what button tests share to the control fixture: building a button, linking its click list
// and taking snapshots. The folder holds the bitmaps a test writes as well as the snapshot file.
class ButtonWidgets : public ControlTest {
protected:
    // The rectangle is 90 wide and 30 high, so tests with several buttons step x by 100 to keep
    // them from overlapping.
    ItemHandle button(ItemHandle form_item, const char* title, int32_t style = BS_PUSHBUTTON, int x = 10) {
        return control(form_item, button_sign, {x, 10, 90, 30}, style, title);
    }

    // The list at 114 calling the routine.
    static void on_click(ItemHandle widget_item, const char* routine) {
        gadget_link(ensure(widget_item, VL_VALUE), 1, 'P', routine);
    }

    // The same file is written anew for every snapshot. It is read into a Png before returning, so
    // an earlier picture can still be compared with a later one.
    Png snapshot_of(HWND window) {
        const std::string path = folder.path("snapshot.png");
        EXPECT_TRUE(win32::user::snapshot(window, path));
        return read_png(path);
    }

    TempFolder folder;
};

// Either the style or the picture flag alone is enough to make the button owner-drawn. The flag
// replaces the stored BS_PUSHBUTTON type, and an owner-drawn button does not count as a default
// button.
TEST_F(ButtonWidgets, OwnerDrawnWhenTheStyleOrThePictureFlagAsks) {
    struct Case {
        const char* name;
        int32_t style;
        bool picture_flag;
        DWORD type;
        bool default_button;
    };
    const Case cases[] = {
        {"plain", BS_PUSHBUTTON, false, BS_PUSHBUTTON, false},
        {"default", BS_DEFPUSHBUTTON, false, BS_DEFPUSHBUTTON, true},
        {"style bit 8", 0x8, false, owner_drawn_type, false},
        {"picture flag", BS_PUSHBUTTON, true, owner_drawn_type, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ItemHandle form_item = gadget_form();
        ItemHandle item = button(form_item, "Go", c.style);
        if (c.picture_flag) set_bool(group(item, VL_BUTTON), VL_PICTURE, true);
        CLOOMRUN_Form* form = show_gadget(form_item);
        EXPECT_EQ(GetWindowLongW(form->child(0)->window(), GWL_STYLE) & BS_TYPEMASK, c.type);
        EXPECT_EQ(form->child(0)->IsDefaultButton(), c.default_button);
        close(form);
    }
}

// The centre value 2 sets both bits of its mask, and values outside 1 to 3 set none. As the style
// starts with the full mask, a vertical 1 has to turn 0x0C00 into 0x0400 rather than merely add a
// bit, and 7 has to leave 0.
TEST_F(ButtonWidgets, AlignmentBindingsChooseTheirBits) {
    struct Case {
        PropertySign sign;
        int32_t value;
        DWORD mask;
        DWORD bits;
    };
    const Case cases[] = {
        {VL_DYNAMIC_VERTICAL_ALIGNMENT, 1, 0x0C00, 0x0400},   {VL_DYNAMIC_VERTICAL_ALIGNMENT, 2, 0x0C00, 0x0C00},
        {VL_DYNAMIC_VERTICAL_ALIGNMENT, 3, 0x0C00, 0x0800},   {VL_DYNAMIC_VERTICAL_ALIGNMENT, 7, 0x0C00, 0},
        {VL_DYNAMIC_HORIZONTAL_ALIGNMENT, 1, 0x0300, 0x0100}, {VL_DYNAMIC_HORIZONTAL_ALIGNMENT, 2, 0x0300, 0x0300},
        {VL_DYNAMIC_HORIZONTAL_ALIGNMENT, 3, 0x0300, 0x0200}, {VL_DYNAMIC_HORIZONTAL_ALIGNMENT, 0, 0x0300, 0},
    };
    for (const Case& c : cases) {
        ItemHandle form_item = gadget_form();
        // Stored bits of the other values are cleared first.
        ItemHandle item = button(form_item, "Go", static_cast<int32_t>(BS_PUSHBUTTON | c.mask));
        bound_entry(item, c.sign, 'V', "number");
        // Set before the form is shown, because the style is read right after showing, with no
        // update in between.
        gadget.number = c.value;
        CLOOMRUN_Form* form = show_gadget(form_item);
        EXPECT_EQ(GetWindowLongW(form->child(0)->window(), GWL_STYLE) & c.mask, c.bits) << c.sign << " " << c.value;
        close(form);
    }
}

// The click list and the update event raise different counters, and both must stand at exactly 1,
// so one click may run neither of them twice.
TEST_F(ButtonWidgets, ClickRunsTheListThenTheButtonsUpdateEvent) {
    ItemHandle form_item = gadget_form();
    ItemHandle item = button(form_item, "Go");
    on_click(item, "click");
    gadget_link(event(item, VL_LIFE_EVENTS, VL_ON_UPDATE), 1, 'P', "update");
    CLOOMRUN_Form* form = show_gadget(form_item);

    win32::user::click("Go");
    // Messages the click left in the queue are handled here, before the counters are read.
    win32::user::pump();
    EXPECT_EQ(gadget.clicks, 1);
    EXPECT_EQ(gadget.updates, 1);
    close(form);
}

// The click comes while the edit has the focus and gadget.ready is false. The cancel button runs
// its list and the focus does not return to the edit; the plain button runs nothing and the edit
// has the focus again afterwards.
TEST_F(ButtonWidgets, OnlyACancelButtonRunsWhileTheFocusedEditIsInvalid) {
    struct Case {
        bool cancel;
        int clicks;
        bool focus_back_in_edit;
    };
    for (const Case& c : {Case{true, 1, false}, Case{false, 0, true}}) {
        SCOPED_TRACE(c.cancel ? "cancel button" : "plain button");
        // Carried over from the previous pass otherwise, where the cancel button has already
        // counted one click.
        gadget.clicks = 0;
        gadget.ready = false;
        ItemHandle form_item = gadget_form();
        ItemHandle edit = control(form_item, string_edit_sign, {10, 50, 100, 22}, WS_TABSTOP | WS_BORDER);
        bind(edit, 'V', "text");
        quiet_validation(edit);
        ItemHandle item = button(form_item, "Go");
        on_click(item, "click");
        set_bool(group(item, VL_BUTTON), VL_CANCEL, c.cancel);
        CLOOMRUN_Form* form = show_gadget(form_item);
        const HWND edit_window = form->child(0)->window();
        // The edit must hold the focus before the click, since it is the loss of it that is
        // tested.
        SetFocus(edit_window);

        win32::user::click("Go");
        win32::user::pump();
        EXPECT_EQ(gadget.clicks, c.clicks);
        EXPECT_EQ(GetFocus() == edit_window, c.focus_back_in_edit);
        close(form);
    }
}

// First and Second are both default buttons but run different routines, so one click and no update
// show that Enter pressed the first alone. Escape then runs the cancel button's list, and the
// modal call returns false.
TEST_F(ButtonWidgets, EnterAndEscapePressTheFirstDefaultAndCancelButtons) {
    ItemHandle form_item = gadget_form();
    button(form_item, "Plain", BS_PUSHBUTTON, 10);
    on_click(button(form_item, "First", BS_DEFPUSHBUTTON, 110), "click");
    on_click(button(form_item, "Second", BS_DEFPUSHBUTTON, 210), "update");
    ItemHandle cancel = button(form_item, "Cancel", BS_PUSHBUTTON, 310);
    on_click(cancel, "dismiss");
    set_bool(group(cancel, VL_BUTTON), VL_CANCEL, true);
    // Starts as true so that the false expected at the end can only come from the run.
    gadget.data_was_accepted = true;
    // Both keys are queued before the form exists, because DisplayModal returns only when the form
    // is done and leaves no later chance to press them.
    win32::user::key("Enter");
    win32::user::key("Esc");

    EXPECT_FALSE(CLOOMRUN_Form::DisplayModal(make_form(form_item, corerun::handle_of(gadget), "GADGET")));
    EXPECT_EQ(gadget.clicks, 1);
    EXPECT_EQ(gadget.updates, 0);
    EXPECT_FALSE(gadget.data_was_accepted);
}

// With BS_NOTIFY a button also tells its parent about gaining the focus, and that notice runs the
// same list as a click.
TEST_F(ButtonWidgets, NotifyingButtonRunsItsListOnFocusToo) {
    ItemHandle form_item = gadget_form();
    on_click(button(form_item, "Go", BS_PUSHBUTTON | BS_NOTIFY), "click");
    CLOOMRUN_Form* form = show_gadget(form_item);

    // SetFocus sends its messages before it returns, so the count can be read without a pump.
    SetFocus(form->child(0)->window());
    EXPECT_EQ(gadget.clicks, 1);
    close(form);
}

TEST_F(ButtonWidgets, PressedOwnerDrawnTitleMovesTwoPixelsRightAndDown) {
    ItemHandle form_item = gadget_form();
    button(form_item, "Go", owner_drawn_top_left);
    CLOOMRUN_Form* form = show_gadget(form_item);
    const HWND window = form->child(0)->window();

    const RECT up = ink(snapshot_of(window), dark);
    // Puts the button into its pressed look without a click, so no list runs and the state holds
    // for the second snapshot.
    SendMessageW(window, BM_SETSTATE, TRUE, 0);
    const RECT down = ink(snapshot_of(window), dark);
    // If no title were drawn, both boxes would stay inside out with differences of 0; this check
    // tells that apart from a title that failed to move.
    ASSERT_GE(up.right, up.left) << "the title shows";
    EXPECT_EQ(down.left - up.left, 2);
    EXPECT_EQ(down.top - up.top, 2);
    close(form);
}

// The title is drawn twice, and the grey copy may cover parts of the white one. The white copy
// lies further right and down, so its right and bottom edges stay visible, and these are the ones
// compared.
TEST_F(ButtonWidgets, DisabledOwnerDrawnTitleIsWhiteTwoPixelsUnderTheGreyText) {
    ItemHandle form_item = gadget_form();
    ItemHandle item = button(form_item, "Go", owner_drawn_top_left);
    // The button is enabled only while gadget.flag holds, and the test leaves the flag as the
    // fixture made it.
    gadget_link(condition(item, VL_ENABLED), 1, 'V', "flag");
    CLOOMRUN_Form* form = show_gadget(form_item);

    const Png image = snapshot_of(form->child(0)->window());
    const COLORREF grey = GetSysColor(COLOR_GRAYTEXT);
    const RECT grey_text = ink(image, [&](COLORREF colour) { return colour == grey; });
    const RECT white_text = ink(image, [](COLORREF colour) { return colour == RGB(255, 255, 255); });
    ASSERT_GE(grey_text.right, grey_text.left) << "the grey title shows";
    EXPECT_EQ(white_text.right - grey_text.right, 2);
    EXPECT_EQ(white_text.bottom - grey_text.bottom, 2);
    close(form);
}

TEST_F(ButtonWidgets, PictureShowsInsteadOfTheTitleUnlessTheFileGivesNone) {
    folder.write("red.bmp", bmp_file(4, 4, RGB(255, 0, 0)));
    // Begins with the right two letters, so the failure has to be noticed further on than the
    // signature.
    folder.write("damaged.bmp", "BM this is no bitmap");
    std::string huge = bmp_file(1, 1, RGB(255, 0, 0));
    // Replaces the low two bytes of width and height, so each 1 becomes 0x7F7F = 32639, while the
    // file still holds the data of a single pixel.
    huge[18] = huge[19] = huge[22] = huge[23] = '\x7F';
    folder.write("huge.bmp", huge);
    struct Case {
        const char* file;
        bool red;
    };
    const Case cases[] = {{"red.bmp", true}, {"damaged.bmp", false}, {"huge.bmp", false},
                          {"missing.bmp", false}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ItemHandle form_item = gadget_form();
        ItemHandle item = button(form_item, "Go", BS_PUSHBUTTON);
        set_bool(group(item, VL_BUTTON), VL_PICTURE, true);
        bound_entry(item, VL_DYNAMIC_PICTURE_NAME, 'V', "picture");
        // The empty case hands over an empty name itself, not a path inside the folder.
        gadget.picture = *c.file != '\0' ? folder.path(c.file) : "";
        CLOOMRUN_Form* form = show_gadget(form_item);

        const Png image = snapshot_of(form->child(0)->window());
        // A drawn picture covers the centre of the button, so one pixel there decides the case.
        EXPECT_EQ(image.at(image.width / 2, image.height / 2) == RGB(255, 0, 0), c.red);
        const RECT title = ink(image, dark);
        // Picture and title exclude each other: dark pixels must be found exactly when the red is
        // missing.
        EXPECT_EQ(title.right >= title.left, !c.red) << "the title shows instead";
        close(form);
    }
}

TEST_F(ButtonWidgets, PictureNameDifferingOnlyInCaseKeepsTheLoadedPicture) {
    folder.write("red.bmp", bmp_file(4, 4, RGB(255, 0, 0)));
    ItemHandle form_item = gadget_form();
    ItemHandle item = button(form_item, "Go", BS_PUSHBUTTON);
    set_bool(group(item, VL_BUTTON), VL_PICTURE, true);
    bound_entry(item, VL_DYNAMIC_PICTURE_NAME, 'V', "picture");
    gadget.picture = folder.path("red.bmp");
    CLOOMRUN_Form* form = show_gadget(form_item);
    const HWND window = form->child(0)->window();
    // Takes a new snapshot on every call, so it sees the name the gadget holds at that moment.
    const auto centre = [&] {
        const Png image = snapshot_of(window);
        return image.at(image.width / 2, image.height / 2);
    };
    EXPECT_EQ(centre(), RGB(255, 0, 0));

    // With the file gone a second load could not succeed, so red under the upper-case name proves
    // that the loaded picture was kept.
    std::filesystem::remove(folder.path("red.bmp"));
    gadget.picture = folder.path("RED.BMP");
    EXPECT_EQ(centre(), RGB(255, 0, 0)) << "no load is tried";
    // This file was never written. The different name makes the old picture go, and as no update
    // is called, drawing alone has to notice the change.
    gadget.picture = folder.path("blue.bmp");
    EXPECT_NE(centre(), RGB(255, 0, 0));
    close(form);
}

// A name whose file is missing falls back to the title, but with no name property at all the label
// shows neither picture nor title.
TEST_F(ButtonWidgets, LabelWithAPictureIsOwnerDrawnWhateverItsAlignment) {
    folder.write("red.bmp", bmp_file(4, 4, RGB(255, 0, 0)));
    struct Case {
        const char* file;
        int32_t style;
        bool red;
        bool title;
    };
    const Case cases[] = {
        {"red.bmp", SS_RIGHT, true, false},
        {"red.bmp", SS_LEFT, true, false},
        {"missing.bmp", SS_RIGHT, false, true},
        {nullptr, SS_RIGHT, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file != nullptr ? c.file : "no name");
        ItemHandle form_item = gadget_form();
        ItemHandle item = control(form_item, label_sign, {10, 10, 90, 30}, c.style, "Name");
        ItemHandle dynamic = dynamic_item(item);
        set_bool(dynamic, VL_PICTURE, true);
        // Here the name is a stored string, not a link to a host member as in the button tests.
        if (c.file != nullptr) vlf_add_property(dynamic, String, VL_PICTURE_NAME, folder.path(c.file).c_str());
        CLOOMRUN_Form* form = show_gadget(form_item);
        const HWND window = form->child(0)->window();

        // The low five bits hold the type of a static control, and SS_LEFT (0) and SS_RIGHT (2)
        // are such types too. Owner drawing therefore takes the place of the alignment in the
        // style.
        EXPECT_EQ(GetWindowLongW(window, GWL_STYLE) & 0x1F, SS_OWNERDRAW);
        const Png image = snapshot_of(window);
        EXPECT_EQ(image.at(image.width / 2, image.height / 2) == RGB(255, 0, 0), c.red);
        const RECT title = ink(image, dark);
        EXPECT_EQ(title.right >= title.left, c.title);
        close(form);
    }
}

// The panel is stored as sunken, yet the bound flag decides: false removes the bit when the form
// is shown, true brings it back on the next update.
TEST_F(ButtonWidgets, PanelSinksOnItsBindingAndTheGroupBoxIsAButton) {
    ItemHandle form_item = gadget_form();
    ItemHandle panel = control(form_item, panel_sign, {10, 10, 100, 50}, SS_SUNKEN);
    bound_entry(panel, VL_DYNAMIC_SUNKEN, 'V', "flag");
    control(form_item, group_box_sign, {120, 10, 100, 50}, BS_GROUPBOX, "Group");
    gadget.flag = false;
    CLOOMRUN_Form* form = show_gadget(form_item);

    EXPECT_EQ(GetWindowLongW(form->child(0)->window(), GWL_STYLE) & SS_SUNKEN, 0);
    gadget.flag = true;
    form->UpdateFromHost(nullptr);
    EXPECT_EQ(GetWindowLongW(form->child(0)->window(), GWL_STYLE) & SS_SUNKEN, SS_SUNKEN);
    char16_t class_name[16] = {};
    // The group box was added second, so it is child 1; its 6-letter class name fits the 16 units
    // with the terminator.
    GetClassNameW(form->child(1)->window(), class_name, 16);
    EXPECT_EQ(std::u16string(class_name), u"Button");
    close(form);
}

}  // namespace
