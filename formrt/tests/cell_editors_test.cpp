/*
 * Checks the editors that open inside the cells of a list view. A test adds its columns first,
 * then shows the form, opens a cell by double-click, changes the text or the choice, and takes the
 * focus away, which is what stores the value in the host's line. Results are read from that line,
 * its store counters, the beeps and the list's current editor. The fixture keeps the shown form in
 * form_ and closes it at the end unless a test has set it to null.
 */
#include "list_fixture.h"
#include "numeric_locale.h"

#include "loomrun/link_signs.h"
#include "loomrun/widgets/ListViewControl.h"
#include "loomrun/widgets/control_signs.h"
#include "loomrun/widgets/widget_signs.h"

#include "text/utf.h"

#include <clocale>
#include <string>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Lists of the shelf's lines: the name first, to find rows by, then the edited columns.
class CellEditors : public ListViewTest {
protected:
    // The form is not shown yet, so that tests can still add columns. The name takes column 0.
    CellEditors() {
        form_item_ = shelf_form();
        view_ = list_view(form_item_);
        column(view_, 'V', "name", "S");
    }

    // The first column made here is number 1, the one most tests hand to open() or edit().
    ItemHandle edited(char kind, const char* feature, const char* signature) {
        ItemHandle made = column(view_, kind, feature, signature);
        editable(made);
        return made;
    }

    // Shows the form and opens the editor of the row's column.
    void open(const char* row, int column) {
        // Columns added after this come too late for the shown list. To open a further cell in the
        // same form, call edit() instead, as this would show a second form.
        form_ = show_shelf(form_item_);
        edit(row, column);
    }

    void edit(const char* row, int column) {
        // The row is found by its text, so a line must carry the expected name at this point.
        win32::user::dblclick_cell("#100", row, column);
        win32::user::pump();
    }

    CLOOMRUN_ListViewControl* list() const { return dynamic_cast<CLOOMRUN_ListViewControl*>(form_->child(0)); }
    // Null when no cell is open. The form has to be shown before this or list() is used.
    HWND editor() const { return list()->editor() != nullptr ? list()->editor()->window() : nullptr; }

    // The editor loses the focus, and with it the cell.
    static void leave() {
        // No window has the focus after this, so the editor closes without another cell opening.
        SetFocus(nullptr);
        win32::user::pump();
    }

    static void type(const char* text) {
        win32::user::type(text);
        win32::user::pump();
    }

    static void key(const char* keys) {
        win32::user::key(keys);
        win32::user::pump();
    }

    // A test that closes the form itself must set form_ to null, or it would be closed twice.
    ~CellEditors() override {
        if (form_ != nullptr) close(form_);
    }

    // The second line of the shelf, shown as row 1 and named "ink".
    Line& ink() { return *shelf.lines.items()[1]; }

    ItemHandle form_item_;
    ItemHandle view_;
    CLOOMRUN_Form* form_ = nullptr;
};

TEST_F(CellEditors, StringCellStoresOnlyAChangedText) {
    struct Case {
        const char16_t* left;
        int stores;
        const char* name;
    };
    for (const Case& c : {Case{u"ink", 0, "ink"}, Case{u"", 1, ""}, Case{u"inks", 1, "inks"}}) {
        SCOPED_TRACE(text::utf16_to_utf8(c.left));
        // The previous pass may have renamed the line, and the double-click below looks for "ink".
        ink().name = "ink";
        ink().name_stores = 0;
        // Done in the first pass only; the later ones reuse the form. Column 1 shows the same
        // member as column 0, here with an editor.
        if (form_ == nullptr) {
            edited('V', "name", "S");
            form_ = show_shelf(form_item_);
        }
        edit("ink", 1);
        ASSERT_NE(editor(), nullptr);
        EXPECT_EQ(text_of(editor()), "ink");
        SetWindowTextW(editor(), c.left);
        leave();
        EXPECT_EQ(list()->editor(), nullptr);
        // Leaving "ink" as it was counts no store, while an emptied text is a change like any
        // other and stores "".
        EXPECT_EQ(ink().name_stores, c.stores);
        EXPECT_EQ(ink().name, c.name);
    }
}

