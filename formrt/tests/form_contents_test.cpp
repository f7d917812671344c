/*
 * Checks what an open form does with its child widgets: numbering them, routing messages,
 * validating before commands and closing, refreshing from the host, and painting. Tests write a
 * form item with add_form() and add_widget(), open it with show(), and mostly send window messages
 * straight to it. The order object supplies the values, and its ready flag decides whether the
 * note edit is valid. RecordingWidget keeps its notes in static storage, which the fixture empties
 * before each test.
 */
#include "form_fixture.h"
#include "test_widgets.h"

#include "loomrun/forms/form_signs.h"
#include "loomrun/forms/form_tree.h"
#include "loomrun/link_signs.h"
#include "loomrun/widgets/WidgetServer.h"
#include "loomrun/widgets/widget_signs.h"
#include "testing/temp_folder.h"

#include <memory>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

namespace {

constexpr int32_t recording_sign = 9101;

// A static widget that notes which of its operations the container routed to it.
class RecordingWidget : public TestStaticWidget {
public:
    using TestStaticWidget::TestStaticWidget;

    // The widget registered by the fixture serves as a pattern made without a host table; a clone
    // gets the table passed in and takes nothing else from the pattern.
    std::unique_ptr<CLOOMRUN_AbstractWidget> Clone(JNIEnv* host_table) const override {
        return std::make_unique<RecordingWidget>(host_table);
    }
    void OnDrawItem(int control_id, DRAWITEMSTRUCT*) override { drawn().push_back(control_id); }
    LRESULT OnCommand(WPARAM, HWND) override {
        ++commands();
        return 0;
    }

    // Shared by the pattern and its clones, so a test can read the notes without knowing which
    // widget made them.
    static std::vector<int>& drawn() {
        static std::vector<int> ids;
        return ids;
    }
    static int& commands() {
        static int count = 0;
        return count;
    }
};

class FormContents : public FormTest {
protected:
    FormContents() {
        loomrun_widget_server().Register(recording_sign, std::make_unique<RecordingWidget>(nullptr));
        // Static storage outlives a test, so notes of an earlier one would otherwise be counted
        // here.
        RecordingWidget::drawn().clear();
        RecordingWidget::commands() = 0;
    }

