/* The form-base store: form bases, their classes and forms, and the property trees of
 * forms, through opaque handles. Positions count from 1; 0 means none or the end. Texts are
 * UTF-8; a text the store returns belongs to the object it comes from. Truth values are
 * 0 or 1. A null or dangling handle where one is required ends the process with an
 * assertion naming the argument. */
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

/* Bases */
FormBaseHandle vlf_new_base(const char* project_name, int32_t project_type);
FormBaseHandle vlf_open_base(const char* name);
void vlf_close_base(FormBaseHandle base);
FormBaseHandle vlf_set_current_base(FormBaseHandle base);
/* Both saves replace the file whole or leave it as it was: 1 on success, 0 on failure. */
int32_t vlf_save_base(FormBaseHandle base);
int32_t vlf_saveas_base(FormBaseHandle base, const char* file_name);
int32_t vlf_is_text_base(FormBaseHandle base);
int32_t vlf_is_xml_base(FormBaseHandle base);
int32_t vlf_get_project_type(FormBaseHandle base);
int32_t vlf_has_prefixes(FormBaseHandle base);
const char* vlf_get_project_name(FormBaseHandle base);
const char* vlf_set_project_name(FormBaseHandle base, const char* name);
int32_t vlf_get_resource_version(FormBaseHandle base);
int32_t vlf_get_custom_flag(FormBaseHandle base, int32_t mask);
void vlf_set_custom_flag(FormBaseHandle base, int32_t mask, int32_t on);
ItemHandle vlf_get_form_root(FormBaseHandle base);

/* Classes and forms */
ItemHandle vlf_get_form(FormBaseHandle base, const char* class_name, int32_t form_id);
FormSignature vlf_get_form_sign(FormBaseHandle base, const char* class_name, int32_t form_id);
int32_t vlf_is_form_id_used(FormBaseHandle base, const char* class_name, int32_t form_id);
ItemHandle vlf_add_form(FormBaseHandle base, const char* class_name, int32_t form_id, const char* alias);
void vlf_remove_form(FormBaseHandle base, ItemHandle form);
void vlf_set_new_id(FormBaseHandle base, const char* class_name, int32_t form_id, int32_t new_id);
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
const char* vlf_class_item_name(ClassEntryHandle entry);
int32_t vlf_get_class_forms_count(ClassEntryHandle entry);
int32_t vlf_get_class_forms_sign(ClassEntryHandle entry, ItemPosition position);
ItemPosition vlf_get_first_class_form(ClassEntryHandle entry);
ItemPosition vlf_get_next_class_form(ClassEntryHandle entry, ItemPosition position);
FormEntryHandle vlf_class_form_item(ClassEntryHandle entry, ItemPosition position);
int32_t vlf_class_form_item_id(FormEntryHandle form);
FormSignature vlf_class_form_item_sign(FormEntryHandle form);
const char* vlf_class_form_item_alias(FormEntryHandle form);

/* Items and positions */
ItemHandle vlf_get_prop(ItemHandle container, PropertySign sign);
ItemHandle vlf_get_sub_prop(ItemHandle container, const PropertySign* signs, int32_t depth);
ItemHandle vlf_get_parent_prop(ItemHandle item);
int32_t vlf_get_children_count(ItemHandle container);
ItemPosition vlf_get_first_prop_position(ItemHandle container);
ItemPosition vlf_get_next_prop_position(ItemHandle container, ItemPosition position);
ItemHandle vlf_item_by_position(ItemHandle container, ItemPosition position);
ItemPosition vlf_find_item_position(ItemHandle container, ItemHandle item);
PropertySign vlf_get_item_sign(ItemHandle item);
int32_t vlf_set_item_sign(ItemHandle item, PropertySign sign);
ValueKind vlf_get_item_tag(ItemHandle item);

/* Typed values: integer, boolean and character items read each other's values; any other
 * mismatch reads 0, 0.0 or null, and a setter on an item of another kind changes nothing. */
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

/* Making and changing items. An unknown kind makes nothing (null). */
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

/* Anchors and references, all on the current base */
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

/* Text and XML form bases. Saves replace the file whole or leave it as it was; an append
 * reads the whole file first and changes nothing when it fails. 1 on success, 0 on failure. */
int32_t vlf_saveastext_base(FormBaseHandle base, const char* file_name);
int32_t vlf_saveasxml_base(FormBaseHandle base, const char* file_name);
int32_t vlf_appendfromtext_base(FormBaseHandle base, const char* file_name);

/* Name servers: names for signs, kept in string-resources files. A server lives until the
 * process ends. Writers return 1 on success, 0 on failure. */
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
