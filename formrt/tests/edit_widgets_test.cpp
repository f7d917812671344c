/*
 * Builds small forms holding text, integer and double edits, shows them, and checks what typing,
 * leaving a field or a refresh does to the bound host value and to the text on screen. A test
 * first writes the form item with edit() and any settings, then opens it with show_gadget(), so
 * settings must be in place before that call. From then on it acts through the window and the
 * simulated clock and reads the shared gadget, the beep count and the list of boxes. Tests that
 * build several forms reset row_ and close one form before making the next.
 */
#include "control_fixture.h"

#include "loomrun/link_signs.h"
#include "loomrun/forms/form_signs.h"
#include "loomrun/widgets/control_signs.h"
#include "loomrun/widgets/widget_signs.h"

#include <clocale>
#include <string>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The sign picks the kind of edit. In these tests the double edit is bound with link kind 'v', the
// integer and string edits with 'V'.
constexpr PropertySign integer_edit_sign = 5;
constexpr PropertySign string_edit_sign = 8;
constexpr PropertySign double_edit_sign = 16;
constexpr int32_t edit_style = WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;

class EditWidgets : public ControlTest {
protected:
    // An edit of the feature in a row of its own; the first is at the top.
    ItemHandle edit(ItemHandle form_item, PropertySign sign, char kind, const char* feature) {
        // Rows are 30 units apart and an edit is 22 high: the first sits at y = 10, the second at
        // y = 40. Since row_ counts on, a test that makes a second form sets it back to 0.
        ItemHandle item = control(form_item, sign, {10, 10 + 30 * row_++, 200, 22}, edit_style);
        bind(item, kind, feature);
        return item;
    }

    // The base is written unchecked, so tests can also pass values such as 1, 3 or 17 and see how
    // the edit copes with them.
    static void number_base(ItemHandle item, int32_t base) {
        set_int(group(item, VL_INTEGER_EDIT), VL_NUMBER_BASE, base);
    }

    // Integer and double edits keep their range in groups of their own, hence group_sign. The
    // limits are whole numbers for both, and limits and message are written as literal links, not
    // as plain properties.
    static void range(ItemHandle item, PropertySign group_sign, int32_t minimum, int32_t maximum,
                      const char* message) {
        ItemHandle range = ensure(group(item, group_sign), VL_RANGE);
        literal_integer(ensure(range, VL_MINIMUM), VL_NEXT, minimum);
        literal_integer(ensure(range, VL_MAXIMUM), VL_NEXT, maximum);
        literal(ensure(range, VL_MESSAGE), VL_NEXT, String, message);
        set_bool(range, VL_RANGE_BEEP, true);
    }

    // The text as the user leaves it: typed over the whole field, then the focus goes.
    static void leave_with(CLOOMRUN_AbstractWidget* widget, const char16_t* text) {
        // The window needs the focus first: dropping a focus it never had would send no loss of
        // focus, and nothing would be stored.
        SetFocus(widget->window());
        SetWindowTextW(widget->window(), text);
        SetFocus(nullptr);
    }

    int row_ = 0;
};

// The linked "update" procedure counts the stores, so a second store of the same text would show
// up as well.
TEST_F(EditWidgets, TypingStoresOnceOnTheFirstTickMoreThan1700MillisecondsAfterTheLastKey) {
    ItemHandle form_item = gadget_form();
    ItemHandle item = edit(form_item, string_edit_sign, 'V', "text");
    gadget_link(event(item, VL_LIFE_EVENTS, VL_ON_UPDATE), 1, 'P', "update");
    CLOOMRUN_Form* form = show_gadget(form_item);
    SetFocus(form->child(0)->window());

    // The expected "Bob", with nothing left of "Ann", relies on the first key replacing the text
    // that was there when the focus arrived.
    win32::user::type("Bob");
    win32::user::advance_clock(1700);
    win32::user::pump();
    EXPECT_EQ(gadget.text, "Ann") << "the tick at 1700 ms is not more than 1700 ms after";
    // The clock now stands at 3400 ms after the last key, so a tick beyond the 1700 ms limit has
    // come.
    win32::user::advance_clock(1700);
    win32::user::pump();
    EXPECT_EQ(gadget.text, "Bob");
    EXPECT_EQ(gadget.updates, 1);
    EXPECT_EQ(text_of(form->child(0)->window()), "Bob");

    // A long further wait shows that the store is not repeated while no key is pressed.
    win32::user::advance_clock(10000);
    win32::user::pump();
    EXPECT_EQ(gadget.updates, 1);
    close(form);
}