    // An edit of the order's note, valid only while the order is ready, failing quietly.
    void add_note_edit(ItemHandle form_item) {
        ItemHandle edit = add_widget(form_item, test_edit_sign);
        link(ensure(edit, VL_VALUE), VL_NEXT, 'V', "note");
        validation(edit, false, false, "Bad note");
    }
};

TEST_F(FormContents, ChildrenGetIdsFrom100AndDrawingReachesOnlyThem) {
    ItemHandle item = add_form(1, FormKind::popup);
    for (int each = 0; each < 3; ++each) add_widget(item, recording_sign);
    CLOOMRUN_Form* form = show(item);

    ASSERT_EQ(form->child_count(), 3);
    for (int index = 0; index < 3; ++index) EXPECT_EQ(GetDlgCtrlID(form->child(index)->window()), 100 + index);
    DRAWITEMSTRUCT data{};
    // The three children have the ids 100 to 102, so 99 and 103 lie just outside on either side
    // and must be ignored.
    for (WPARAM id : {99, 103, 101}) SendMessageW(form->window(), WM_DRAWITEM, id, reinterpret_cast<LPARAM>(&data));
    EXPECT_THAT(RecordingWidget::drawn(), ElementsAre(101));
    close(form);
}

TEST_F(FormContents, CommandWaitsForTheFocusedWidgetToBeValid) {
    ItemHandle item = add_form(1, FormKind::popup);
    add_note_edit(item);
    add_widget(item, recording_sign);
    CLOOMRUN_Form* form = show(item);
    const HWND edit_window = form->child(0)->window();
    const HWND button_window = form->child(1)->window();
    SetFocus(edit_window);
    SetWindowTextW(edit_window, u"second");
    // 101 is the id of the second child, the recording widget; the edit in front of it has 100.
    const WPARAM click = MAKEWPARAM(101, BN_CLICKED);

    // The form first stores and validates the focused edit, and only a valid one lets the command
    // through to the widget. Here ready is not set, so the command is dropped, not kept for later:
    // after the second click the count is 1, not 2.
    SendMessageW(form->window(), WM_COMMAND, click, reinterpret_cast<LPARAM>(button_window));
    EXPECT_EQ(RecordingWidget::commands(), 0);
    EXPECT_EQ(order.note, "second") << "the value was stored before it was validated";
    // The focus is checked only after the waiting messages have been handled.
    win32::user::pump();
    EXPECT_EQ(GetFocus(), edit_window);

    order.ready = true;
    SendMessageW(form->window(), WM_COMMAND, click, reinterpret_cast<LPARAM>(button_window));
    EXPECT_EQ(RecordingWidget::commands(), 1);
    EXPECT_THAT(win32::user::boxes(), IsEmpty());
    close(form);
}

TEST_F(FormContents, AcceptFailsWhileTheFocusedWidgetIsInvalid) {
    ItemHandle item = add_form(1, FormKind::popup);
    add_note_edit(item);
    CLOOMRUN_Form* form = show(item);
    SetFocus(form->child(0)->window());

    EXPECT_FALSE(form->Close(true));
    EXPECT_TRUE(IsWindow(form->window()));
    // The flag is set although closing failed, so it does not tell that the form has closed.
    EXPECT_TRUE(order.data_was_accepted);
    EXPECT_EQ(form->invalid_widget(), form->child(0));
    win32::user::pump();
    EXPECT_EQ(GetFocus(), form->child(0)->window());

    order.ready = true;
    EXPECT_TRUE(form->Close(true));
    EXPECT_FALSE(IsWindow(form->window()));
    // A closed form outlives its window, which is why form can still be asked for its window
    // above; it is deleted here, and the pointer must not be used afterwards.
    CLOOMRUN_Form::DeleteClosedForms();
}

TEST_F(FormContents, UpdateForAnObjectRefreshesWhatShowsItAndReattachingSwitchesObjects) {
    ItemHandle item = add_form(1, FormKind::popup);
    link(ensure(add_widget(item, test_dynamic_sign), VL_VALUE), VL_NEXT, 'V', "note");
    CLOOMRUN_Form* form = show(item);
    const HWND label = form->child(0)->window();
    const auto text_of = [label] {
        char16_t text[32] = {};
        GetWindowTextW(label, text, 32);
        return utf8(text);
    };
    EXPECT_EQ(text_of(), "first");

    order.note = "changed";
    // The result tells whether the form shows the given object. For another object nothing is
    // refreshed, so the label keeps its old text although the note has changed.
    EXPECT_FALSE(form->UpdateForObject(second_object, false));
    EXPECT_EQ(text_of(), "first");
    EXPECT_TRUE(form->UpdateForObject(object, false));
    EXPECT_EQ(text_of(), "changed");

    second.note = "other";
    // From here on the label reads from the second object, and the same call that was refused
    // above now succeeds.
    form->SetHostObject(second_object);
    EXPECT_TRUE(form->UpdateForObject(second_object, false));
    EXPECT_EQ(text_of(), "other");
    close(form);
}

TEST_F(FormContents, ColourValuesNameSystemColours) {
    struct Case {
        uint32_t stored;
        int system_colour;
    };
    // With the top bit set, the low bits are the index of a system colour: 0x80000005 gives index
    // 5. 0x40000000 gives a form the button face colour, but on a font it leaves the text colour
    // as it is.
    for (const Case& each : {Case{0x80000005, 5}, Case{0x40000000, COLOR_BTNFACE}}) {
        ItemHandle item = add_form(static_cast<int32_t>(each.system_colour), FormKind::popup);
        set_int(vlf_get_prop(vlf_get_prop(item, VL_PROPERTIES), VL_COMMON), VL_COLOUR,
                static_cast<int32_t>(each.stored));
        ItemHandle label = add_widget(item, recording_sign);
        set_int(vlf_get_sub_prop(label, std::vector<PropertySign>{VL_PROPERTIES, VL_COMMON, VL_FONT}.data(), 3),
                VL_COLOUR, static_cast<int32_t>(each.stored));
        CLOOMRUN_Form* form = show(item);
        const HDC dc = GetDC(form->window());

        SendMessageW(form->window(), WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
        EXPECT_EQ(form->colour(), GetSysColor(each.system_colour)) << each.stored;
        // A marker colour: it survives the message only where the label sets no text colour of its
        // own.
        SetTextColor(dc, 0x123456);
        SendMessageW(form->window(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                     reinterpret_cast<LPARAM>(form->child(0)->window()));
        const COLORREF expected_text = (each.stored & 0x40000000) != 0 ? 0x123456 : GetSysColor(5);
        EXPECT_EQ(GetTextColor(dc), expected_text) << each.stored;
        ReleaseDC(form->window(), dc);
        close(form);
    }
}

// A BMP of one red pixel: a 24-bit row padded to four bytes.
std::string red_pixel_bitmap() {
    std::string bytes;
    // Appends the value with its lowest byte first, the byte order of BMP files.
    const auto put = [&bytes](uint32_t value, int size) {
        for (int each = 0; each < size; ++each) bytes.push_back(static_cast<char>(value >> (8 * each)));
    };
    put('B' | 'M' << 8, 2);
    // The file size: 14 bytes of file header, 40 of info header and 4 of pixel data make 58. The
    // pixels start behind both headers, at 54.
    put(58, 4);
    put(0, 4);
    put(54, 4);
    put(40, 4);
    put(1, 4);
    put(1, 4);
    put(1, 2);
    put(24, 2);
    for (int field = 0; field < 6; ++field) put(0, 4);
    // Written lowest byte first this gives 00 00 FF, and BMP stores blue, green, red, so the pixel
    // is red. One more byte pads the row to four.
    put(0xff0000, 3);
    put(0, 1);
    return bytes;
}

TEST_F(FormContents, BackgroundPictureIsDrawnInsteadOfTheColourWhileItLoads) {
    TempFolder folder;
    folder.write("red.bmp", red_pixel_bitmap());
    struct Case {
        std::string file;
        bool picture;
    };
    for (const Case& each : {Case{folder.path("red.bmp"), true}, Case{folder.path("none.bmp"), false}}) {
        ItemHandle item = add_form(each.picture ? 1 : 2, FormKind::popup);
        ItemHandle settings = vlf_get_prop(vlf_get_prop(item, VL_PROPERTIES), VL_FORM_SETTINGS);
        set_bool(settings, VL_PICTURE_SHOWN, true);
        vlf_add_property(settings, String, VL_PICTURE_FILE, each.file.c_str());
        CLOOMRUN_Form* form = show(item);
        // A marker colour. Erasing with the picture leaves it alone; when the file cannot be
        // loaded, erasing determines the form's colour again and the marker is gone.
        form->set_colour(0x010203);
        const HDC dc = GetDC(form->window());

        SendMessageW(form->window(), WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
        EXPECT_EQ(form->colour() == 0x010203, each.picture) << each.file;
        // The picture has a single pixel, so red at (5, 5) shows that it is spread over the form
        // and not drawn once in the corner.
        EXPECT_EQ(GetPixel(dc, 5, 5) == RGB(255, 0, 0), each.picture) << each.file;
        ReleaseDC(form->window(), dc);
        close(form);
    }
}

TEST_F(FormContents, UnknownWidgetSignIsReportedAndLeftOut) {
    ItemHandle item = add_form(1, FormKind::popup);
    ItemHandle first = add_widget(item, test_static_sign);
    add_widget(item, 99);
    ItemHandle last = add_widget(item, test_edit_sign);
    // NO lets the program go on after the assertion box, so the form is still built from the
    // remaining widgets.
    win32::user::answer_box("NO");

    const std::unique_ptr<CLOOMRUN_Form> form = make_form(item, object);
    ASSERT_EQ(form->child_count(), 2);
    EXPECT_EQ(form->child(0)->widget_item(), first);
    // The unknown widget leaves no gap: the third item added becomes the child with index 1.
    EXPECT_EQ(form->child(1)->widget_item(), last);
    EXPECT_THAT(box_texts(),
                ElementsAre(StartsWith("OpenForm: Unknown child control 99 \n\n(File AbstractForm, Line ")));
}

TEST_F(FormContents, SecondInvalidNoticeOfAFormIsReportedAndStillShown) {
    ItemHandle item = add_form(1, FormKind::popup);
    CLOOMRUN_Form* form = show(item);
    // The assertion box's own loop shows the first notice before the box takes its answer.
    win32::user::answer_box("OK");
    win32::user::answer_box("NO");
    win32::user::answer_box("OK");

    form->MarkInvalid(u"first", false);
    form->MarkInvalid(u"second", false);
    win32::user::pump();
    // The assertion box comes first in the list because it opened first, even though the notice
    // "first" was answered before it.
    EXPECT_THAT(box_texts(), ElementsAre(StartsWith("Invalid widget already assigned"), "first", "second"));
    EXPECT_EQ(form->invalid_widget(), nullptr);
    close(form);
}

}  // namespace
