/*
 * Builds the form bases that describe the person forms, one for a C++ class and one for a Java
 * class. Each public function creates an empty base, wraps it in a FormWriter bound to the class
 * name, lets a helper add forms and widgets, and returns the result of save_and_close. Widgets are
 * numbered in the order they are written, so inserting or moving one shifts the ids of those after
 * it. Features are named by strings that must match the attributes and routines of the host
 * object.
 */
#include "person_form.h"

#include "form_writer.h"

#include "loomrun/forms/form_signs.h"
#include "loomrun/link_signs.h"
#include "loomrun/widgets/control_signs.h"
#include "loomrun/widgets/widget_signs.h"

#include <loomstore.h>

#include <windows.h>

#include <commctrl.h>

#include <string>
#include <utility>

namespace {

// ES_AUTOHSCROLL lets the user type past the visible width; without it input would stop at the
// edge of these narrow boxes.
constexpr int32_t edit_style = WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;

// Sign of the items in a page list; the list does not look at it.
constexpr PropertySign page_sign = 1;

// These numbers are stored as the kind of each widget, so the values matter and the names are
// local. The fixed underlying type lets them pass as PropertySign without a cast.
enum Sign : PropertySign {
    button = 1,
    label = 2,
    integer_edit = 5,
    trackbar = 6,
    string_edit = 8,
    check_box = 10,
    radio = 11,
    double_edit = 16,
    tabs = 20,
    progress = 21,
    date_time = 23,
    sub_window = 24,
    enum_combo = 27,
};

// Fills the tab widget in two halves: a list of entries that hold only form numbers, and the forms
// with those numbers. The selected page is bound to the feature page.
void write_pages(const FormWriter& writer, ItemHandle tab_item) {
    ItemHandle pages = FormWriter::group(tab_item, VL_PAGES);
    writer.chain(FormWriter::ensure(pages, VL_SELECTION), VL_NEXT, 'V', "page");
    ItemHandle list = FormWriter::ensure(pages, VL_WIDGETS);
    // Each pass adds another entry under the same sign, so the entries differ only by order and
    // number. The numbers 2 and 3 must match the two forms written below.
    for (int32_t number : {2, 3}) FormWriter::set_int(vlf_add_property(list, Ordered, page_sign, nullptr), VL_FORM_NUMBER, number);

    ItemHandle main = writer.form(2, "Main", {0, 0, 400, 100});
    FormWriter::widget(main, label, {10, 10, 150, 20}, SS_LEFT, "Main page");
    ItemHandle more = writer.form(3, "More", {0, 0, 400, 100});
    ItemHandle bar = FormWriter::widget(more, progress, {10, 10, 200, 20}, 0);
    // The same feature as the trackbar on form 1, with the same range 0 to 95, so both widgets
    // present one value.
    writer.value(bar, 'V', "volume");
    FormWriter::range(FormWriter::group(bar, VL_PROGRESS), "0", "95");
}

// The order of the widgets here gives ids 100 for "Save" to 113 for "Cancel".
void write_person_form(const FormWriter& writer) {
    ItemHandle form = writer.form(1, "Person", {20, 20, 440, 330});
    writer.call(FormWriter::ensure(FormWriter::widget(form, button, {10, 10, 70, 24}, BS_PUSHBUTTON, "Save"),
                                   VL_VALUE),
                "save");

    ItemHandle name = FormWriter::widget(form, string_edit, {90, 10, 110, 22}, edit_style);
    writer.value(name, 'V', "name");
    FormWriter::set_bool(FormWriter::group(name, VL_VALUE), VL_TRIM, true);
    // The routine hangs on the update event of this edit alone; the other edits change their
    // attributes without a call.
    writer.call(FormWriter::event(name, VL_LIFE_EVENTS, VL_ON_UPDATE), "changed");

    ItemHandle age = FormWriter::widget(form, integer_edit, {210, 10, 50, 22}, edit_style);
    writer.value(age, 'V', "age");
    FormWriter::range(FormWriter::group(age, VL_INTEGER_EDIT), "0", "150", "Age 0-150");

    ItemHandle height = FormWriter::widget(form, double_edit, {270, 10, 70, 22}, edit_style);
    writer.value(height, 'v', "height");
    FormWriter::range(FormWriter::group(height, VL_DOUBLE_EDIT), "0", "3", "Height 0-3");

    ItemHandle mask = FormWriter::widget(form, integer_edit, {350, 10, 80, 22}, edit_style);
    writer.value(mask, 'V', "mask");
    FormWriter::set_int(FormWriter::group(mask, VL_INTEGER_EDIT), VL_NUMBER_BASE, 16);

    writer.value(FormWriter::widget(form, check_box, {10, 40, 60, 22}, BS_AUTOCHECKBOX | WS_TABSTOP, "VIP"), 'V',
                 "vip");
    const char* levels[] = {"Bronze", "Silver", "Gold"};
    // The three radios share the feature level, and each carries its own literal that stands for
    // it. For index 1 that is "Silver" at x = 80 + 70 = 150 with the value 2; as the step equals
    // the width of 70, the buttons touch without overlapping.
    for (int index = 0; index < 3; ++index) {
        ItemHandle radio_item =
            FormWriter::widget(form, radio, {80 + 70 * index, 40, 70, 22}, BS_AUTORADIOBUTTON | WS_TABSTOP, levels[index]);
        writer.value(radio_item, 'V', "level");
        FormWriter::literal(FormWriter::ensure(FormWriter::group(radio_item, VL_RADIO), VL_VALUE), VL_NEXT, Integer,
                            std::to_string(index + 1).c_str());
    }

    // For a drop-down combo box the height of 90 includes the opened list, not just the closed
    // field.
    ItemHandle kind = FormWriter::widget(form, enum_combo, {300, 40, 130, 90}, CBS_DROPDOWNLIST | WS_TABSTOP | WS_VSCROLL);
    writer.value(kind, 'V', "kind");
    ItemHandle choices = FormWriter::group(kind, VL_VALUE);
    // The text is what the list shows and the number is what kind holds, so a person whose kind is
    // 20 matches "mid".
    for (const auto& [text, number] : {std::pair{"low", "10"}, std::pair{"mid", "20"}, std::pair{"high", "30"}}) {
        ItemHandle choice = vlf_add_property(choices, Ordered, 1, nullptr);
        FormWriter::literal(FormWriter::ensure(choice, VL_CHOICE_TEXT), VL_NEXT, String, text);
        FormWriter::literal(FormWriter::ensure(choice, VL_CHOICE_VALUE), VL_NEXT, Integer, number);
    }

    ItemHandle volume = FormWriter::widget(form, trackbar, {10, 70, 280, 30}, WS_TABSTOP);
    writer.value(volume, 'V', "volume");
    FormWriter::range(FormWriter::group(volume, VL_TRACKBAR), "0", "95");

    // The pages are 400 by 100, which leaves room inside the 420 by 150 tab widget for its
    // headers.
    write_pages(writer, FormWriter::widget(form, tabs, {10, 135, 420, 150}, 0));

    writer.call(FormWriter::ensure(FormWriter::widget(form, button, {260, 295, 80, 24}, BS_DEFPUSHBUTTON, "OK"), VL_VALUE),
                "confirm");
    ItemHandle cancel = FormWriter::widget(form, button, {350, 295, 80, 24}, BS_PUSHBUTTON, "Cancel");
    writer.call(FormWriter::ensure(cancel, VL_VALUE), "dismiss");
    FormWriter::set_bool(FormWriter::group(cancel, VL_BUTTON), VL_CANCEL, true);
}

// Unlike the C++ form, the features here come with JNI type descriptors, such as
// "Ljava/lang/String;" for a string.
void write_java_person_form(const FormWriter& writer) {
    ItemHandle form = writer.form(1, "Person", {20, 20, 340, 140});
    ItemHandle picker = FormWriter::widget(form, date_time, {10, 10, 150, 22}, WS_TABSTOP);
    // The picker takes its feature from an item below the dynamic one instead of through
    // writer.value, and the date format is an option string beside that item.
    ItemHandle dynamic = FormWriter::dynamic_item(picker);
    ItemHandle born = FormWriter::ensure(dynamic, VL_DYNAMIC_CALENDAR);
    vlf_add_property(born, Ordered, VL_DYNAMIC, nullptr);
    writer.chain(born, VL_NEXT, 'V', "born", "Ljava/util/Calendar;");
    vlf_add_property(dynamic, String, VL_OPTIONS, "format=dd.MM.yyyy");

    ItemHandle partner = FormWriter::widget(form, sub_window, {10, 40, 320, 50}, 0);
    ItemHandle page = vlf_add_property(FormWriter::ensure(FormWriter::group(partner, VL_PAGES), VL_WIDGETS), Ordered,
                                       page_sign, nullptr);
    FormWriter::set_int(page, VL_FORM_NUMBER, 2);
    // The chain hangs on the page entry itself, so form 2 is shown for the partner, and its edit
    // of name means the partner's name, not that of the outer person.
    writer.chain(page, VL_NEXT, 'V', "partner", "Ldemo/Person;");

    ItemHandle close = FormWriter::widget(form, button, {250, 100, 80, 24}, BS_PUSHBUTTON, "Close");
    writer.call(FormWriter::ensure(close, VL_VALUE), "dismiss");
    FormWriter::set_bool(FormWriter::group(close, VL_BUTTON), VL_CANCEL, true);

    ItemHandle partner_form = writer.form(2, "Partner", {0, 0, 320, 50});
    writer.value(FormWriter::widget(partner_form, string_edit, {10, 10, 150, 22}, edit_style), 'V', "name",
                 "Ljava/lang/String;");
}

}  // namespace

bool write_person_base(const std::string& path) {
    const FormBaseHandle base = vlf_new_base("persons", 0);
    // The class name must be the one register_person_class gives to corerun, or the form would not
    // belong to the object shown.
    write_person_form(FormWriter(base, "PERSON", false));
    return save_and_close(base, path);
}

bool write_java_person_base(const std::string& path) {
    const FormBaseHandle base = vlf_new_base("persons", 0);
    // Java class names are written with slashes here, as in JNI descriptors.
    write_java_person_form(FormWriter(base, "demo/Person", true));
    return save_and_close(base, path);
}
