/*
 * Builds the shop form in a new form base and saves it under the given path. Two writers share
 * that base, one for the class that owns the form and one for the class of the list's rows, and
 * the helpers take whichever class their links start from. The java flag picks the class names and
 * the columns' type signatures, while the layout stays the same for both hosts. Widgets are added
 * in the order of their ids, and columns have to exist before their formats and choices are
 * reached by position.
 */
#include "shop_form.h"

#include "form_writer.h"

#include "loomrun/forms/form_signs.h"
#include "loomrun/link_signs.h"
#include "loomrun/widgets/control_signs.h"
#include "loomrun/widgets/widget_signs.h"

#include <loomstore.h>

#include <windows.h>

#include <commctrl.h>

#include <string>

namespace {

// Handed to FormWriter::widget to choose the kind of control.
constexpr PropertySign tree_view = 12;
constexpr PropertySign list_box = 13;
constexpr PropertySign list_view = 15;
// Sign of the items of a list; the list does not look at it.
constexpr PropertySign entry_sign = 1;

struct Column {
    const char* title;
    // Passed on unchanged as the kind of the column's link.
    char kind;
    const char* feature;
    const char* type;            // the column's type signature for a corerun host
    const char* java_signature;  // the type signature and link signature for a Java host
    bool editable;
    // Null for a column without a format of its own.
    const char* format;
};

// The order is part of the form: write_list_view finds OK as position 3 and Grade as position 4,
// so a column put before them shifts both lookups.
constexpr Column columns[] = {
    {"Name", 'V', "name", "S", "Ljava/lang/String;", false, nullptr},
    {"Qty", 'V', "qty", "I", "I", true, nullptr},
    {"OK", 'V', "ok", "Z", "Z", true, nullptr},
    {"Grade", 'V', "grade", "I", "I", false, nullptr},
    {"Price", 'v', "price", "D", "D", false, "%.2f"},
};

// The third argument names a routine of the form's class, so it has to match a name that the host
// registers, such as confirm.
void write_menu(const FormWriter& writer, ItemHandle form) {
    ItemHandle file = FormWriter::menu_popup(form, "&File");
    writer.menu_command(file, "&OK", "confirm");
    writer.menu_command(file, "C&lear", "clear");
    writer.menu_command(file, "&Cancel", "dismiss");
}

void write_column(const FormWriter& items, bool java, ItemHandle group, const Column& column) {
    // The link starts at the row's class, because name, qty and the others belong to an item and
    // not to the shop. It uses the Java signature for both hosts.
    ItemHandle item = items.chain(group, entry_sign, column.kind, column.feature, column.java_signature);
    // Of the columns in the table, Name is the one where the two differ: "S" for corerun,
    // "Ljava/lang/String;" for Java.
    vlf_add_property(item, String, VL_COLUMN_SIGNATURE, java ? column.java_signature : column.type);
    FormWriter::set_int(item, VL_WIDTH, 60);
    FormWriter::literal(FormWriter::ensure(item, VL_TITLE), VL_NEXT, String, column.title);
    ItemHandle properties = FormWriter::ensure(item, VL_PROPERTIES);
    // Qty and OK get this entry; the other columns keep a properties group without it.
    if (column.editable) FormWriter::literal(FormWriter::ensure(properties, VL_ENABLED), VL_NEXT, Boolean, "1");
    if (column.format != nullptr)
        FormWriter::literal(FormWriter::ensure(item, VL_COLUMN_FORMAT), VL_NEXT, String, column.format);
}

void write_list_view(const FormWriter& writer, const FormWriter& items, bool java, ItemHandle form) {
    // Five columns of 60 take 300 of the 330 pixels, so they fit without scrolling sideways.
    ItemHandle view = FormWriter::widget(form, list_view, {10, 10, 330, 110}, WS_TABSTOP | WS_BORDER | LVS_REPORT);
    writer.value(view, 'V', "items", "[Ldemo/Item;");
    ItemHandle group = FormWriter::group(view, VL_LIST_VIEW);
    writer.chain(FormWriter::ensure(group, VL_SELECTION_INDEX), VL_NEXT, 'V', "current", "I");
    writer.chain(FormWriter::ensure(group, VL_SELECTED_ITEM), VL_NEXT, 'V', "picked", "Ldemo/Item;");
    FormWriter::set_int(group, VL_REFRESH_MODE, 1);
    ItemHandle list = FormWriter::ensure(group, VL_COLUMNS);
    for (const Column& column : columns) write_column(items, java, list, column);

    // OK's format gives "yes" for true at its chain, "no" at its second child.
    ItemHandle ok_format = FormWriter::ensure(vlf_item_by_position(list, 3), VL_COLUMN_FORMAT);
    FormWriter::literal(ok_format, VL_NEXT, String, "yes");
    FormWriter::literal(ok_format, entry_sign, String, "no");
    ItemHandle grades = FormWriter::ensure(FormWriter::ensure(vlf_item_by_position(list, 4), VL_PROPERTIES), VL_VALUE);
    // Each string packs a value and its text: "1A" gives the integer "1" and the text "A". A value
    // is one character, so 10 would need another layout here.
    for (const char* grade : {"1A", "2B", "3C"}) {
        ItemHandle entry = vlf_add_property(grades, Ordered, entry_sign, nullptr);
        // The temporary string lives until the end of this statement, which covers the call that
        // reads its characters.
        FormWriter::literal(FormWriter::ensure(entry, VL_CHOICE_VALUE), VL_NEXT, Integer, std::string(1, grade[0]).c_str());
        FormWriter::literal(FormWriter::ensure(entry, VL_CHOICE_TEXT), VL_NEXT, String, grade + 1);
    }
}

// The index signature has to suit the style: "I" links one index, and "[I" an array of them for a
// box with LBS_MULTIPLESEL.
void write_list_box(const FormWriter& writer, ItemHandle form, const Geometry& geometry, int32_t style,
                    const char* feature, const char* index, const char* index_signature) {
    ItemHandle box = FormWriter::widget(form, list_box, geometry, WS_TABSTOP | WS_BORDER | style);
    writer.value(box, 'V', feature, "[Ljava/lang/String;");
    writer.chain(FormWriter::ensure(FormWriter::group(box, VL_LIST_BOX), VL_SELECTION_INDEX), VL_NEXT, 'V', index,
                 index_signature);
}

}  // namespace

bool write_shop_base(const std::string& path, bool java) {
    const FormBaseHandle base = vlf_new_base("shops", 0);
    const FormWriter writer(base, java ? "demo/Shop" : "SHOP", java);
    const FormWriter items(base, java ? "demo/Item" : "ITEM", java);
    // The form number, 1, is what a host passes to display this form.
    ItemHandle form = writer.form(1, "Shop", {20, 20, 350, 260});
    write_menu(writer, form);
    write_list_view(writer, items, java, form);
    write_list_box(writer, form, {10, 130, 100, 70}, LBS_NOTIFY, "tags", "tag", "I");
    ItemHandle tree = FormWriter::widget(form, tree_view, {120, 130, 120, 120}, WS_TABSTOP | WS_BORDER);
    writer.value(tree, 'V', "root", "Ldemo/Folder;");
    writer.chain(FormWriter::ensure(FormWriter::group(tree, VL_TREE_VIEW), VL_SELECTED_ITEM), VL_NEXT, 'V', "chosen",
                 "Lox/vl/TreeItem;");
    write_list_box(writer, form, {250, 130, 90, 70}, LBS_MULTIPLESEL | LBS_NOTIFY, "sizes", "marks", "[I");
    // Comes last, since both writers work on the base that is closed here.
    return save_and_close(base, path);
}
