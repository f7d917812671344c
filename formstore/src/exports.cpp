#include "anchors.h"
#include "export_support.h"
#include "known_objects.h"
#include "ordered_stobjects.h"
#include "simple_stobjects.h"
#include "single_item_record.h"

using namespace loomstore;
using namespace loomstore::exports;

namespace {

compound_stobject* container_of(stobject* item) {
    return item && item->IsContainer() ? static_cast<compound_stobject*>(item) : nullptr;
}

// The integral value of an integer, boolean or character item; those three read each other.
int32_t integral_value(const stobject* item) {
    switch (item->Tag()) {
        case KindInteger: return static_cast<const integer_stobject*>(item)->Value();
        case KindBoolean: return static_cast<const boolean_stobject*>(item)->Value();
        case KindCharacter: return static_cast<const character_stobject*>(item)->Value();
        default: return 0;
    }
}

template <class Item>
Item* as(stobject* item, int32_t kind) {
    return item->Tag() == kind ? static_cast<Item*>(item) : nullptr;
}

simple_stobject* as_simple(stobject* item) {
    return item->IsContainer() ? nullptr : static_cast<simple_stobject*>(item);
}

}  // namespace

// Bases

VLF_EXPORT FormBaseHandle vlf_new_base(const char* project_name, int32_t project_type) {
    return guarded<FormBaseHandle>(nullptr, [&] {
        auto* base = new vlbase;
        base->Initialise(project_name, project_type);
        return H(base);
    });
}

VLF_EXPORT FormBaseHandle vlf_open_base(const char* name) {
    if (!name) return nullptr;
    auto* base = new vlbase;
    vlbase::SetCurrent(base);
    const bool opened = guarded(false, [&] {
        base->Open(name);
        return true;
    });
    if (opened) return H(base);
    delete base;
    vlbase::SetCurrent(nullptr);
    return nullptr;
}

VLF_EXPORT void vlf_close_base(FormBaseHandle base) {
    VLF_CHECK(base, "vlb");
    delete B(base);
}

VLF_EXPORT FormBaseHandle vlf_set_current_base(FormBaseHandle base) {
    vlbase::SetCurrent(B(base));
    return base;
}

VLF_EXPORT int32_t vlf_save_base(FormBaseHandle base) {
    VLF_CHECK(base, "vlb");
    return guarded(0, [&] {
        B(base)->WriteBinaryFile();
        return 1;
    });
}

VLF_EXPORT int32_t vlf_saveas_base(FormBaseHandle base, const char* file_name) {
    VLF_CHECK(base, "vlb");
    VLF_CHECK(file_name, "file_name");
    return guarded(0, [&] {
        B(base)->SaveAs(file_name);
        return 1;
    });
}

VLF_EXPORT int32_t vlf_is_text_base(FormBaseHandle base) {
    VLF_CHECK(base, "vlb");
    return B(base)->Kind() == TextBase;
}

VLF_EXPORT int32_t vlf_is_xml_base(FormBaseHandle base) {
    VLF_CHECK(base, "vlb");
    return B(base)->Kind() == XmlBase;
}

VLF_EXPORT int32_t vlf_get_project_type(FormBaseHandle base) {
    VLF_CHECK(base, "vlb");
    return B(base)->ProjectType();
}

VLF_EXPORT int32_t vlf_has_prefixes(FormBaseHandle base) {
    VLF_CHECK(base, "vlb");
    return B(base)->HasPrefixes();
}

VLF_EXPORT const char* vlf_get_project_name(FormBaseHandle base) { return base ? B(base)->ProjectName() : nullptr; }

VLF_EXPORT const char* vlf_set_project_name(FormBaseHandle base, const char* name) {
    if (!base) return nullptr;
    B(base)->SetProjectName(name);
    return B(base)->ProjectName();
}

VLF_EXPORT int32_t vlf_get_resource_version(FormBaseHandle base) {
    VLF_CHECK(base, "vlb");
    return B(base)->ResourceVersion();
}

VLF_EXPORT int32_t vlf_get_custom_flag(FormBaseHandle base, int32_t mask) {
    VLF_CHECK(base, "vlb");
    return B(base)->HasCustomFlag(mask);
}

VLF_EXPORT void vlf_set_custom_flag(FormBaseHandle base, int32_t mask, int32_t on) {
    VLF_CHECK(base, "vlb");
    B(base)->SetCustomFlag(mask, on != 0);
}

