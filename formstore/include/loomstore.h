/* The form-base store: form bases, their classes and forms, and the property trees of forms,
 * through opaque handles. Texts are UTF-8; a text the store returns belongs to the object it
 * comes from and lasts until that object changes or goes. Truth values are 0 or 1.
 *
 * Every export checks what it takes alike:
 *
 * - Handles. A base lives until vlf_close_base; an item until it is deleted or its base is
 *   closed; a class entry until its class is removed or its base closed; a form entry until
 *   its form is removed or its base closed; a name server until the process ends. A handle
 *   that is null (unless the export says what null means), whose object is gone, or that is
 *   of another kind, ends the process with the store's assertion on standard error:
 *       Assertion failed: <argument>, unit loomstore, line <n>, in <export>
 *   where <argument> is the name given in brackets beside each export below. The other
 *   mistakes named below end the process with the same assertion.
 * - Positions count from 1. A lookup by position gives none (null, 0, or -1 for a sign)
 *   outside 1 to the count. The next position after p is p + 1 for p from 0 to count - 1 and
 *   0 otherwise: 0 is before the first, and no position follows the last or a negative one.
 * - Names and ids. A text that names something (a class, a file, an anchor, a name) may not
 *   be null. A lookup of a name or id that is not there gives none; a change or removal of
 *   one that is not there, and a change that would put a name or id twice into its list, is
 *   a mistake.
 * - Failures of the store itself (a file that cannot be read or written, no memory) are
 *   results: null, 0 or -1, with the reason on standard error. No export throws.
 * - An item joins a container only where a file can hold it: when it stands in no other
 *   container, is no form root, neither is nor holds the container (which would make a
 *   cycle), and nests no deeper there than a file may: containers stand at most 1000 levels
 *   below the form root, where forms stand at level 1, and the top of a tree that no base
 *   holds stands at level 1 too. Forms join the form root through vlf_add_form only. Copies
 *   of anchored lists (see there) may nest deeper. Saves check what they write against what
 *   the readers accept and fail, keeping the old file, on anything a reader would refuse. */
#ifndef LOOMSTORE_H
#define LOOMSTORE_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct vlf_form_base* FormBaseHandle;
typedef struct vlf_item* ItemHandle;
typedef struct vlf_class_entry* ClassEntryHandle;
typedef struct vlf_form_entry* FormEntryHandle;
typedef struct vlf_stream* StreamHandle;
typedef struct vlf_name_server* NameServerHandle;

typedef int32_t ItemPosition;
typedef int32_t PropertySign;
typedef int32_t ValueKind;
typedef int32_t FormSignature;

/* Bases [vlb]. A new base is not made current; an open one is, and a failed open leaves no
 * current base. The project type is 0 to 65535 [project_type]; a null project name is empty.
 * vlf_open_base gives null for a null name and for every failure. */
FormBaseHandle vlf_new_base(const char* project_name, int32_t project_type);
FormBaseHandle vlf_open_base(const char* name);
void vlf_close_base(FormBaseHandle base);
/* Null makes no base current. */
FormBaseHandle vlf_set_current_base(FormBaseHandle base);
/* Saves replace the file whole or leave it as it was: 1 on success, 0 on failure. A base saved
 * with vlf_save_base has a file name [file_name]: it was opened or saved as before. */
int32_t vlf_save_base(FormBaseHandle base);
int32_t vlf_saveas_base(FormBaseHandle base, const char* file_name /* [file_name] */);
int32_t vlf_is_text_base(FormBaseHandle base);
int32_t vlf_is_xml_base(FormBaseHandle base);
int32_t vlf_get_project_type(FormBaseHandle base);
int32_t vlf_has_prefixes(FormBaseHandle base);
const char* vlf_get_project_name(FormBaseHandle base);
const char* vlf_set_project_name(FormBaseHandle base, const char* name /* [name] */);
int32_t vlf_get_resource_version(FormBaseHandle base);
int32_t vlf_get_custom_flag(FormBaseHandle base, int32_t mask);
void vlf_set_custom_flag(FormBaseHandle base, int32_t mask, int32_t on);
ItemHandle vlf_get_form_root(FormBaseHandle base);

/* Classes and forms [vlb], each looked up by class name [class_name] and form id. Lookups give
 * null, 0 or the id itself (vlf_is_form_id_used: a free id, else the class's highest + 1) for
 * a class or form that is not there. vlf_add_form takes an id not used in the class [form_id]
 * and gives null when no form sign is left; a null alias is empty. vlf_remove_form takes a
 * form of that base [frm] and drops its form entry with it. The changes need the class
 * [class_name] and the form id [form_id]: a new id not used by another form of the class
 * [new_id], a new class name [new_name] that no other class has; a null alias leaves the
 * alias. vlf_remove_class leaves the class's forms in the form root. */