// Control characters are dropped quietly; a sign only starts the text; other characters beep.
TEST_F(CellEditors, IntegerCellTakesDigitsAndASignAtTheStart) {
    struct Case {
        DWORD caret;
        const char* typed;
        const char* text;
        int beeps;
    };
    // The caret decides about the sign: at 2 a minus is refused with a beep, at 0 it turns 12 into
    // -12. The two escaped bytes in the fourth case must give one beep, not two.
    const Case cases[] = {
        {2, "-", "12", 1}, {0, "-", "-12", 0}, {2, "3", "123", 0}, {2, "\xc4\xb1", "12", 1}, {2, "x", "12", 1},
    };
    edited('V', "qty", "I");
    open("ink", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        win32::user::reset_beeps();
        // The editor stays open through the loop, so its text is put back to 12 for each case.
        SetWindowTextW(editor(), u"12");
        SendMessageW(editor(), EM_SETSEL, c.caret, c.caret);
        type(c.typed);
        EXPECT_EQ(text_of(editor()), c.text);
        EXPECT_EQ(win32::user::beep_count(), c.beeps);
    }
    win32::user::reset_beeps();
    // With the caret behind the 1, a Backspace that took effect would leave "2".
    SendMessageW(editor(), EM_SETSEL, 1, 1);
    key("Backspace");
    EXPECT_EQ(text_of(editor()), "12") << "Backspace is a control character";
    EXPECT_EQ(win32::user::beep_count(), 0);
}

// The text is read up to its first character that is no digit; beyond 32 bits nothing is stored.
TEST_F(CellEditors, IntegerCellStoresTheNumberItsTextStartsWith) {
    struct Case {
        const char* pasted;
        int32_t qty;
        int stores;
        int beeps;
    };
    // Leading spaces are skipped, and a text without digits reads as 0, which is stored because it
    // differs from 10. An unchanged 10 is not stored. 99999999999 exceeds the largest 32-bit
    // value, 2147483647, so the cell beeps and the line keeps 10.
    const Case cases[] = {
        {"12abc", 12, 1, 0}, {"abc", 0, 1, 0}, {"  -7", -7, 1, 0}, {"10", 10, 0, 0}, {"99999999999", 10, 0, 1},
    };
    edited('V', "qty", "I");
    form_ = show_shelf(form_item_);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pasted);
        ink().qty = 10;
        ink().qty_stores = 0;
        win32::user::reset_beeps();
        edit("ink", 1);
        // Typing could not bring letters in, as the editor refuses them key by key. The paste must
        // also replace the whole old text: added behind the 10, "12abc" would be read as 1012.
        win32::user::paste(c.pasted);
        win32::user::pump();
        leave();
        EXPECT_EQ(ink().qty, c.qty);
        EXPECT_EQ(ink().qty_stores, c.stores);
        EXPECT_EQ(win32::user::beep_count(), c.beeps);
    }
}

// A cell left as it showed keeps the digits its format leaves out.
TEST_F(CellEditors, RealCellStoresTheFirstNumberOfItsText) {
    struct Case {
        double host;
        const char* shown;
        const char16_t* left;  // null: left untouched
        double price;
        int beeps;
    };
    // Unlike the integer cell, this one looks past leading letters, so "  x3.75" gives 3.75. With
    // no number at all it beeps and keeps 3.5. The untouched cell shows 3.142 but leaves 3.14159
    // in the line; once edited to 3.14, the shorter value is stored.
    const Case cases[] = {
        {3.5, "3.500", u"  x3.75", 3.75, 0},
        {3.5, "3.500", u"abc", 3.5, 1},
        {3.14159, "3.142", nullptr, 3.14159, 0},
        {3.14159, "3.142", u"3.14", 3.14, 0},
    };
    edited('v', "price", "D");
    form_ = show_shelf(form_item_);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left != nullptr ? text::utf16_to_utf8(c.left) : "untouched");
        ink().price = c.host;
        win32::user::reset_beeps();
        edit("ink", 1);
        EXPECT_EQ(text_of(editor()), c.shown);
        // Null skips the call, so the editor keeps exactly the text it opened with.
        if (c.left != nullptr) SetWindowTextW(editor(), c.left);
        leave();
        EXPECT_EQ(ink().price, c.price);
        EXPECT_EQ(win32::user::beep_count(), c.beeps);
    }
}