VLF_EXPORT ItemHandle vlf_get_form_root(FormBaseHandle base) {
    VLF_CHECK(base, "vlb");
    return H(&B(base)->FormRoot());
}

// Classes and forms

namespace {

ClassServer& classes_of(FormBaseHandle base, const char* class_name, const char* class_text = "class_name") {
    VLF_CHECK(base, "vlb");
    VLF_CHECK(class_name, class_text);
    return B(base)->Classes();
}

}  // namespace

VLF_EXPORT ItemHandle vlf_get_form(FormBaseHandle base, const char* class_name, int32_t form_id) {
    classes_of(base, class_name);
    return H(B(base)->GetForm(class_name, form_id));
}

VLF_EXPORT FormSignature vlf_get_form_sign(FormBaseHandle base, const char* class_name, int32_t form_id) {
    return classes_of(base, class_name).FormSign(class_name, form_id);
}

VLF_EXPORT int32_t vlf_is_form_id_used(FormBaseHandle base, const char* class_name, int32_t form_id) {
    return classes_of(base, class_name).FreeFormId(class_name, form_id);
}

VLF_EXPORT ItemHandle vlf_add_form(FormBaseHandle base, const char* class_name, int32_t form_id, const char* alias) {
    classes_of(base, class_name);
    return guarded<ItemHandle>(nullptr, [&] { return H(B(base)->AddForm(class_name, form_id, alias)); });
}

VLF_EXPORT void vlf_remove_form(FormBaseHandle base, ItemHandle form) {
    VLF_CHECK(base, "vlb");
    VLF_CHECK(form, "frm");
    B(base)->RemoveForm(I(form));
}

VLF_EXPORT void vlf_set_new_id(FormBaseHandle base, const char* class_name, int32_t form_id, int32_t new_id) {
    classes_of(base, class_name).ChangeFormId(class_name, form_id, new_id);
}

VLF_EXPORT void vlf_set_new_class_name(FormBaseHandle base, const char* class_name, const char* new_name) {
    classes_of(base, class_name, "old_class_name").RenameClass(class_name, new_name);
}

VLF_EXPORT void vlf_set_form_alias(FormBaseHandle base, const char* class_name, int32_t form_id, const char* alias) {
    classes_of(base, class_name).SetFormAlias(class_name, form_id, alias);
}

VLF_EXPORT const char* vlf_get_form_alias(FormBaseHandle base, const char* class_name, int32_t form_id) {
    return classes_of(base, class_name).FormAlias(class_name, form_id);
}

VLF_EXPORT const char* vlf_get_class_by_sign(FormBaseHandle base, FormSignature sign) {
    VLF_CHECK(base, "vlb");
    return B(base)->Classes().ClassOfSign(sign);
}

VLF_EXPORT int32_t vlf_get_form_id(FormBaseHandle base, const char* class_name, FormSignature sign) {
    return classes_of(base, class_name).FormIdOfSign(class_name, sign);
}

VLF_EXPORT void vlf_remove_class(FormBaseHandle base, const char* class_name) {
    VLF_CHECK(base, "vlb");
    B(base)->Classes().RemoveClass(class_name);
}

VLF_EXPORT int32_t vlf_get_class_count(FormBaseHandle base) {
    VLF_CHECK(base, "vlb");
    return B(base)->Classes().ClassCount();
}

VLF_EXPORT ItemPosition vlf_get_first_class(FormBaseHandle base) {
    VLF_CHECK(base, "vlb");
    return B(base)->Classes().FirstClass();
}

VLF_EXPORT ItemPosition vlf_get_next_class(FormBaseHandle base, ItemPosition position) {
    VLF_CHECK(base, "vlb");
    return B(base)->Classes().NextClass(position);
}

VLF_EXPORT ClassEntryHandle vlf_class_item(FormBaseHandle base, ItemPosition position) {
    VLF_CHECK(base, "vlb");
    return H(B(base)->Classes().ClassAt(position));
}

VLF_EXPORT ClassEntryHandle vlf_get_class_handle(FormBaseHandle base, const char* class_name) {
    VLF_CHECK(base, "vlb");
    return H(B(base)->Classes().ClassEntry(class_name));
}

VLF_EXPORT ClassEntryHandle vlf_get_class_forms(FormBaseHandle base, const char* class_name) {
    return vlf_get_class_handle(base, class_name);
}

