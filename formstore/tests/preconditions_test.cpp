// What every export makes of each mistake a caller can make with it, as loomstore.h states it:
// the store's assertion, naming the argument and the export, in a process of its own, or the
// result the header gives. Only the header's exports are used.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <functional>
#include <string>

#include "loomstore.h"
#include "testing/temp_folder.h"

namespace {

// Kind codes as the exports take them and as vlf_get_item_tag gives them back, which is why a row
// that adds an integer expects the shown tag "10". The rows about an unknown kind pass 3, so 3 has
// to stay a number that stands for no kind.
constexpr ValueKind ordered = 1;
constexpr ValueKind sorted = 2;
constexpr ValueKind integer = 10;
constexpr ValueKind string_kind = 11;
// The deepest level at which a container may stand, counted with a form at level 1. A value may
// still go into a container at level 1000, as one row checks, while another container there would
// stand at level 1001 and is refused.
constexpr int32_t deepest_container = 1000;

// A base with forms 1 and 2 of class A; form 1 holds an ordered list with two integers and a
// sorted container holding sign 7. Also a base that was closed, with handles it gave, and a
// name server holding "Width" as sign 1.
struct Store {
    // By the time this body runs the members below have made both bases and taken their handles.
    // Form 2 is added only now, so form 1 is the first form of the base; the row that gives form 1
    // its own id counts on its sign being 10001. The integer with sign 3 goes in after the one
    // with sign 2, so the list holds them at positions 1 and 2, and position 3 is the first past
    // the last.
    Store() {
        vlf_add_form(base, "A", 2, "Two");
        vlf_add_property(list, integer, 3, "5");
        vlf_add_property(sorted_items, integer, 7, "1");
        vlf_add_property(closed_form, integer, 3, "5");
        // From here on closed, closed_form, closed_entry and closed_form_entry are handles to
        // things that are gone, which is what the rows about a closed base need. Whatever uses
        // that base has to come before this line, as the property added just above does.
        vlf_close_base(closed);
        // The lengths are passed because both literals contain zero bytes. Taken as a plain C
        // string, the first would end after its single byte 0x1A. Its 30 bytes are a four-byte
        // count and the 26 characters of the text with its line feed, and 26 is 0x1A. Whoever
        // changes the text must change the count and the length with it.
        folder.write("names.vlr", std::string("\x1A\0\0\0Viewloom string resources\n", 30) +
                                      std::string("\0\0\0\0\x01\0\0\0\0\0\0\0", 12));
        // The server is opened here and not in a member initializer because the file it reads has
        // to be written first; until then the member is null.
        names = vlf_open_name_base(folder.path("names.vlr").c_str());
        // The name gets sign 1, and the rows rely on it: adding "Width" again, even with 12 in
        // place of 10, must give 1, while sign 2 and the name "H" must be unknown. A second name
        // added here would change what those rows meet.
        vlf_add_name_to_server(names, "Width", 10);
    }
    // Only the open base is closed. The other one was closed in the constructor, and a second
    // close ends in the assertion on vlb. A row that expects a result comes through here in the
    // test's own process, so its call must leave s.base open. A row that ends in an assertion does
    // not get here, because an abort runs no destructors.
    ~Store() { vlf_close_base(base); }

    // Ordered containers, one inside the other, down to the deepest level a container may have.
    ItemHandle deepest() const {
        // The form stands at level 1 and its list at level 2, so the first container added is at
        // level 3 and the loop adds 998 of them to reach 1000. The method is const only because
        // the handles do not change; the base behind them does, so a row calls this only when it
        // wants the chain in its base.
        ItemHandle container = list;
        for (int32_t level = 3; level <= deepest_container; ++level)
            container = vlf_add_property(container, ordered, 1, nullptr);
        return container;
    }