// The cell shows the locale's decimal separator and reads its own text back with it.
TEST_F(CellEditors, RealCellReadsItsTextWithTheLocalesSeparator) {
    const NumericLocale german("de_DE.UTF-8");
    ASSERT_TRUE(german.chosen()) << "scripts/install-deps makes de_DE.UTF-8";
    ItemHandle price = edited('v', "price", "D");
    // Counts the stores, since an untouched 3,500 read back as 3.5 would leave the same price
    // either way.
    shelf_link(ensure(ensure(price, VL_PROPERTIES), VL_EVENTS), 1, 'P', "cell_stored");
    open("ink", 1);
    EXPECT_EQ(text_of(editor()), "3,500");
    leave();
    EXPECT_EQ(ink().price, 3.5);
    EXPECT_EQ(shelf.cell_events, 0) << "an untouched cell stores nothing";

    edit("ink", 1);
    // Read with a point as the separator, this text would end at the comma and give 2.
    SetWindowTextW(editor(), u"2,25");
    leave();
    EXPECT_EQ(ink().price, 2.25);
    EXPECT_EQ(shelf.cell_events, 1);
}

// The text for true comes first in the list, the one for false second. A column without a format
// uses True and False.
TEST_F(CellEditors, BooleanCellChoosesBetweenItsTwoTexts) {
    struct Case {
        const char* yes;
        const char* no;
        std::vector<std::string> shown;
    };
    for (const Case& c : {Case{nullptr, nullptr, {"True", "False"}}, Case{"yes", "no", {"yes", "no"}}}) {
        SCOPED_TRACE(c.shown[0]);
        // The texts belong to the column's items, so the second case needs a form of its own in
        // place of the first.
        if (form_ != nullptr) close(form_);
        form_item_ = shelf_form();
        view_ = list_view(form_item_);
        column(view_, 'V', "name", "S");
        ItemHandle ok = edited('V', "ok", "Z");
        if (c.yes != nullptr) {
            ItemHandle format = ensure(ok, VL_COLUMN_FORMAT);
            literal(format, VL_NEXT, String, c.yes);
            literal(format, 1, String, c.no);
        }
        ink().ok = false;
        open("ink", 1);
        std::vector<std::string> shown;
        for (int index = 0; index < 2; ++index) {
            std::u16string text(16, u'\0');
            // The message returns the length without the terminator, which cuts the 16-unit buffer
            // down to the text.
            text.resize(static_cast<std::size_t>(
                SendMessageW(editor(), CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()))));
            shown.push_back(text::utf16_to_utf8(text));
        }
        EXPECT_EQ(shown, c.shown);
        // The line holds false, so index 1 is chosen; one step up reaches index 0, and leaving
        // stores true.
        EXPECT_EQ(SendMessageW(editor(), CB_GETCURSEL, 0, 0), 1);
        key("Up");
        leave();
        EXPECT_TRUE(ink().ok);
    }
}