VLF_EXPORT const char* vlf_class_item_name(ClassEntryHandle entry) {
    VLF_CHECK(entry, "cfrms");
    return C(entry)->Name();
}

VLF_EXPORT int32_t vlf_get_class_forms_count(ClassEntryHandle entry) {
    VLF_CHECK(entry, "class_frm");
    return C(entry)->FormCount();
}

VLF_EXPORT int32_t vlf_get_class_forms_sign(ClassEntryHandle entry, ItemPosition position) {
    VLF_CHECK(entry, "class_frm");
    const IdSign* form = C(entry)->FormAt(position);
    return form ? form->Id() : 0;
}

VLF_EXPORT ItemPosition vlf_get_first_class_form(ClassEntryHandle entry) {
    VLF_CHECK(entry, "cfrms");
    return C(entry)->FirstForm();
}

VLF_EXPORT ItemPosition vlf_get_next_class_form(ClassEntryHandle entry, ItemPosition position) {
    VLF_CHECK(entry, "cfrms");
    return C(entry)->NextForm(position);
}

VLF_EXPORT FormEntryHandle vlf_class_form_item(ClassEntryHandle entry, ItemPosition position) {
    VLF_CHECK(entry, "cfrms");
    return reinterpret_cast<FormEntryHandle>(C(entry)->FormAt(position));
}

VLF_EXPORT int32_t vlf_class_form_item_id(FormEntryHandle form) {
    VLF_CHECK(form, "idsi");
    return F(form)->Id();
}

VLF_EXPORT FormSignature vlf_class_form_item_sign(FormEntryHandle form) {
    VLF_CHECK(form, "idsi");
    return F(form)->Sign();
}

VLF_EXPORT const char* vlf_class_form_item_alias(FormEntryHandle form) {
    VLF_CHECK(form, "idsi");
    return F(form)->Alias();
}

// Items and positions

VLF_EXPORT ItemHandle vlf_get_prop(ItemHandle container, PropertySign sign) {
    VLF_CHECK(container, "own");
    compound_stobject* own = container_of(I(container));
    return own ? H(own->ChildBySign(sign)) : nullptr;
}

VLF_EXPORT ItemHandle vlf_get_sub_prop(ItemHandle container, const PropertySign* signs, int32_t depth) {
    VLF_CHECK(container, "own");
    compound_stobject* own = container_of(I(container));
    return own ? H(own->SubItem(signs, depth)) : nullptr;
}

VLF_EXPORT ItemHandle vlf_get_parent_prop(ItemHandle item) {
    VLF_CHECK(item, "p");
    return H(I(item)->Owner());
}

VLF_EXPORT int32_t vlf_get_children_count(ItemHandle container) {
    VLF_CHECK(container, "p");
    compound_stobject* own = container_of(I(container));
    return own ? own->Count() : 0;
}

VLF_EXPORT ItemPosition vlf_get_first_prop_position(ItemHandle container) {
    VLF_CHECK(container, "own");
    compound_stobject* own = container_of(I(container));
    return own ? own->FirstPosition() : 0;
}

VLF_EXPORT ItemPosition vlf_get_next_prop_position(ItemHandle container, ItemPosition position) {
    VLF_CHECK(container, "own");
    compound_stobject* own = container_of(I(container));
    return own ? own->NextPosition(position) : 0;
}

VLF_EXPORT ItemHandle vlf_item_by_position(ItemHandle container, ItemPosition position) {
    VLF_CHECK(container, "own");
    compound_stobject* own = container_of(I(container));
    return own ? H(own->ItemAt(position)) : nullptr;
}

VLF_EXPORT ItemPosition vlf_find_item_position(ItemHandle container, ItemHandle item) {
    VLF_CHECK(container, "own");
    compound_stobject* own = container_of(I(container));
    return own && item ? own->PositionOf(I(item)) : 0;
}

VLF_EXPORT PropertySign vlf_get_item_sign(ItemHandle item) {
    VLF_CHECK(item, "p");
    return I(item)->Sign();
}

VLF_EXPORT int32_t vlf_set_item_sign(ItemHandle item, PropertySign sign) {
    VLF_CHECK(item, "p");
    compound_stobject* owner = I(item)->Owner();
    return owner && owner->SetChildSign(I(item), sign);
}

VLF_EXPORT ValueKind vlf_get_item_tag(ItemHandle item) {
    VLF_CHECK(item, "p");
    return I(item)->Tag();
}