ItemHandle vlf_get_form(FormBaseHandle base, const char* class_name, int32_t form_id);
FormSignature vlf_get_form_sign(FormBaseHandle base, const char* class_name, int32_t form_id);
int32_t vlf_is_form_id_used(FormBaseHandle base, const char* class_name, int32_t form_id);
ItemHandle vlf_add_form(FormBaseHandle base, const char* class_name, int32_t form_id, const char* alias);
void vlf_remove_form(FormBaseHandle base, ItemHandle form);
void vlf_set_new_id(FormBaseHandle base, const char* class_name, int32_t form_id, int32_t new_id);
/* The class name is checked as [old_class_name] when null, [class_name] when not there. */
void vlf_set_new_class_name(FormBaseHandle base, const char* class_name, const char* new_name);
void vlf_set_form_alias(FormBaseHandle base, const char* class_name, int32_t form_id, const char* alias);
const char* vlf_get_form_alias(FormBaseHandle base, const char* class_name, int32_t form_id);
const char* vlf_get_class_by_sign(FormBaseHandle base, FormSignature sign);
int32_t vlf_get_form_id(FormBaseHandle base, const char* class_name, FormSignature sign);
void vlf_remove_class(FormBaseHandle base, const char* class_name);
int32_t vlf_get_class_count(FormBaseHandle base);
ItemPosition vlf_get_first_class(FormBaseHandle base);
ItemPosition vlf_get_next_class(FormBaseHandle base, ItemPosition position);
ClassEntryHandle vlf_class_item(FormBaseHandle base, ItemPosition position);
ClassEntryHandle vlf_get_class_handle(FormBaseHandle base, const char* class_name);
ClassEntryHandle vlf_get_class_forms(FormBaseHandle base, const char* class_name);
/* Class entries [cfrms; class_frm for the count and vlf_get_class_forms_sign, which gives the
 * form ID at a position] and form entries [idsi]. */
const char* vlf_class_item_name(ClassEntryHandle entry);
int32_t vlf_get_class_forms_count(ClassEntryHandle entry);
int32_t vlf_get_class_forms_sign(ClassEntryHandle entry, ItemPosition position);
ItemPosition vlf_get_first_class_form(ClassEntryHandle entry);
ItemPosition vlf_get_next_class_form(ClassEntryHandle entry, ItemPosition position);
FormEntryHandle vlf_class_form_item(ClassEntryHandle entry, ItemPosition position);
int32_t vlf_class_form_item_id(FormEntryHandle form);
FormSignature vlf_class_form_item_sign(FormEntryHandle form);
const char* vlf_class_form_item_alias(FormEntryHandle form);

/* Items and positions [own for a container, p for an item]. A value item given as container
 * holds nothing: lookups give null or 0. vlf_get_sub_prop gives null for a path it cannot
 * walk, null signs and a depth below 1 included. vlf_find_item_position [item] gives 0 for an
 * item that is not there (a sorted container finds the child of the item's sign).
 * vlf_set_item_sign gives 0, and leaves the sign, for an item without container, for a form
 * (whose entry names its sign), and for a sign a sorted container holds already. */
ItemHandle vlf_get_prop(ItemHandle container, PropertySign sign);
ItemHandle vlf_get_sub_prop(ItemHandle container, const PropertySign* signs, int32_t depth);
ItemHandle vlf_get_parent_prop(ItemHandle item);
int32_t vlf_get_children_count(ItemHandle container /* [p] */);
ItemPosition vlf_get_first_prop_position(ItemHandle container);
ItemPosition vlf_get_next_prop_position(ItemHandle container, ItemPosition position);
ItemHandle vlf_item_by_position(ItemHandle container, ItemPosition position);
ItemPosition vlf_find_item_position(ItemHandle container, ItemHandle item);
PropertySign vlf_get_item_sign(ItemHandle item);
int32_t vlf_set_item_sign(ItemHandle item, PropertySign sign);
ValueKind vlf_get_item_tag(ItemHandle item);

/* Typed values [p]: integer, boolean and character items read each other's values; any other
 * mismatch reads 0, 0.0 or null, and a setter on an item of another kind changes nothing. A
 * null text leaves a string as it was. vlf_set_simple_item_value takes a text [text] and gives
 * 0 for a container and for a text the item refuses. */
int32_t vlf_get_prop_int(ItemHandle item);
const char* vlf_get_prop_str(ItemHandle item);
int32_t vlf_get_prop_boo(ItemHandle item);
char vlf_get_prop_char(ItemHandle item);
double vlf_get_prop_double(ItemHandle item);
int32_t vlf_set_prop_int(ItemHandle item, int32_t value);
void vlf_set_prop_str(ItemHandle item, const char* text);
int32_t vlf_set_prop_boo(ItemHandle item, int32_t value);
char vlf_set_prop_char(ItemHandle item, char value);
ItemHandle vlf_set_prop_double(ItemHandle item, double value);
const char* vlf_get_simple_item_value(ItemHandle item);
int32_t vlf_set_simple_item_value(ItemHandle item, const char* text);