// Each case opens the cell twice. The first time it is left without a choice and must store
// nothing, the second time the second item is chosen and stored.
TEST_F(CellEditors, ChoiceCellOpensWithNothingChosenAndStoresTheChosenItem) {
    struct Case {
        const char* name;
        char kind;
        const char* feature;
        const char* signature;
        const char* choices;
    };
    const Case cases[] = {
        {"integers", 'V', "qty", "I", "numbers"},
        {"reals", 'v', "price", "D", "reals"},
        {"strings", 'V', "name", "S", "words"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (form_ != nullptr) close(form_);
        // A new shelf for each pass keeps the stores of one case out of the next. It ends with the
        // loop body, so the form showing it has to be closed before that.
        Shelf fresh;
        form_item_ = shelf_form();
        view_ = list_view(form_item_);
        column(view_, 'V', "name", "S");
        shelf_link(ensure(edited(c.kind, c.feature, c.signature), VL_CHOICE_SOURCE), VL_NEXT, 'V', c.choices);
        form_ = show(form_item_, corerun::handle_of(fresh), "SHELF");
        Line& first = *fresh.lines.items()[0];
        edit("pen", 1);
        EXPECT_EQ(SendMessageW(editor(), CB_GETCOUNT, 0, 0), std::string(c.name) == "reals" ? 2 : 3);
        // CB_ERR means that no item is selected, although the line does hold a value.
        EXPECT_EQ(SendMessageW(editor(), CB_GETCURSEL, 0, 0), CB_ERR);
        leave();
        EXPECT_EQ(first.qty_stores + first.name_stores, 0);
        // A store to the price is recognised by its value, not by a counter.
        EXPECT_EQ(first.price, 3.5);

        edit("pen", 1);
        // From no choice, the first Down reaches index 0 and the second index 1, hence 20, 1.5 or
        // "green". The members the case does not edit must keep 2, 3.5 and "pen".
        key("Down");
        key("Down");
        leave();
        EXPECT_EQ(first.qty, std::string(c.name) == "integers" ? 20 : 2);
        EXPECT_EQ(first.price, std::string(c.name) == "reals" ? 1.5 : 3.5);
        EXPECT_EQ(first.name, std::string(c.name) == "strings" ? "green" : "pen");
        close(form_);
        // Keeps the next pass and the destructor from closing this form again.
        form_ = nullptr;
    }
}

// The list position and the stored value are different numbers: grade 2 opens at index 1, and one
// step down reaches index 2, whose entry stores 3.
TEST_F(CellEditors, EnumeratedCellChoosesAmongItsEntries) {
    ink().grade = 2;
    ItemHandle grade = edited('V', "grade", "I");
    ItemHandle entries = ensure(ensure(grade, VL_PROPERTIES), VL_VALUE);
    for (const auto& [value, text] : {std::pair{1, "A"}, std::pair{2, "B"}, std::pair{3, "C"}}) {
        // The entries all go under sign 1, so their order of adding gives the order in the list.
        ItemHandle entry = vlf_add_property(entries, Ordered, 1, nullptr);
        literal_integer(ensure(entry, VL_CHOICE_VALUE), VL_NEXT, value);
        literal(ensure(entry, VL_CHOICE_TEXT), VL_NEXT, String, text);
    }
    open("ink", 1);
    EXPECT_EQ(SendMessageW(editor(), CB_GETCURSEL, 0, 0), 1);
    key("Down");
    leave();
    EXPECT_EQ(ink().grade, 3);
}

// Tab walks the editable cells row by row; after the last one no editor is left.
TEST_F(CellEditors, TabMovesToTheNextEditableCellAndEndsAfterTheLast) {
    edited('V', "qty", "I");
    // Not editable, so Tab has to pass over column 2.
    column(view_, 'v', "price", "D");
    edited('V', "ok", "Z");
    open("ink", 1);
    std::vector<std::string> visited;
    for (int step = 0; step < 4; ++step) {
        ASSERT_NE(list()->editor(), nullptr) << step;
        // Noted before the key is pressed, so the opening cell counts as the first visit and the
        // fourth Tab leaves the last cell.
        visited.push_back(std::to_string(list()->editor()->row()) + ":" + std::to_string(list()->editor()->column()));
        key("Tab");
    }
    EXPECT_THAT(visited, ElementsAre("1:1", "1:3", "2:1", "2:3"));
    EXPECT_EQ(list()->editor(), nullptr);
    // With no cell left to open, the focus goes back to the list itself.
    EXPECT_EQ(GetFocus(), list()->window());
}

// A stored cell runs the column's event, then checks the column's validity.
TEST_F(CellEditors, StoredCellRunsTheColumnsEventAndValidity) {
    ItemHandle qty = edited('V', "qty", "I");
    ItemHandle properties = ensure(qty, VL_PROPERTIES);
    shelf_link(ensure(properties, VL_EVENTS), 1, 'P', "cell_stored");
    shelf_link(ensure(properties, VL_VALID), 1, 'V', "valid");
    ItemHandle settings = ensure(properties, VL_VALIDATION);
    set_bool(settings, VL_VALIDATION_BEEP, false);
    literal(ensure(settings, VL_MESSAGE), VL_NEXT, String, "Too many");
    shelf.valid = false;
    open("ink", 1);
    type("5");
    // The answer is prepared beforehand, because the box opens inside leave() and would otherwise
    // wait there.
    win32::user::answer_box("OK");
    leave();
    EXPECT_EQ(ink().qty, 5);
    EXPECT_EQ(shelf.cell_events, 1);
    EXPECT_THAT(box_texts(), ElementsAre("Too many"));
}

// The focus leaves the editor as its form goes, and leaving a cell stores it.
TEST_F(CellEditors, ClosingTheFormLeavesTheOpenCellAndLeaksNothing) {
    edited('V', "qty", "I");
    open("ink", 1);
    type("5");
    ASSERT_NE(editor(), nullptr);
    // The cell is still open with an unstored 5, so the store has to happen during the closing.
    close(form_);
    form_ = nullptr;
    EXPECT_EQ(ink().qty, 5);
}

}  // namespace