// The edits' own writes of the host value at every refresh store nothing later.
TEST_F(EditWidgets, RefreshesStartNoStore) {
    ItemHandle form_item = gadget_form();
    for (const auto& [sign, kind, feature] :
         {std::tuple{string_edit_sign, 'V', "text"}, std::tuple{integer_edit_sign, 'V', "number"},
          std::tuple{double_edit_sign, 'v', "amount"}}) {
        gadget_link(event(edit(form_item, sign, kind, feature), VL_LIFE_EVENTS, VL_ON_UPDATE), 1, 'P', "update");
    }
    CLOOMRUN_Form* form = show_gadget(form_item);

    for (int refresh = 0; refresh < 3; ++refresh) {
        // A refresh writes the window text, which could pass for typing. The 10000 ms that follow
        // are far beyond the 1700 ms delay, so a store begun by mistake would have happened by the
        // checks below.
        form->UpdateFromHost(nullptr);
        win32::user::advance_clock(10000);
        win32::user::pump();
    }
    EXPECT_EQ(gadget.updates, 0);
    EXPECT_EQ(gadget.stores, 0);
    // The field shows 1.7504 as "1.750", so a store read back from the text would have left 1.75
    // here.
    EXPECT_EQ(gadget.amount, 1.7504);
    EXPECT_EQ(win32::user::beep_count(), 0);
    close(form);
}

TEST_F(EditWidgets, WithoutAutoUpdateOnlyLeavingStores) {
    ItemHandle form_item = gadget_form();
    ItemHandle item = edit(form_item, string_edit_sign, 'V', "text");
    set_bool(group(item, VL_COMMON), VL_AUTO_UPDATE, false);
    CLOOMRUN_Form* form = show_gadget(form_item);
    SetFocus(form->child(0)->window());

    win32::user::type("Bob");
    // 5000 ms would be ample for the delayed store if automatic updating were still on.
    win32::user::advance_clock(5000);
    win32::user::pump();
    EXPECT_EQ(gadget.text, "Ann");
    SetFocus(nullptr);
    EXPECT_EQ(gadget.text, "Bob");
    close(form);
}

TEST_F(EditWidgets, FullFieldMovesOnOnlyWithTheAutoTabFlag) {
    for (const bool auto_tab : {true, false}) {
        SCOPED_TRACE(auto_tab ? "auto-tab" : "no auto-tab item");
        row_ = 0;
        ItemHandle form_item = gadget_form();
        ItemHandle item = edit(form_item, string_edit_sign, 'V', "text");
        // The limit of 5 equals the length of "abcde", so the last key fills the field exactly.
        literal_integer(ensure(group(item, VL_VALUE), VL_TEXT_LIMIT), VL_NEXT, 5);
        // The flag goes under the VL_VALUE that ensure() gives on the item itself, while the limit
        // goes under the one from group().
        if (auto_tab) set_int(ensure(item, VL_VALUE), VL_AUTO_TAB, 1);
        // The second edit gives the focus somewhere to go; with a single field, moving on could
        // not be told from staying.
        edit(form_item, string_edit_sign, 'V', "picture");
        CLOOMRUN_Form* form = show_gadget(form_item);
        const HWND first = form->child(0)->window();
        SetFocus(first);

        win32::user::type("abcde");
        win32::user::pump();
        EXPECT_EQ(GetFocus(), auto_tab ? form->child(1)->window() : first);
        close(form);
    }
}