// Typed values

VLF_EXPORT int32_t vlf_get_prop_int(ItemHandle item) {
    VLF_CHECK(item, "p");
    return integral_value(I(item));
}

VLF_EXPORT const char* vlf_get_prop_str(ItemHandle item) {
    VLF_CHECK(item, "p");
    const auto* text = as<string_stobject>(I(item), KindString);
    return text ? text->Value() : nullptr;
}

VLF_EXPORT int32_t vlf_get_prop_boo(ItemHandle item) {
    VLF_CHECK(item, "p");
    return integral_value(I(item));
}

VLF_EXPORT char vlf_get_prop_char(ItemHandle item) {
    VLF_CHECK(item, "p");
    return static_cast<char>(integral_value(I(item)));
}

VLF_EXPORT double vlf_get_prop_double(ItemHandle item) {
    VLF_CHECK(item, "p");
    const auto* number = as<double_stobject>(I(item), KindDouble);
    return number ? number->Value() : 0.0;
}

VLF_EXPORT int32_t vlf_set_prop_int(ItemHandle item, int32_t value) {
    VLF_CHECK(item, "p");
    if (auto* number = as<integer_stobject>(I(item), KindInteger)) number->SetValue(value);
    return value;
}

VLF_EXPORT void vlf_set_prop_str(ItemHandle item, const char* text) {
    VLF_CHECK(item, "p");
    if (auto* string = as<string_stobject>(I(item), KindString)) string->SetValue(text);
}

VLF_EXPORT int32_t vlf_set_prop_boo(ItemHandle item, int32_t value) {
    VLF_CHECK(item, "p");
    if (auto* flag = as<boolean_stobject>(I(item), KindBoolean)) flag->SetValue(value);
    return value;
}

VLF_EXPORT char vlf_set_prop_char(ItemHandle item, char value) {
    VLF_CHECK(item, "p");
    if (auto* character = as<character_stobject>(I(item), KindCharacter)) character->SetValue(value);
    return value;
}

VLF_EXPORT ItemHandle vlf_set_prop_double(ItemHandle item, double value) {
    VLF_CHECK(item, "p");
    if (auto* number = as<double_stobject>(I(item), KindDouble)) number->SetValue(value);
    return item;
}

VLF_EXPORT const char* vlf_get_simple_item_value(ItemHandle item) {
    VLF_CHECK(item, "p");
    simple_stobject* value = as_simple(I(item));
    return value ? value->ValueText() : nullptr;
}

VLF_EXPORT int32_t vlf_set_simple_item_value(ItemHandle item, const char* text) {
    VLF_CHECK(item, "p");
    simple_stobject* value = as_simple(I(item));
    return value && value->SetValueText(text);
}

// Making and changing items

namespace {

stobject* make_item(ValueKind kind, PropertySign sign, const char* text) {
    if (!IsKnownKind(kind)) return nullptr;
    stobject* item = MakeItem(kind, sign);
    if (text) {
        if (simple_stobject* value = as_simple(item)) value->SetValueText(text);
    }
    return item;
}

// A value item stands for its own container.
compound_stobject* target_container(stobject* target) {
    compound_stobject* container = container_of(target);
    return container ? container : target->Owner();
}

}  // namespace

VLF_EXPORT ItemHandle vlf_create_property(ValueKind kind, PropertySign sign, const char* text) {
    return guarded<ItemHandle>(nullptr, [&] { return H(make_item(kind, sign, text)); });
}

VLF_EXPORT ItemHandle vlf_add_property(ItemHandle target, ValueKind kind, PropertySign sign, const char* text) {
    VLF_CHECK(target, "stobj");
    compound_stobject* container = target_container(I(target));
    VLF_CHECK(container, "stobj");
    return guarded<ItemHandle>(nullptr, [&] {
        stobject* item = make_item(kind, sign, text);
        if (item) container->AddChild(item);
        return H(item);
    });
}

VLF_EXPORT void vlf_add_prop(ItemHandle container, ItemHandle item) {
    VLF_CHECK(container, "stobj");
    VLF_CHECK(item, "new_child");
    compound_stobject* own = target_container(I(container));
    VLF_CHECK(own, "stobj");
    own->AddChild(I(item));
}

VLF_EXPORT ItemHandle vlf_clone_prop(ItemHandle item) {
    if (!item) return nullptr;
    return guarded<ItemHandle>(nullptr, [&] { return H(I(item)->Clone()); });
}