    // Members are initialized in the order they are declared, and most of them need an earlier
    // one: the form needs the base, the list needs the form, the value needs the list. The folder
    // comes first, so it is there before the constructor writes a file into it and is destroyed
    // after the other members. Moving a member above one it uses would pass an uninitialized
    // handle to the store.
    TempFolder folder;
    FormBaseHandle base = vlf_new_base("P", 0xEFFE);
    ItemHandle form = vlf_add_form(base, "A", 1, "One");
    ItemHandle list = vlf_add_property(form, ordered, 51, nullptr);
    // The first item of the list, with sign 2. Rows use it both as an item that already has a
    // container, which no other container may take, and as a value that can hold nothing: looking
    // for sign 2 in it gives null, and its count of children is 0.
    ItemHandle value = vlf_add_property(list, integer, 2, "4");
    ItemHandle sorted_items = vlf_add_property(form, sorted, 52, nullptr);
    // An item that stands in no container. It serves the rows that need something free to insert,
    // such as position 0 of the list, and those about an item without a container, where setting
    // its sign gives 0 and removing it ends in an assertion.
    ItemHandle detached = vlf_create_property(integer, 9, "9");
    ClassEntryHandle entry = vlf_get_class_handle(base, "A");
    // Taken while class A has only form 1, so position 1 is sure to be that form. The row about a
    // removed form removes s.form and then uses this entry, which works only if both mean the same
    // form.
    FormEntryHandle form_entry = vlf_class_form_item(entry, 1);
    FormBaseHandle closed = vlf_new_base("Q", 0xEFFE);
    ItemHandle closed_form = vlf_add_form(closed, "C", 1, "");
    ClassEntryHandle closed_entry = vlf_get_class_handle(closed, "C");
    FormEntryHandle closed_form_entry = vlf_class_form_item(closed_entry, 1);
    NameServerHandle names = nullptr;
};

// Renders a text so that the cases a row must tell apart differ: a null pointer gives null, an
// empty text gives two quotation marks, and a text that reads null would stand in quotation marks.
// Without the marks, an empty alias would look like the empty string that rows for exports without
// a result return.
std::string text(const char* value) { return value ? "\"" + std::string(value) + "\"" : "null"; }
std::string number(int32_t value) { return std::to_string(value); }
// Shows only whether there is a handle, since its address differs from one run to the next and
// could not be written into a row.
std::string handle(const void* value) { return value ? "handle" : "null"; }
// Passes a handle off as one of another kind, such as an item where a base is expected. The handle
// types are distinct pointer types, so the compiler would refuse the call without this. The caller
// names the wanted type, and any object pointer converts to the parameter by itself.
template <class Handle>
Handle other_kind(const void* handle) {
    // Two casts are needed: static_cast goes from void* to the wanted pointer type but may not
    // drop const, so const_cast has to take it off first. The address itself stays the same.
    return static_cast<Handle>(const_cast<void*>(handle));
}
// A value that is not null and did not come from the store, so the row shows that an export
// recognizes its handles and does not merely test them for null. The test itself does not read
// through it.
ItemHandle made_up() { return reinterpret_cast<ItemHandle>(uintptr_t{0x1234}); }

// The outcome a row expects: the assertion naming this argument, or this result.
struct Outcome {
    // The shown text stays empty in an outcome of this sort, and the test does not look at it.
    static Outcome assertion(const char* argument) { return {argument, {}}; }
    static Outcome result(std::string shown) { return {nullptr, std::move(shown)}; }
    // Tells the two sorts of outcome apart: the test expects an assertion when this is set and
    // compares results when it is null. An empty shown text could not do that, since it may be a
    // result in its own right. Only the pointer is kept, so the argument has to outlive the table,
    // as the literals in the rows do.
    const char* argument;
    std::string shown;
};

// One misuse. The name of the export is more than a label: it goes into the pattern the
// assertion's message must match, so it has to be spelled as the store prints it. The misuse is
// only for the trace of a failure.
struct Row {
    const char* export_name;
    const char* misuse;
    // Makes the call on a fresh store and answers what came of it as text, so that exports with
    // different result types fit one table. Exports without a result answer an empty string. In a
    // row that expects an assertion the text is not used, because the call should not return.
    std::function<std::string(Store&)> call;
    Outcome outcome;
};

Outcome assertion(const char* argument) { return Outcome::assertion(argument); }
Outcome result(std::string shown) { return Outcome::result(std::move(shown)); }

// The table is built before main runs, but building it only stores the functions; no export is
// called until the test takes up a row. Each row gets a store of its own, so a row may delete,
// rename or remove what it likes, and the order of the rows does not matter.
const Row rows[] = {
    // Handles: null, gone, of another kind, made up.
    {"vlf_save_base", "a closed base", [](Store& s) { return number(vlf_save_base(s.closed)); }, assertion("vlb")},
    {"vlf_saveas_base", "a closed base",
     [](Store& s) { return number(vlf_saveas_base(s.closed, s.folder.path("x.vlf").c_str())); }, assertion("vlb")},
    {"vlf_saveastext_base", "a closed base",
     [](Store& s) { return number(vlf_saveastext_base(s.closed, s.folder.path("x.txt").c_str())); }, assertion("vlb")},
    {"vlf_saveasxml_base", "a closed base",
     [](Store& s) { return number(vlf_saveasxml_base(s.closed, s.folder.path("x.xml").c_str())); }, assertion("vlb")},
    {"vlf_close_base", "a second close", [](Store& s) { vlf_close_base(s.closed); return std::string(); },
     assertion("vlb")},
    {"vlf_close_base", "no base", [](Store&) { vlf_close_base(nullptr); return std::string(); }, assertion("vlb")},
    {"vlf_close_base", "an item",
     [](Store& s) { vlf_close_base(other_kind<FormBaseHandle>(s.form)); return std::string(); },
     assertion("vlb")},
    {"vlf_set_current_base", "a closed base", [](Store& s) { return handle(vlf_set_current_base(s.closed)); },
     assertion("vlb")},
    {"vlf_get_form", "a closed base", [](Store& s) { return handle(vlf_get_form(s.closed, "C", 1)); },
     assertion("vlb")},
    {"vlf_get_item_sign", "an item of a closed base", [](Store& s) { return number(vlf_get_item_sign(s.closed_form)); },
     assertion("p")},
    {"vlf_get_item_sign", "a base", [](Store& s) { return number(vlf_get_item_sign(other_kind<ItemHandle>(s.base))); },
     assertion("p")},
    {"vlf_get_item_sign", "a made-up handle", [](Store&) { return number(vlf_get_item_sign(made_up())); },
     assertion("p")},
    {"vlf_add_property", "an item of a closed base",
     [](Store& s) { return handle(vlf_add_property(s.closed_form, integer, 1, "1")); }, assertion("stobj")},
    {"vlf_delete_property", "an item of a closed base",
     [](Store& s) { vlf_delete_property(s.closed_form); return std::string(); }, assertion("p")},
    {"vlf_get_prop", "a deleted container",
     [](Store& s) { vlf_delete_property(s.list); return handle(vlf_get_prop(s.list, 2)); }, assertion("own")},
    {"vlf_get_prop", "a deleted container's child",
     [](Store& s) { vlf_delete_property(s.list); return handle(vlf_get_prop(s.value, 2)); }, assertion("own")},
    {"vlf_class_item_name", "an entry of a closed base",
     [](Store& s) { return text(vlf_class_item_name(s.closed_entry)); },
     assertion("cfrms")},
    {"vlf_class_item_name", "the entry of a removed class",
     [](Store& s) { vlf_remove_class(s.base, "A"); return text(vlf_class_item_name(s.entry)); }, assertion("cfrms")},
    {"vlf_class_item_name", "a form entry",
     [](Store& s) { return text(vlf_class_item_name(other_kind<ClassEntryHandle>(s.form_entry))); },
     assertion("cfrms")},
    {"vlf_class_form_item_id", "an entry of a closed base",
     [](Store& s) { return number(vlf_class_form_item_id(s.closed_form_entry)); }, assertion("idsi")},
    {"vlf_class_form_item_alias", "the entry of a removed form",
     [](Store& s) { vlf_remove_form(s.base, s.form); return text(vlf_class_form_item_alias(s.form_entry)); },
     assertion("idsi")},
    {"vlf_write_prop", "an item as stream",
     [](Store& s) { vlf_write_prop(other_kind<StreamHandle>(s.value), s.value); return std::string(); },
     assertion("pFile")},
    {"vlf_write_prop", "no stream", [](Store& s) { vlf_write_prop(nullptr, s.value); return std::string(); },
     assertion("pFile")},
    {"vlf_read_prop", "no stream", [](Store&) { return handle(vlf_read_prop(nullptr)); }, assertion("pFile")},
    {"vlf_get_name_by_sign", "a base",
     [](Store& s) { return text(vlf_get_name_by_sign(other_kind<NameServerHandle>(s.base), 1)); },
     assertion("p")},
    {"vlf_delete_reference", "an item vlf_delete_anchor deleted",
     [](Store& s) {
         // The first three calls are preparation and have to succeed, for they leave a handle
         // whose item is gone. Since the expected message names vlf_delete_reference, an assertion
         // from one of the earlier calls would not pass for the one this row is about.
         ItemHandle anchor = vlf_add_property(s.list, string_kind, 150, "acts");
         vlf_add_anchor(anchor);
         vlf_delete_anchor(anchor);
         vlf_delete_reference(anchor);
         return std::string();
     },
     assertion("reference")},

    // Bases.
    {"vlf_new_base", "a negative project type", [](Store&) { return handle(vlf_new_base("P", -1)); },
     assertion("project_type")},
    {"vlf_new_base", "a project type above 16 bits", [](Store&) { return handle(vlf_new_base("P", 0x10000)); },
     assertion("project_type")},
    {"vlf_new_base", "no project name",
     [](Store&) {
         // 0xFFFF is the highest project type that is accepted, shown as 65535; the row above
         // passes 0x10000, one more, and expects the assertion. The text is put together before
         // the close, as the base may not be asked afterwards, and the row closes this base itself
         // because the store's destructor knows only its own.
         FormBaseHandle base = vlf_new_base(nullptr, 0xFFFF);
         const std::string shown = text(vlf_get_project_name(base)) + " " + number(vlf_get_project_type(base));
         vlf_close_base(base);
         return shown;
     },
     result("\"\" 65535")},
    {"vlf_open_base", "no name", [](Store&) { return handle(vlf_open_base(nullptr)); }, result("null")},
    {"vlf_set_current_base", "no base", [](Store&) { return handle(vlf_set_current_base(nullptr)); }, result("null")},
    {"vlf_save_base", "a new base without file name", [](Store& s) { return number(vlf_save_base(s.base)); },
     assertion("file_name")},
    {"vlf_saveas_base", "no file name", [](Store& s) { return number(vlf_saveas_base(s.base, nullptr)); },
     assertion("file_name")},
    {"vlf_get_project_name", "no base", [](Store&) { return text(vlf_get_project_name(nullptr)); }, assertion("vlb")},
    {"vlf_set_project_name", "no name", [](Store& s) { return text(vlf_set_project_name(s.base, nullptr)); },
     assertion("name")},
    {"vlf_get_form_root", "no base", [](Store&) { return handle(vlf_get_form_root(nullptr)); }, assertion("vlb")},

    // Classes and forms.
    {"vlf_get_form", "no class name", [](Store& s) { return handle(vlf_get_form(s.base, nullptr, 1)); },
     assertion("class_name")},
    {"vlf_get_form", "an unknown class", [](Store& s) { return handle(vlf_get_form(s.base, "B", 1)); }, result("null")},
    {"vlf_get_form", "an unknown form id", [](Store& s) { return handle(vlf_get_form(s.base, "A", 3)); },
     result("null")},
    {"vlf_get_form_sign", "an unknown form id", [](Store& s) { return number(vlf_get_form_sign(s.base, "A", 3)); },
     result("0")},
    {"vlf_is_form_id_used", "a used id", [](Store& s) { return number(vlf_is_form_id_used(s.base, "A", 1)); },
     result("3")},
    {"vlf_is_form_id_used", "an unknown class", [](Store& s) { return number(vlf_is_form_id_used(s.base, "B", 7)); },
     result("7")},
    {"vlf_add_form", "a used form id", [](Store& s) { return handle(vlf_add_form(s.base, "A", 1, "")); },
     assertion("form_id")},
    {"vlf_add_form", "no class name", [](Store& s) { return handle(vlf_add_form(s.base, nullptr, 1, "")); },
     assertion("class_name")},
    {"vlf_add_form", "no alias",
     [](Store& s) {
         // Adding a form with a null alias gives it an empty one. That differs from
         // vlf_set_form_alias, where null leaves the old alias in place. Id 5 is free in class A,
         // so the assertion about a used id does not come in between.
         vlf_add_form(s.base, "A", 5, nullptr);
         return text(vlf_get_form_alias(s.base, "A", 5));
     },
     result("\"\"")},
    {"vlf_remove_form", "an item that is no form",
     [](Store& s) { vlf_remove_form(s.base, s.list); return std::string(); },
     assertion("frm")},
    {"vlf_remove_form", "a form of another base",
     [](Store& s) {
         // Both handles are good, but the form belongs to s.base and not to this one. The
         // assertion therefore has to name frm and not vlb. The second base needs no close here,
         // since the expected abort ends the process first.
         FormBaseHandle other = vlf_new_base("O", 0xEFFE);
         vlf_remove_form(other, s.form);
         return std::string();
     },
     assertion("frm")},
    {"vlf_set_new_id", "an unknown class", [](Store& s) { vlf_set_new_id(s.base, "B", 1, 3); return std::string(); },
     assertion("class_name")},
    {"vlf_set_new_id", "an unknown form id", [](Store& s) { vlf_set_new_id(s.base, "A", 3, 4); return std::string(); },
     assertion("form_id")},
    {"vlf_set_new_id", "an id another form has",
     [](Store& s) { vlf_set_new_id(s.base, "A", 1, 2); return std::string(); },
     assertion("new_id")},
    {"vlf_set_new_id", "its own id",
     [](Store& s) {
         // The id is in use, but by the very form that is to get it, so the call is no error,
         // unlike the row above, which asks for the id of form 2. Finding sign 10001 under id 1
         // afterwards shows that the form is still there and kept its sign.
         vlf_set_new_id(s.base, "A", 1, 1);
         return number(vlf_get_form_sign(s.base, "A", 1));
     },
     result("10001")},
    {"vlf_set_new_class_name", "no class name",
     [](Store& s) { vlf_set_new_class_name(s.base, nullptr, "B"); return std::string(); }, assertion("old_class_name")},
    {"vlf_set_new_class_name", "an unknown class",
     [](Store& s) { vlf_set_new_class_name(s.base, "B", "C"); return std::string(); }, assertion("class_name")},
    {"vlf_set_new_class_name", "no new name",
     [](Store& s) { vlf_set_new_class_name(s.base, "A", nullptr); return std::string(); }, assertion("new_name")},
    {"vlf_set_new_class_name", "the name of another class",
     [](Store& s) {
         // The store starts with class A alone, so the name B has to be taken first; otherwise the
         // rename would be an ordinary one.
         vlf_add_form(s.base, "B", 1, "");
         vlf_set_new_class_name(s.base, "A", "B");
         return std::string();
     },
     assertion("new_name")},
    {"vlf_set_new_class_name", "its own name",
     [](Store& s) {
         vlf_set_new_class_name(s.base, "A", "A");
         return text(vlf_class_item_name(vlf_class_item(s.base, 1)));
     },
     result("\"A\"")},
    {"vlf_set_form_alias", "an unknown form id",
     [](Store& s) { vlf_set_form_alias(s.base, "A", 3, "x"); return std::string(); }, assertion("form_id")},
    {"vlf_set_form_alias", "no alias",
     [](Store& s) {
         // Null changes nothing here: the alias is still the "One" that form 1 was added with.
         vlf_set_form_alias(s.base, "A", 1, nullptr);
         return text(vlf_get_form_alias(s.base, "A", 1));
     },
     result("\"One\"")},
    {"vlf_get_form_alias", "an unknown class", [](Store& s) { return text(vlf_get_form_alias(s.base, "B", 1)); },
     result("null")},
    {"vlf_get_class_by_sign", "an unknown sign", [](Store& s) { return text(vlf_get_class_by_sign(s.base, 5)); },
     result("null")},
    {"vlf_get_form_id", "an unknown sign", [](Store& s) { return number(vlf_get_form_id(s.base, "A", 5)); },
     result("0")},
    {"vlf_remove_class", "an unknown class", [](Store& s) { vlf_remove_class(s.base, "B"); return std::string(); },
     assertion("class_name")},
    {"vlf_remove_class", "no class name", [](Store& s) { vlf_remove_class(s.base, nullptr); return std::string(); },
     assertion("class_name")},
    {"vlf_get_next_class", "position 0", [](Store& s) { return number(vlf_get_next_class(s.base, 0)); }, result("1")},
    {"vlf_get_next_class", "the last position", [](Store& s) { return number(vlf_get_next_class(s.base, 1)); },
     result("0")},
    {"vlf_get_next_class", "a negative position", [](Store& s) { return number(vlf_get_next_class(s.base, -7)); },
     result("0")},
    {"vlf_class_item", "position 0", [](Store& s) { return handle(vlf_class_item(s.base, 0)); }, result("null")},
    {"vlf_class_item", "a negative position", [](Store& s) { return handle(vlf_class_item(s.base, -1)); },
     result("null")},
    {"vlf_class_item", "a position past the last", [](Store& s) { return handle(vlf_class_item(s.base, 2)); },
     result("null")},
    {"vlf_get_class_handle", "no class name", [](Store& s) { return handle(vlf_get_class_handle(s.base, nullptr)); },
     assertion("class_name")},
    {"vlf_get_class_handle", "an unknown class", [](Store& s) { return handle(vlf_get_class_handle(s.base, "B")); },
     result("null")},
    {"vlf_get_class_forms", "no class name", [](Store& s) { return handle(vlf_get_class_forms(s.base, nullptr)); },
     assertion("class_name")},
    {"vlf_get_class_forms_count", "no entry", [](Store&) { return number(vlf_get_class_forms_count(nullptr)); },
     assertion("class_frm")},
    {"vlf_get_class_forms_sign", "position 0", [](Store& s) { return number(vlf_get_class_forms_sign(s.entry, 0)); },
     result("0")},
    {"vlf_get_class_forms_sign", "a position past the last",
     [](Store& s) { return number(vlf_get_class_forms_sign(s.entry, 3)); }, result("0")},
    {"vlf_get_first_class_form", "no entry", [](Store&) { return number(vlf_get_first_class_form(nullptr)); },
     assertion("cfrms")},
    {"vlf_get_next_class_form", "a negative position",
     [](Store& s) { return number(vlf_get_next_class_form(s.entry, -7)); }, result("0")},
    {"vlf_get_next_class_form", "position 0", [](Store& s) { return number(vlf_get_next_class_form(s.entry, 0)); },
     result("1")},
    {"vlf_class_form_item", "a negative position", [](Store& s) { return handle(vlf_class_form_item(s.entry, -1)); },
     result("null")},
    {"vlf_class_form_item", "position 0", [](Store& s) { return handle(vlf_class_form_item(s.entry, 0)); },
     result("null")},
    {"vlf_class_form_item", "a position past the last",
     [](Store& s) { return handle(vlf_class_form_item(s.entry, 3)); },
     result("null")},
    {"vlf_class_form_item_sign", "no entry", [](Store&) { return number(vlf_class_form_item_sign(nullptr)); },
     assertion("idsi")},

    // Items and positions.
    {"vlf_get_prop", "no container", [](Store&) { return handle(vlf_get_prop(nullptr, 1)); }, assertion("own")},
    {"vlf_get_prop", "a value item", [](Store& s) { return handle(vlf_get_prop(s.value, 2)); }, result("null")},
    {"vlf_get_sub_prop", "no signs", [](Store& s) { return handle(vlf_get_sub_prop(s.form, nullptr, 1)); },
     result("null")},
    {"vlf_get_sub_prop", "depth 0",
     [](Store& s) {
         // Sign 51 is that of the list in form 1, so the path does lead somewhere. Null can then
         // come only from the depth of 0 and not from a sign that was not found.
         const PropertySign path[] = {51};
         return handle(vlf_get_sub_prop(s.form, path, 0));
     },
     result("null")},
    {"vlf_get_parent_prop", "no item", [](Store&) { return handle(vlf_get_parent_prop(nullptr)); }, assertion("p")},
    {"vlf_get_children_count", "a value item", [](Store& s) { return number(vlf_get_children_count(s.value)); },
     result("0")},
    {"vlf_get_first_prop_position", "no container", [](Store&) { return number(vlf_get_first_prop_position(nullptr)); },
     assertion("own")},
    {"vlf_get_next_prop_position", "position 0", [](Store& s) { return number(vlf_get_next_prop_position(s.list, 0)); },
     result("1")},
    {"vlf_get_next_prop_position", "the last position",
     [](Store& s) { return number(vlf_get_next_prop_position(s.list, 2)); }, result("0")},
    {"vlf_get_next_prop_position", "a negative position",
     [](Store& s) { return number(vlf_get_next_prop_position(s.list, -7)); }, result("0")},
    {"vlf_item_by_position", "position 0", [](Store& s) { return handle(vlf_item_by_position(s.list, 0)); },
     result("null")},
    {"vlf_item_by_position", "a negative position", [](Store& s) { return handle(vlf_item_by_position(s.list, -1)); },
     result("null")},
    {"vlf_item_by_position", "a position past the last",
     [](Store& s) { return handle(vlf_item_by_position(s.list, 3)); },
     result("null")},
    {"vlf_find_item_position", "no item", [](Store& s) { return number(vlf_find_item_position(s.list, nullptr)); },
     assertion("item")},
    {"vlf_find_item_position", "an item that is not there",
     [](Store& s) { return number(vlf_find_item_position(s.list, s.detached)); }, result("0")},
    {"vlf_set_item_sign", "a form", [](Store& s) { return number(vlf_set_item_sign(s.form, 10005)); }, result("0")},
    {"vlf_set_item_sign", "an item without container",
     [](Store& s) { return number(vlf_set_item_sign(s.detached, 5)); },
     result("0")},
    {"vlf_set_item_sign", "a sign the sorted container holds",
     [](Store& s) { return number(vlf_set_item_sign(vlf_add_property(s.sorted_items, integer, 8, "0"), 7)); },
     result("0")},
    {"vlf_get_item_tag", "no item", [](Store&) { return number(vlf_get_item_tag(nullptr)); }, assertion("p")},

    // Typed values.
    {"vlf_get_prop_int", "no item", [](Store&) { return number(vlf_get_prop_int(nullptr)); }, assertion("p")},
    {"vlf_set_prop_str", "no text",
     [](Store&) {
         ItemHandle item = vlf_create_property(string_kind, 1, "kept");
         vlf_set_prop_str(item, nullptr);
         return text(vlf_get_prop_str(item));
     },
     result("\"kept\"")},
    {"vlf_set_simple_item_value", "no text",
     [](Store& s) { return number(vlf_set_simple_item_value(s.value, nullptr)); },
     assertion("text")},
    {"vlf_set_simple_item_value", "a container",
     [](Store& s) { return number(vlf_set_simple_item_value(s.list, "1")); },
     result("0")},
    {"vlf_get_simple_item_value", "a container", [](Store& s) { return text(vlf_get_simple_item_value(s.list)); },
     result("null")},

    // Making and changing items.
    {"vlf_create_property", "an unknown kind", [](Store&) { return handle(vlf_create_property(3, 1, nullptr)); },
     result("null")},
    {"vlf_add_property", "no target", [](Store&) { return handle(vlf_add_property(nullptr, integer, 1, "1")); },
     assertion("stobj")},
    {"vlf_add_property", "a value without container",
     [](Store& s) { return handle(vlf_add_property(s.detached, integer, 1, "1")); }, assertion("stobj")},
    {"vlf_add_property", "the form root",
     [](Store& s) { return handle(vlf_add_property(vlf_get_form_root(s.base), sorted, 20000, nullptr)); },
     assertion("stobj")},
    {"vlf_add_property", "an unknown kind", [](Store& s) { return handle(vlf_add_property(s.list, 3, 1, nullptr)); },
     result("null")},
    {"vlf_add_property", "a sign the sorted container holds",
     [](Store& s) { return handle(vlf_add_property(s.sorted_items, integer, 7, "2")); }, assertion("sign")},
    {"vlf_add_property", "a container below the deepest",
     [](Store& s) { return handle(vlf_add_property(s.deepest(), ordered, 1, nullptr)); }, assertion("stobj")},
    {"vlf_add_property", "a value below the deepest container",
     [](Store& s) { return number(vlf_get_item_tag(vlf_add_property(s.deepest(), integer, 1, "1"))); }, result("10")},
    {"vlf_add_prop", "no container", [](Store& s) { vlf_add_prop(nullptr, s.detached); return std::string(); },
     assertion("stobj")},
    {"vlf_add_prop", "no item", [](Store& s) { vlf_add_prop(s.list, nullptr); return std::string(); },
     assertion("new_child")},
    {"vlf_add_prop", "the form root as container",
     [](Store& s) {
         vlf_add_prop(vlf_get_form_root(s.base), vlf_create_property(sorted, 20000, nullptr));
         return std::string();
     },
     assertion("stobj")},
    {"vlf_add_prop", "an item in another container",
     [](Store& s) { vlf_add_prop(s.sorted_items, s.value); return std::string(); },
     assertion("new_child")},
    {"vlf_add_prop", "a container into itself", [](Store&) {
         // The container is free and is no form root, so no other rule about a new child applies:
         // it is refused only because it would hold itself.
         ItemHandle loose = vlf_create_property(ordered, 1, nullptr);
         vlf_add_prop(loose, loose);
         return std::string();
     },
     assertion("new_child")},
    {"vlf_add_prop", "a parent into its own child",
     [](Store&) {
         // The parent stands in no container, so what is wrong is only the loop: the child is
         // already inside the parent, and taking the parent in would leave each inside the other.
         ItemHandle parent = vlf_create_property(ordered, 1, nullptr);
         ItemHandle child = vlf_add_property(parent, ordered, 2, nullptr);
         vlf_add_prop(child, parent);
         return std::string();
     },
     assertion("new_child")},
    {"vlf_add_prop", "the form root into a form",
     [](Store& s) { vlf_add_prop(s.list, vlf_get_form_root(s.base)); return std::string(); }, assertion("new_child")},
    {"vlf_add_prop", "a container below the deepest",
     [](Store& s) { vlf_add_prop(s.deepest(), vlf_create_property(sorted, 1, nullptr)); return std::string(); },
     assertion("new_child")},
    {"vlf_add_prop", "a sign the sorted container holds",
     [](Store& s) { vlf_add_prop(s.sorted_items, vlf_create_property(integer, 7, "1")); return std::string(); },
     assertion("new_child")},
    {"vlf_clone_prop", "no item", [](Store&) { return handle(vlf_clone_prop(nullptr)); }, assertion("p")},
    {"vlf_clone_prop", "a form root holding the deepest container",
     [](Store& s) {
         // Called only to build the chain; its result is not needed. In the base the form root
         // stands above level 1, where the forms are. A copy that no base holds stands at level 1
         // itself, which puts its forms at level 2 and the container from level 1000 at 1001, one
         // too deep, so the answer is null.
         s.deepest();
         return handle(vlf_clone_prop(vlf_get_form_root(s.base)));
     },
     result("null")},
    {"vlf_insert_at_position", "a sorted container",
     [](Store& s) { return handle(vlf_insert_at_position(s.sorted_items, s.detached, 1)); }, assertion("own")},
    {"vlf_insert_at_position", "a negative position",
     [](Store& s) { return handle(vlf_insert_at_position(s.list, s.detached, -1)); }, assertion("position")},
    {"vlf_insert_at_position", "a position past the end",
     [](Store& s) { return handle(vlf_insert_at_position(s.list, s.detached, 4)); }, assertion("position")},
    {"vlf_insert_at_position", "position 0",
     [](Store& s) {
         // Position 0 means the end of the list. With signs 2 and 3 at positions 1 and 2, the item
         // lands at 3. Position 4, in the row above, would leave a gap and is refused.
         vlf_insert_at_position(s.list, s.detached, 0);
         return number(vlf_find_item_position(s.list, s.detached));
     },
     result("3")},
    {"vlf_insert_at_position", "an item in another container",
     [](Store& s) { return handle(vlf_insert_at_position(s.list, vlf_get_prop(s.sorted_items, 7), 1)); },
     assertion("new_child")},
    {"vlf_insert_at_position", "a parent into its own child",
     [](Store&) {
         // The inner call makes the child and gives it as the container, so the parent is offered
         // to a list that already stands inside it.
         ItemHandle parent = vlf_create_property(ordered, 1, nullptr);
         return handle(vlf_insert_at_position(vlf_add_property(parent, ordered, 2, nullptr), parent, 1));
     },
     assertion("new_child")},
    {"vlf_move_prop", "no item", [](Store&) { vlf_move_prop(nullptr, 1); return std::string(); }, assertion("stobj")},
    {"vlf_delete_property", "no item", [](Store&) { vlf_delete_property(nullptr); return std::string("done"); },
     result("done")},
    {"vlf_delete_property", "an item without container",
     [](Store& s) {
         // Deleting an item that stands in no container leaves it as it is. The sign is read
         // through the same handle afterwards, which would end in an assertion if the item were
         // gone; 9 is the sign it was created with.
         vlf_delete_property(s.detached);
         return number(vlf_get_item_sign(s.detached));
     },
     result("9")},
    {"vlf_delete_property", "a form",
     [](Store& s) {
         // Deleting the item of a form also takes the form out of its class: of forms 1 and 2 one
         // is left, and looking up form 1 gives null. The entry can still be asked because the
         // class itself remains.
         vlf_delete_property(s.form);
         return number(vlf_get_class_forms_count(s.entry)) + " " + handle(vlf_get_form(s.base, "A", 1));
     },
     result("1 null")},
    {"vlf_remove_property", "a child of a sorted container",
     [](Store& s) { vlf_remove_property(vlf_get_prop(s.sorted_items, 7)); return std::string(); }, assertion("oo")},
    {"vlf_remove_property", "an item without container",
     [](Store& s) { vlf_remove_property(s.detached); return std::string(); }, assertion("oo")},

    // Anchors and references.
    {"vlf_add_anchor", "no item", [](Store&) { return handle(vlf_add_anchor(nullptr)); }, assertion("item")},
    {"vlf_add_reference", "no item", [](Store&) { return handle(vlf_add_reference(nullptr)); }, assertion("item")},
    {"vlf_get_anchors_count", "no base", [](Store&) { return number(vlf_get_anchors_count(nullptr)); }, result("0")},
    {"vlf_get_anchors_count", "a closed base", [](Store& s) { return number(vlf_get_anchors_count(s.closed)); },
     assertion("vlb")},
    {"vlf_get_anchor_handle", "position 0", [](Store&) { return handle(vlf_get_anchor_handle(nullptr, 0)); },
     result("null")},
    {"vlf_find_anchor_by_name", "no name", [](Store&) { return handle(vlf_find_anchor_by_name(nullptr)); },
     assertion("name")},
    {"vlf_delete_reference", "no item", [](Store&) { vlf_delete_reference(nullptr); return std::string(); },
     assertion("reference")},
    {"vlf_delete_reference", "the form root",
     [](Store& s) { vlf_delete_reference(vlf_get_form_root(s.base)); return std::string(); }, assertion("reference")},
    {"vlf_delete_anchor", "the form root",
     [](Store& s) { vlf_delete_anchor(vlf_get_form_root(s.base)); return std::string(); }, assertion("anchor")},
    {"vlf_copy_actions_without_anchor", "no source",
     [](Store& s) { return number(vlf_copy_actions_without_anchor(nullptr, s.list)); }, assertion("source")},
    {"vlf_copy_actions_without_anchor", "no target",
     [](Store& s) { return number(vlf_copy_actions_without_anchor(s.list, nullptr)); }, assertion("target")},
    {"vlf_remove_actions_without_anchor", "no source",
     [](Store& s) { return number(vlf_remove_actions_without_anchor(nullptr, s.list)); }, assertion("source")},
    {"vlf_check_sycle", "no list", [](Store& s) { return number(vlf_check_sycle(nullptr, s.value)); },
     assertion("list")},
    {"vlf_check_sycle", "no item", [](Store& s) { return number(vlf_check_sycle(s.list, nullptr)); },
     assertion("item")},
    {"vlf_internal_check_sycle", "no anchor name",
     [](Store& s) { return number(vlf_internal_check_sycle(nullptr, s.value)); }, assertion("anchor_name")},
    {"vlf_remove_anchors", "no item", [](Store&) { return number(vlf_remove_anchors(nullptr)); }, assertion("item")},
    {"vlf_remove_anchors_references", "no base", [](Store&) { return number(vlf_remove_anchors_references(nullptr)); },
     assertion("vlb")},
    {"vlf_internal_remove_anchors_references", "no item",
     [](Store&) { return number(vlf_internal_remove_anchors_references(nullptr)); }, assertion("item")},

    // Text and XML form bases.
    {"vlf_saveastext_base", "no file name", [](Store& s) { return number(vlf_saveastext_base(s.base, nullptr)); },
     assertion("file_name")},
    {"vlf_saveasxml_base", "no file name", [](Store& s) { return number(vlf_saveasxml_base(s.base, nullptr)); },
     assertion("file_name")},
    {"vlf_appendfromtext_base", "no file name",
     [](Store& s) { return number(vlf_appendfromtext_base(s.base, nullptr)); }, assertion("file_name")},

    // Name servers.
    {"vlf_open_name_base", "no file name", [](Store&) { return handle(vlf_open_name_base(nullptr)); }, result("null")},
    {"vlf_save_name_base", "no server",
     [](Store& s) { return number(vlf_save_name_base(nullptr, s.folder.path("n").c_str())); },
     assertion("p")},
    {"vlf_save_name_base", "no file name", [](Store& s) { return number(vlf_save_name_base(s.names, nullptr)); },
     assertion("file_name")},
    {"vlf_add_name_to_server", "no name", [](Store& s) { return number(vlf_add_name_to_server(s.names, nullptr, 0)); },
     assertion("name")},
    {"vlf_add_name_to_server", "a name the server holds",
     [](Store& s) { return number(vlf_add_name_to_server(s.names, "Width", 12)); }, result("1")},
    {"vlf_get_name_by_sign", "an unknown sign", [](Store& s) { return text(vlf_get_name_by_sign(s.names, 2)); },
     result("null")},
    {"vlf_get_sign_by_name", "no name", [](Store& s) { return number(vlf_get_sign_by_name(s.names, nullptr)); },
     assertion("name")},
    {"vlf_get_sign_by_name", "an unknown name", [](Store& s) { return number(vlf_get_sign_by_name(s.names, "H")); },
     result("-1")},
    {"vlf_remove_name_from_server", "an unknown sign",
     [](Store& s) { vlf_remove_name_from_server(s.names, 2); return std::string(); }, assertion("sign")},
    {"vlf_remove_name_from_server", "no server",
     [](Store&) { vlf_remove_name_from_server(nullptr, 1); return std::string(); }, assertion("ns")},
    {"vlf_name_server_get_next", "a negative position",
     [](Store& s) { return number(vlf_name_server_get_next(s.names, -7)); }, result("0")},
    {"vlf_name_server_get_next", "position 0", [](Store& s) { return number(vlf_name_server_get_next(s.names, 0)); },
     result("1")},
    {"vlf_name_server_item_name", "position 0", [](Store& s) { return text(vlf_name_server_item_name(s.names, 0)); },
     result("null")},
    {"vlf_name_server_item_name", "a negative position",
     [](Store& s) { return text(vlf_name_server_item_name(s.names, -1)); }, result("null")},
    {"vlf_name_server_item_sign", "a position past the last",
     [](Store& s) { return number(vlf_name_server_item_sign(s.names, 2)); }, result("-1")},
    {"vlf_gen_eif_const_file", "no file name",
     [](Store& s) { return number(vlf_gen_eif_const_file(s.names, nullptr)); },
     assertion("file_name")},
    {"vlf_gen_c_const_file", "no server",
     [](Store& s) { return number(vlf_gen_c_const_file(nullptr, s.folder.path("c").c_str())); },
     assertion("ns")},
};

TEST(StorePreconditions, EachMisuseEndsWithTheAssertionOrGivesTheResultTheHeaderStates) {
    // The store starts no thread, so each misuse runs in a plain fork of the test.
    GTEST_FLAG_SET(death_test_style, "fast");
    // The loop goes on after a row that fails, since only EXPECT checks are used, so one run
    // reports each row that is wrong.
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.export_name) + ": " + row.misuse);
        if (row.outcome.argument) {
            // The fixed text on both sides of the argument and of the export keeps one name from
            // passing for a longer one: p does not match pFile, and the line feed at the end keeps
            // vlf_get_class_forms from matching vlf_get_class_forms_count. The line number is left
            // open, so that edits to the store do not break the rows.
            const std::string assertion = std::string("Assertion failed: ") + row.outcome.argument +
                                          ", unit loomstore, line [0-9]+, in " + row.export_name + "\n";
            // The block runs in a child process, so the abort ends only that one. The store is
            // made inside the block, which gives the child its own and leaves the test's process
            // without any. The check needs both the death by SIGABRT and the message; a call that
            // returns fails it, whatever it answers.
            EXPECT_EXIT(
                {
                    Store store;
                    row.call(store);
                },
                testing::KilledBySignal(SIGABRT), assertion);
        } else {
            // This call runs in the test's own process, where an unexpected assertion would end
            // the whole program and not just this row. The store goes at the end of each turn,
            // which closes its base before the next row makes another.
            Store store;
            EXPECT_EQ(row.call(store), row.outcome.shown);
        }
    }
}

}  // namespace