TEST_F(EditWidgets, IntegerEditRefusesCharactersThatAreNoDigitsOfItsBase) {
    struct Case {
        int32_t base;
        const char16_t* text;
        DWORD caret;
        const char* typed;
        const char* result;
        int beeps;
    };
    // A refused character costs one beep and leaves the text alone. In base 16 "g-xaF" loses g, -
    // and x, giving "aF" and 3 beeps. A sign is taken only in base 10 and only at the start: "-"
    // is refused behind "12" but accepted before it. Base 3 filters nothing, so even "x9" passes.
    const Case cases[] = {
        {16, u"", 0, "g-xaF", "aF", 3},
        {10, u"12", 2, "-", "12", 1},
        {10, u"12", 0, "-", "-12", 0},
        {10, u"", 0, "+", "+", 0},
        {2, u"", 0, "1201", "101", 1},
        {8, u"", 0, "789", "7", 2},
        {3, u"", 0, "x9", "x9", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " in base " + std::to_string(c.base));
        row_ = 0;
        ItemHandle form_item = gadget_form();
        number_base(edit(form_item, integer_edit_sign, 'V', "number"), c.base);
        CLOOMRUN_Form* form = show_gadget(form_item);
        const HWND window = form->child(0)->window();
        SetFocus(window);
        // The text is set after the focus arrives, and the equal ends of EM_SETSEL then leave a
        // bare caret with no selection, so typed characters are inserted and do not replace the
        // text.
        SetWindowTextW(window, c.text);
        SendMessageW(window, EM_SETSEL, c.caret, c.caret);
        win32::user::reset_beeps();

        win32::user::type(c.typed);
        win32::user::pump();
        EXPECT_EQ(text_of(window), c.result);
        EXPECT_EQ(win32::user::beep_count(), c.beeps);
        close(form);
    }
}

TEST_F(EditWidgets, IntegersShowAndReadBackInTheirBase) {
    struct Case {
        int32_t base;
        int32_t value;
        const char* shown;
        bool kept_on_leaving;  // read back, the text overflows: a beep, nothing stored
    };
    // Outside base 10 a negative number is shown as its unsigned 32-bit pattern: -1 in base 16 is
    // "FFFFFFFF". Read back, that is 4294967295, above the largest int32_t 2147483647, so leaving
    // beeps and keeps the host value. Bases 1 and 17 fall back to decimal; in base 17 the value 12
    // would have been a single digit.
    const Case cases[] = {
        {10, -42, "-42", false},
        {2, 5, "101", false},
        {2, -2, "11111111111111111111111111111110", true},
        {8, 8, "10", false},
        {16, 255, "FF", false},
        {16, -1, "FFFFFFFF", true},
        {1, 12, "12", false},
        {17, 12, "12", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.shown) + " in base " + std::to_string(c.base));
        row_ = 0;
        ItemHandle form_item = gadget_form();
        number_base(edit(form_item, integer_edit_sign, 'V', "number"), c.base);
        gadget.number = c.value;
        gadget.stores = 0;
        CLOOMRUN_Form* form = show_gadget(form_item);
        const HWND window = form->child(0)->window();
        EXPECT_EQ(text_of(window), c.shown);
        win32::user::reset_beeps();

        // The focus comes and goes without any typing, so even a field whose text reads back
        // correctly must store nothing.
        SetFocus(window);
        SetFocus(nullptr);
        EXPECT_EQ(gadget.number, c.value);
        EXPECT_EQ(gadget.stores, 0);
        EXPECT_EQ(win32::user::beep_count(), c.kept_on_leaving ? 1 : 0);
        close(form);
    }
}

TEST_F(EditWidgets, IntegerTextsAreReadWhole) {
    struct Case {
        const char16_t* text;
        int32_t stored;
        int beeps;
    };
    // The string must outlive the table below, which holds only a pointer to its characters. Its
    // length matters: cut to nine digits it would fit an int32_t and be stored, where the whole
    // number overflows.
    const std::u16string thousand(1000, u'1');
    // Reading skips leading blanks, takes a sign and stops at the first character that is no
    // digit, so "  +17kg" gives 17 and a lone "-" gives 0 without a beep. 2147483648 is one more
    // than an int32_t holds, so it beeps and the 41 stays.
    const Case cases[] = {{u"-", 0, 0}, {u"  +17kg", 17, 0}, {thousand.c_str(), 41, 1}, {u"2147483648", 41, 1}};
    for (const Case& c : cases) {
        row_ = 0;
        ItemHandle form_item = gadget_form();
        edit(form_item, integer_edit_sign, 'V', "number");
        gadget.number = 41;
        CLOOMRUN_Form* form = show_gadget(form_item);
        win32::user::reset_beeps();

        leave_with(form->child(0), c.text);
        EXPECT_EQ(gadget.number, c.stored) << c.stored;
        EXPECT_EQ(win32::user::beep_count(), c.beeps) << c.stored;
        close(form);
    }
}

