/*
 * Builds the form bases for drag and drop, splitters and host-drawn widgets. The C++ base holds
 * four forms of one class; the Java base holds one, put together from the same source, target and
 * canvas helpers. A helper adds a widget to the form it is given, so the order of calls decides
 * the widget ids. Routine and feature names are plain strings that must match what the host class
 * registers.
 */
#include "shelf_form.h"

#include "../splitter_items.h"
#include "form_writer.h"

#include "loomrun/link_signs.h"
#include "loomrun/widgets/control_signs.h"
#include "loomrun/widgets/widget_signs.h"

#include <loomstore.h>

#include <windows.h>

namespace {

constexpr int32_t edit_style = WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
// RGB puts red in the lowest byte, so this is 255 + 255 * 256 = 65535 and fits the signed property
// value.
constexpr int32_t yellow = RGB(255, 255, 0);

enum Sign : PropertySign {
    button = 1,
    label = 2,
    string_edit = 8,
    host_drawn = 22,
    splitter = 25,
};

// The drag settings sit two levels below the widget, in its common group; going through here keeps
// source, target and button alike.
ItemHandle drag_group(ItemHandle widget_item) {
    return FormWriter::ensure(FormWriter::group(widget_item, VL_COMMON), VL_DRAG_DROP);
}

// The routine called with the dragged object.
void take_dragged(const FormWriter& writer, ItemHandle actions) {
    // The descriptor promises one object parameter and no result. The parameter item added below
    // carries the dragged-object mark in place of a feature, so what is passed is chosen at the
    // time of the call.
    ItemHandle call = writer.call(actions, "take", "(Ldemo/Item;)V");
    vlf_add_property(vlf_add_property(call, Ordered, VL_PARAMETER, nullptr), Integer, VL_DRAGGED_OBJECT, "1");
}

// The type descriptors are the same for both bases, but the class that owns name differs: "ITEM"
// for C++ and "demo/Item" for Java. That is why it is a parameter.
void write_source(const FormWriter& writer, ItemHandle form, const char* item_class) {
    ItemHandle source = FormWriter::widget(form, string_edit, {10, 10, 120, 24}, edit_style);
    ItemHandle current = writer.value(source, 'V', "current", "Ldemo/Item;");
    // This link hangs on the item returned for current, which makes the edit show current.name.
    // The drag object below stops at current, so the item is carried and not its text.
    writer.chain(current, VL_NEXT, 'V', "name", "Ljava/lang/String;", item_class);
    ItemHandle drag = drag_group(source);
    // Z is the JNI descriptor of a boolean: the feature is asked whether a drag may start.
    writer.chain(FormWriter::ensure(drag, VL_CAN_DRAG), 1, 'V', "can_drag", "Z");
    writer.chain(FormWriter::ensure(drag, VL_DRAG_OBJECT), VL_NEXT, 'V', "current", "Ldemo/Item;");
    writer.call(FormWriter::ensure(drag, VL_ON_DRAG_START), "started");
    writer.call(FormWriter::ensure(drag, VL_ON_DRAG_ENTER), "entered_source");
    // With false, pressing the button is not enough; the drag starts once the mouse has moved.
    FormWriter::literal(FormWriter::ensure(drag, VL_DRAG_AT_ONCE), 1, Boolean, "false");
}

// Dropping depends on the feature accepting, and the item dropped goes to take.
void write_target(const FormWriter& writer, ItemHandle form) {
    ItemHandle target = FormWriter::widget(form, string_edit, {150, 10, 80, 60}, edit_style);
    writer.value(target, 'V', "bin_text", "Ljava/lang/String;");
    ItemHandle drag = drag_group(target);
    writer.chain(FormWriter::ensure(drag, VL_CAN_DROP), 1, 'V', "accepting", "Z");
    writer.call(FormWriter::ensure(drag, VL_ON_DRAG_ENTER), "entered");
    writer.call(FormWriter::ensure(drag, VL_ON_DRAG_LEAVE), "left");
    writer.call(FormWriter::ensure(drag, VL_ON_DRAG_OVER), "over");
    take_dragged(writer, FormWriter::ensure(drag, VL_ON_DROP));
}

void write_drag_form(const FormWriter& writer) {
    ItemHandle form = writer.form(1, "Shelf", {20, 20, 320, 120});
    write_source(writer, form, "ITEM");
    write_target(writer, form);
    // This button has an enter routine but neither a drop condition nor a drop routine, which sets
    // it apart from the target.
    ItemHandle locked = FormWriter::widget(form, button, {240, 10, 70, 60}, BS_PUSHBUTTON, "Locked");
    writer.call(FormWriter::ensure(drag_group(locked), VL_ON_DRAG_ENTER), "entered_locked");
    // The same call as the target's drop, placed under the button's own value, so it runs from a
    // click.
    take_dragged(writer, FormWriter::ensure(FormWriter::widget(form, button, {240, 80, 70, 30}, BS_PUSHBUTTON, "Take"),
                                            VL_VALUE));
    FormWriter::widget(form, label, {10, 80, 120, 20}, SS_LEFT, "Label");
}

// The row is fixed at 0 because the splitters here have a single row.
ItemHandle edit_in_cell(const FormWriter& writer, ItemHandle splitter_item, int32_t column, PropertySign sign,
                        const Geometry& geometry, const char* feature) {
    ItemHandle edit = SplitterItems::cell(splitter_item, column, 0, sign, geometry, edit_style);
    writer.value(edit, 'V', feature);
    return edit;
}

// Two column bands and one row band give the cells (0,0) and (1,0), which the two edits fill. The
// item is returned so that the edge form can add further cells.
ItemHandle write_splitter(const FormWriter& writer, ItemHandle form, const Geometry& geometry) {
    ItemHandle item = FormWriter::widget(form, splitter, geometry, 0);
    SplitterItems::band(item, VL_SPLITTER_COLUMNS, 50, 150);
    SplitterItems::band(item, VL_SPLITTER_COLUMNS, 50, 100);
    SplitterItems::band(item, VL_SPLITTER_ROWS, 3, 20);
    edit_in_cell(writer, item, 0, string_edit, {0, 0, 50, 20}, "left_text");
    edit_in_cell(writer, item, 1, string_edit, {0, 0, 50, 20}, "right_text");
    return item;
}

void write_splitter_form(const FormWriter& writer) {
    ItemHandle form = writer.form(2, "Splitter", {20, 20, 420, 220});
    write_splitter(writer, form, {10, 10, 400, 200});
    // The ampersand marks the letter that selects the entry from the keyboard.
    writer.menu_command(FormWriter::menu_popup(form, "&Test"), "&Report", "report");
}

ItemHandle write_canvas(const FormWriter& writer, ItemHandle form, const Geometry& geometry, const char* feature) {
    ItemHandle canvas = FormWriter::widget(form, host_drawn, geometry, 0);
    writer.value(canvas, 'V', feature, "Ldemo/Canvas;");
    return canvas;
}

void write_canvas_form(const FormWriter& writer) {
    ItemHandle form = writer.form(3, "Canvas", {20, 20, 200, 100});
    // The colour goes into the canvas's common group, so it belongs to the widget and not to the
    // form.
    FormWriter::set_int(FormWriter::group(write_canvas(writer, form, {10, 20, 120, 40}, "canvas"), VL_COMMON),
                        VL_COLOUR, yellow);
    writer.menu_command(FormWriter::menu_popup(form, "&Test"), "&Toggle", "toggle");
}

// Starts from the ordinary splitter and adds cells that do not fit it, then a canvas without an
// object.
void write_edge_form(const FormWriter& writer) {
    ItemHandle form = writer.form(4, "Edges", {20, 20, 420, 220});
    ItemHandle item = write_splitter(writer, form, {10, 10, 208, 100});
    // Column 5 has no band, as only columns 0 and 1 exist.
    edit_in_cell(writer, item, 5, string_edit, {20, 60, 40, 20}, "left_text");
    // No entry of Sign has this value; the cell it is used for, (1,0), already holds the right
    // edit.
    constexpr PropertySign unknown_sign = 99;
    SplitterItems::cell(item, 1, 0, unknown_sign, {0, 0, 50, 20}, 0);
    // A second widget for cell (0,0). Its own place, 60,60 with size 40x20, tells it from the left
    // edit.
    edit_in_cell(writer, item, 0, string_edit, {60, 60, 40, 20}, "right_text");
    // The C++ host returns a null pointer for this feature, so the widget has no canvas to draw
    // it.
    write_canvas(writer, form, {10, 120, 120, 40}, "void_canvas");
    writer.menu_command(FormWriter::menu_popup(form, "&Test"), "&Report", "report");
}

}  // namespace

bool write_shelf_base(const std::string& path) {
    const FormBaseHandle base = vlf_new_base("shelves", 0);
    // One writer serves all four forms, which puts them under the same class name; they differ by
    // form number.
    const FormWriter writer(base, "SHELF", false);
    write_drag_form(writer);
    write_splitter_form(writer);
    write_canvas_form(writer);
    write_edge_form(writer);
    return save_and_close(base, path);
}

bool write_java_shelf_base(const std::string& path) {
    const FormBaseHandle base = vlf_new_base("shelves", 0);
    const FormWriter writer(base, "demo/Shelf", true);
    ItemHandle form = writer.form(1, "Shelf", {20, 20, 320, 120});
    write_source(writer, form, "demo/Item");
    write_target(writer, form);
    // Written third, so the canvas gets id 102 here, whereas in form 3 of the C++ base it is the
    // first widget with id 100.
    write_canvas(writer, form, {10, 60, 120, 40}, "canvas");
    return save_and_close(base, path);
}