/* Making and changing items. An unknown kind makes nothing (null).
 * vlf_add_property adds to the target [stobj], or to a value target's container, which must be
 * there and be no form root; a new container must nest within the limit there [stobj] and a
 * sorted container must not hold the sign [sign].
 * vlf_add_prop adds the item [new_child] to the container [stobj] (or a value's container) as
 * the rules at the top allow; so does vlf_insert_at_position [new_child] into an ordered
 * container [own] at 1 to count + 1, 0 meaning the end [position].
 * vlf_clone_prop [p] gives a copy without container; null for a form root too deep to be
 * copied. vlf_move_prop [stobj] does nothing outside an ordered container.
 * vlf_delete_property takes null, which does nothing, or an item [p]: an item without
 * container is left alone, a form goes with its form entry.
 * vlf_remove_property [p] detaches an item from its ordered container [oo]; it is then the
 * caller's.
 * vlf_write_prop writes a single-item record of the item [p] to a stream [pFile], or nothing
 * when the record could not be read back; vlf_read_prop [pFile] gives the item read, without
 * container, or null. */
ItemHandle vlf_create_property(ValueKind kind, PropertySign sign, const char* text);
ItemHandle vlf_add_property(ItemHandle target, ValueKind kind, PropertySign sign, const char* text);
void vlf_add_prop(ItemHandle container, ItemHandle item);
ItemHandle vlf_clone_prop(ItemHandle item);
ItemHandle vlf_insert_at_position(ItemHandle container, ItemHandle item, ItemPosition position);
void vlf_move_prop(ItemHandle item, int32_t to_first);
void vlf_delete_property(ItemHandle item);
void vlf_remove_property(ItemHandle item);
void vlf_write_prop(StreamHandle stream, ItemHandle item);
ItemHandle vlf_read_prop(StreamHandle stream);

/* Anchors and references, all on the current base; without one they find and change nothing.
 * Items are checked as [item], [reference], [anchor], [source], [target] and [list], names as
 * [name] and [anchor_name]. The base the two counting exports take is not used: null or a
 * live base [vlb]. A form root is no reference or anchor to delete. Copies an expansion makes
 * may nest deeper than a save allows; such a base is then not saved. */
ItemHandle vlf_add_anchor(ItemHandle item);
ItemHandle vlf_add_reference(ItemHandle item);
int32_t vlf_get_anchors_count(FormBaseHandle unused);
ItemHandle vlf_get_anchor_handle(FormBaseHandle unused, ItemPosition position);
ItemHandle vlf_find_anchor_by_name(const char* name);
void vlf_delete_reference(ItemHandle reference);
void vlf_delete_anchor(ItemHandle anchor);
int32_t vlf_copy_actions_without_anchor(ItemHandle source, ItemHandle target);
void vlf_expand_anchors_referenceses(void);
int32_t vlf_remove_actions_without_anchor(ItemHandle source, ItemHandle target);
void vlf_collapse_anchors_references(void);
int32_t vlf_check_sycle(ItemHandle list, ItemHandle item);
int32_t vlf_internal_check_sycle(const char* anchor_name, ItemHandle item);
int32_t vlf_remove_anchors(ItemHandle item);
int32_t vlf_remove_anchors_references(FormBaseHandle base);
int32_t vlf_internal_remove_anchors_references(ItemHandle item);

/* Text and XML form bases [vlb, file_name]. Saves replace the file whole or leave it as it
 * was; an append reads the whole file first and changes nothing when it fails. 1 on success,
 * 0 on failure. */
int32_t vlf_saveastext_base(FormBaseHandle base, const char* file_name);
int32_t vlf_saveasxml_base(FormBaseHandle base, const char* file_name);
int32_t vlf_appendfromtext_base(FormBaseHandle base, const char* file_name);

/* Name servers: names for signs, kept in string-resources files. A server lives until the
 * process ends. vlf_open_name_base gives null for a null name and for a file it cannot read.
 * Servers are checked as [p] by the save, the add and the two lookups, [ns] by the others;
 * names [name] and file names [file_name] may not be null. vlf_add_name_to_server gives a name's existing sign.
 * vlf_remove_name_from_server takes a sign the server holds [sign]. Unknown names and signs
 * give -1 and null, as positions outside 1 to the count do. Writers give 1, or 0 on failure. */
NameServerHandle vlf_open_name_base(const char* file_name);
int32_t vlf_save_name_base(NameServerHandle server, const char* file_name);
PropertySign vlf_add_name_to_server(NameServerHandle server, const char* name, ValueKind default_kind);
const char* vlf_get_name_by_sign(NameServerHandle server, PropertySign sign);
PropertySign vlf_get_sign_by_name(NameServerHandle server, const char* name);
void vlf_remove_name_from_server(NameServerHandle server, PropertySign sign);
ItemPosition vlf_name_server_get_first(NameServerHandle server);
ItemPosition vlf_name_server_get_next(NameServerHandle server, ItemPosition position);
const char* vlf_name_server_item_name(NameServerHandle server, ItemPosition position);
PropertySign vlf_name_server_item_sign(NameServerHandle server, ItemPosition position);
int32_t vlf_gen_eif_const_file(NameServerHandle server, const char* file_name);
int32_t vlf_gen_c_const_file(NameServerHandle server, const char* file_name);

#ifdef __cplusplus
}
#endif

#endif