TEST_F(EditWidgets, DoubleFormatIsUsedOnlyWhenItIsOneConversionOfADouble) {
    struct Case {
        const char* format;
        const char* shown;
    };
    // "%%" prints a plain percent sign and is allowed. "%s", "%d" and "%n" expect another argument
    // type, "%*f" an additional int and "%f%f" a second double. "%.500f" does convert one double,
    // but 2.5 would take 502 characters. Refused and missing formats alike fall back to three
    // decimals.
    const Case cases[] = {
        {"%.2f", "2.50"},   {"%8.1e", " 2.5e+00"}, {"%.2f%%", "2.50%"}, {"%s", "2.500"},   {"%d", "2.500"},
        {"%n", "2.500"},    {"%*f", "2.500"},      {"%f%f", "2.500"},  {"%.500f", "2.500"}, {nullptr, "2.500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format != nullptr ? c.format : "no format");
        row_ = 0;
        ItemHandle form_item = gadget_form();
        ItemHandle item = edit(form_item, double_edit_sign, 'v', "amount");
        if (c.format != nullptr) literal(ensure(group(item, VL_DOUBLE_EDIT), VL_DOUBLE_FORMAT), VL_NEXT, String, c.format);
        gadget.amount = 2.5;
        CLOOMRUN_Form* form = show_gadget(form_item);
        EXPECT_EQ(text_of(form->child(0)->window()), c.shown);
        close(form);
    }
}

TEST_F(EditWidgets, DoubleTextsThatCannotBeReadBeepAndShowTheHostValueAgain) {
    struct Case {
        const char16_t* text;
        double stored;
        const char* shown;
        int beeps;
    };
    const std::u16string nines(1000, u'9');
    // Leaving with "1.750" keeps the finer 1.7504, because the text is the one already shown.
    // "0x1p3" is read only up to the x and gives 0, not the 8 of a hexadecimal float. A thousand
    // nines exceed the largest double, so they beep like "abc", and the old value is shown again.
    const Case cases[] = {
        {u"1.750", 1.7504, "1.750", 0},  // the text it showed stores nothing
        {u"2.25", 2.25, "2.250", 0},
        {u"abc", 1.7504, "1.750", 1},
        {u"inf", 1.7504, "1.750", 1},
        {u"nan", 1.7504, "1.750", 1},
        {u"0x1p3", 0.0, "0.000", 0},
        {nines.c_str(), 1.7504, "1.750", 1},
    };
    for (const Case& c : cases) {
        row_ = 0;
        ItemHandle form_item = gadget_form();
        edit(form_item, double_edit_sign, 'v', "amount");
        gadget.amount = 1.7504;
        CLOOMRUN_Form* form = show_gadget(form_item);
        win32::user::reset_beeps();

        leave_with(form->child(0), c.text);
        EXPECT_EQ(gadget.amount, c.stored) << c.shown;
        EXPECT_EQ(text_of(form->child(0)->window()), c.shown);
        EXPECT_EQ(win32::user::beep_count(), c.beeps) << c.shown;
        close(form);
    }
}

TEST_F(EditWidgets, DoubleRangeCutsTowardZeroAndComparesAsDoubles) {
    struct Case {
        const char16_t* text;
        int32_t minimum;
        int32_t maximum;
        bool valid;
    };
    // The fraction is dropped before comparing: 10.7 counts as 10 and passes a maximum of 10, and
    // -1.5 counts as -1 and passes a minimum of -1. 1e20 does not fit an int32_t, so it is refused
    // only if the comparison is made in doubles.
    const Case cases[] = {
        {u"10.7", 0, 10, true}, {u"1e20", 0, 3, false}, {u"-1.5", -1, 3, true}, {u"-2", -1, 3, false},
    };
    for (const Case& c : cases) {
        row_ = 0;
        ItemHandle form_item = gadget_form();
        range(edit(form_item, double_edit_sign, 'v', "amount"), VL_DOUBLE_EDIT, c.minimum, c.maximum, "Out");
        CLOOMRUN_Form* form = show_gadget(form_item);
        CLOOMRUN_AbstractWidget* widget = form->child(0);
        SetWindowTextW(widget->window(), c.text);
        // The value is stored before it is validated, the same order as when the user leaves the
        // field.
        widget->StoreToHost();
        // An answer is queued only where a box will come; otherwise it would be left over for a
        // later case.
        if (!c.valid) win32::user::answer_box("OK");

        EXPECT_EQ(widget->Validate(), c.valid) << c.maximum;
        win32::user::pump();
        close(form);
    }
    // The box list runs on across the loop: one message for 1e20 and one for -2.
    EXPECT_THAT(box_texts(), ElementsAre("Out", "Out"));
}

TEST_F(EditWidgets, OutOfRangeIntegerIsStoredBeforeItsMessageShows) {
    ItemHandle form_item = gadget_form();
    range(edit(form_item, integer_edit_sign, 'V', "number"), VL_INTEGER_EDIT, 0, 150, "Age 0-150");
    CLOOMRUN_Form* form = show_gadget(form_item);
    const HWND window = form->child(0)->window();
    win32::user::answer_box("OK");

    // Leaving the field stores 200 although it is above 150, so the host briefly holds an invalid
    // value until the user corrects it.
    leave_with(form->child(0), u"200");
    EXPECT_EQ(gadget.number, 200);
    win32::user::pump();
    EXPECT_THAT(box_texts(), ElementsAre("Age 0-150"));
    EXPECT_EQ(win32::user::beep_count(), 1);
    EXPECT_EQ(GetFocus(), window);
    // The start values are deliberately wrong, so the checks cannot pass unless the message fills
    // in both numbers.
    DWORD start = 1;
    DWORD end = 0;
    SendMessageW(window, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 3u) << "the whole text is selected for typing over";
    close(form);
}

TEST_F(EditWidgets, NumericLocaleGivesTheDecimalSeparatorBothWays) {
    // The name is copied at once, because a later setlocale call may overwrite the string it
    // returned.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr) << "scripts/install-deps makes the locale";
    ItemHandle form_item = gadget_form();
    edit(form_item, double_edit_sign, 'v', "amount");
    gadget.amount = 2.5;
    CLOOMRUN_Form* form = show_gadget(form_item);
    const HWND window = form->child(0)->window();
    const std::string shown = text_of(window);

    leave_with(form->child(0), u"3,25");
    const double stored = gadget.amount;
    close(form);
    // The locale holds for the whole process, so it is put back before the results are checked.
    // The assertion above can return early without harm: a setlocale that fails changes nothing.
    std::setlocale(LC_NUMERIC, previous.c_str());
    EXPECT_EQ(shown, "2,500");
    EXPECT_EQ(stored, 3.25);
}

TEST_F(EditWidgets, TrimmedStringStoresWhatLiesBetweenTheBlanks) {
    struct Case {
        const char16_t* text;
        const char* stored;
    };
    // Tabs and carriage returns count as blanks too, blanks between characters stay, and a text of
    // blanks alone is stored as an empty string.
    for (const Case& c : {Case{u"  a b  ", "a b"}, Case{u"   ", ""}, Case{u"\tx\r", "x"}}) {
        row_ = 0;
        ItemHandle form_item = gadget_form();
        set_bool(group(edit(form_item, string_edit_sign, 'V', "text"), VL_VALUE), VL_TRIM, true);
        CLOOMRUN_Form* form = show_gadget(form_item);
        leave_with(form->child(0), c.text);
        EXPECT_EQ(gadget.text, c.stored);
        close(form);
    }
}

TEST_F(EditWidgets, FormThatIsNotEditableShowsItsEditsDisabled) {
    for (const bool editable : {true, false}) {
        row_ = 0;
        ItemHandle form_item = gadget_form();
        edit(form_item, string_edit_sign, 'V', "text");
        form_setting(form_item, VL_EDITABLE, editable);
        CLOOMRUN_Form* form = show_gadget(form_item);
        EXPECT_EQ(IsWindowEnabled(form->child(0)->window()) != 0, editable);
        close(form);
    }
}

}  // namespace