VLF_EXPORT ItemHandle vlf_insert_at_position(ItemHandle container, ItemHandle item, ItemPosition position) {
    VLF_CHECK(container, "own");
    VLF_CHECK(item, "new_child");
    auto* own = as<ordered_stobjects>(I(container), KindOrdered);
    VLF_CHECK(own, "own");
    own->InsertAt(I(item), position);
    return container;
}

VLF_EXPORT void vlf_move_prop(ItemHandle item, int32_t to_first) {
    VLF_CHECK(item, "stobj");
    compound_stobject* owner = I(item)->Owner();
    if (auto* list = owner ? as<ordered_stobjects>(owner, KindOrdered) : nullptr) list->SwapWithEnd(I(item), to_first);
}

VLF_EXPORT void vlf_delete_property(ItemHandle item) {
    if (!item) return;
    if (compound_stobject* owner = I(item)->Owner()) owner->DeleteChild(I(item));
}

VLF_EXPORT void vlf_remove_property(ItemHandle item) {
    VLF_CHECK(item, "p");
    compound_stobject* owner = I(item)->Owner();
    auto* list = owner ? as<ordered_stobjects>(owner, KindOrdered) : nullptr;
    VLF_CHECK(list, "oo");
    list->DetachChild(I(item));
}

VLF_EXPORT void vlf_write_prop(StreamHandle stream, ItemHandle item) {
    VLF_CHECK(stream, "pFile");
    VLF_CHECK(item, "p");
    guarded([&] { WriteSingleItem(*S(stream), *I(item)); });
}

VLF_EXPORT ItemHandle vlf_read_prop(StreamHandle stream) {
    VLF_CHECK(stream, "pFile");
    return guarded<ItemHandle>(nullptr, [&] { return H(ReadSingleItem(*S(stream))); });
}

// Anchors and references

VLF_EXPORT ItemHandle vlf_add_anchor(ItemHandle item) { return H(anchors::AddAnchor(I(item))); }

VLF_EXPORT ItemHandle vlf_add_reference(ItemHandle item) { return H(anchors::AddReference(I(item))); }

VLF_EXPORT int32_t vlf_get_anchors_count(FormBaseHandle) { return anchors::Count(); }

VLF_EXPORT ItemHandle vlf_get_anchor_handle(FormBaseHandle, ItemPosition position) {
    return H(anchors::AnchorAt(position));
}

VLF_EXPORT ItemHandle vlf_find_anchor_by_name(const char* name) { return H(anchors::FindByName(name)); }

VLF_EXPORT void vlf_delete_reference(ItemHandle reference) { anchors::DeleteReference(I(reference)); }

VLF_EXPORT void vlf_delete_anchor(ItemHandle anchor) { anchors::DeleteAnchor(I(anchor)); }

VLF_EXPORT int32_t vlf_copy_actions_without_anchor(ItemHandle source, ItemHandle target) {
    return guarded(0, [&] { return anchors::CopyActionsWithoutAnchor(I(source), I(target)); });
}

VLF_EXPORT void vlf_expand_anchors_referenceses(void) { guarded([] { anchors::Expand(); }); }

VLF_EXPORT int32_t vlf_remove_actions_without_anchor(ItemHandle source, ItemHandle target) {
    return guarded(0, [&] { return anchors::RemoveActionsWithoutAnchor(I(source), I(target)); });
}

VLF_EXPORT void vlf_collapse_anchors_references(void) { guarded([] { anchors::Collapse(); }); }

VLF_EXPORT int32_t vlf_check_sycle(ItemHandle list, ItemHandle item) { return anchors::CheckCycle(I(list), I(item)); }

VLF_EXPORT int32_t vlf_internal_check_sycle(const char* anchor_name, ItemHandle item) {
    return anchors::InternalCheckCycle(anchor_name, I(item));
}

VLF_EXPORT int32_t vlf_remove_anchors(ItemHandle item) { return anchors::RemoveAnchors(I(item)); }

VLF_EXPORT int32_t vlf_remove_anchors_references(FormBaseHandle base) {
    anchors::RemoveAnchorsReferences(B(base));
    return 0;
}

VLF_EXPORT int32_t vlf_internal_remove_anchors_references(ItemHandle item) {
    return anchors::InternalRemoveAnchorsReferences(I(item));
}
