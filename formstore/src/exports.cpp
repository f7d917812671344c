/*
 * Gives callers in other languages a C interface to bases, classes, forms, items and anchors. An
 * export typically turns its handles back into live objects, checks its arguments, lets the store
 * do the work and returns a plain value or a new handle. Failures take two ways: a caller's
 * mistake ends in misuse, which does not return, while an exception thrown inside guarded is
 * printed to stderr and becomes the export's empty result. Argument checks therefore stand outside
 * the guarded bodies. Asking an item for something its kind does not have is no mistake and yields
 * 0 or null.
 */
#include <memory>

#include "anchors.h"
#include "export_support.h"
#include "item_nesting.h"
#include "known_objects.h"
#include "ordered_stobjects.h"
#include "simple_stobjects.h"
#include "single_item_record.h"

using namespace loomstore;
using namespace loomstore::exports;

namespace {

// The cast rests on IsContainer alone. Null for a value item lets the exports below answer "none"
// without a check of their own for the kind.
compound_stobject* container_of(stobject& item) {
    return item.IsContainer() ? static_cast<compound_stobject*>(&item) : nullptr;
}

// The integral value of an integer, boolean or character item; those three read each other.
int32_t integral_value(const stobject& item) {
    // The tag decides which cast is valid. An item holding the character 'A' reads as the integer
    // 65; strings, doubles and containers read as 0.
    switch (item.Tag()) {
        case KindInteger: return static_cast<const integer_stobject&>(item).Value();
        case KindBoolean: return static_cast<const boolean_stobject&>(item).Value();
        case KindCharacter: return static_cast<const character_stobject&>(item).Value();
        default: return 0;
    }
}

// A cast checked by tag, not by C++ type information: the caller must pass the kind that belongs
// to Item, because a mismatched pair would compile and read the object as the wrong class.
template <class Item>
Item* as(stobject& item, int32_t kind) {
    return item.Tag() == kind ? static_cast<Item*>(&item) : nullptr;
}

// Relies on each item that is not a container being derived from simple_stobject; a new kind of
// item must keep to that.
simple_stobject* as_simple(stobject& item) {
    return item.IsContainer() ? nullptr : static_cast<simple_stobject*>(&item);
}

// Positions count from 1, so an empty range has none. To check a place for insertion, pass the
// count plus one.
bool is_position(int32_t position, int32_t count) { return position >= 1 && position <= count; }

}  // namespace

// Bases

VLF_EXPORT FormBaseHandle vlf_new_base(const char* project_name, int32_t project_type) {
    // Files keep the type in 16 bits.
    VLF_REQUIRE(project_type >= 0 && project_type <= 0xFFFF, "project_type");
    // The base belongs to the unique_ptr until Initialise has succeeded, so a failure frees it and
    // the caller gets null.
    return guarded<FormBaseHandle>(nullptr, [&] {
        auto base = std::make_unique<vlbase>();
        base->Initialise(project_name, project_type);
        return H(base.release());
    });
}

// The new base is made current before Open runs and stays current on success. A failed open leaves
// no current base at all, even if another one was current before the call; a null name returns
// before anything changes.
VLF_EXPORT FormBaseHandle vlf_open_base(const char* name) {
    if (!name) return nullptr;
    auto base = std::make_unique<vlbase>();
    vlbase::SetCurrent(base.get());
    const bool opened = guarded(false, [&] {
        base->Open(name);
        return true;
    });
    if (opened) return H(base.release());
    // The current pointer is cleared after the base is freed, so that it is not left pointing at
    // the dead object.
    base.reset();
    vlbase::SetCurrent(nullptr);
    return nullptr;
}

// The handle is looked up before the delete, so a handle that is not a live base ends in misuse
// and nothing is freed.
VLF_EXPORT void vlf_close_base(FormBaseHandle base) { delete &VLF_BASE(base, "vlb"); }

VLF_EXPORT FormBaseHandle vlf_set_current_base(FormBaseHandle base) {
    // A null handle is allowed here and means that no base is current.
    vlbase::SetCurrent(base ? &VLF_BASE(base, "vlb") : nullptr);
    return base;
}

// Answers 1 when the file was written and 0 when writing threw. A base without a file name is a
// caller's mistake; vlf_saveas_base is the export that takes a name.
VLF_EXPORT int32_t vlf_save_base(FormBaseHandle base) {
    vlbase& saved = VLF_BASE(base, "vlb");
    VLF_REQUIRE(saved.FileName(), "file_name");
    return guarded(0, [&] {
        saved.WriteBinaryFile();
        return 1;
    });
}

VLF_EXPORT int32_t vlf_saveas_base(FormBaseHandle base, const char* file_name) {
    vlbase& saved = VLF_BASE(base, "vlb");
    VLF_REQUIRE(file_name, "file_name");
    return guarded(0, [&] {
        saved.SaveAs(file_name);
        return 1;
    });
}

VLF_EXPORT int32_t vlf_is_text_base(FormBaseHandle base) { return VLF_BASE(base, "vlb").Kind() == TextBase; }

VLF_EXPORT int32_t vlf_is_xml_base(FormBaseHandle base) { return VLF_BASE(base, "vlb").Kind() == XmlBase; }

VLF_EXPORT int32_t vlf_get_project_type(FormBaseHandle base) { return VLF_BASE(base, "vlb").ProjectType(); }

VLF_EXPORT int32_t vlf_has_prefixes(FormBaseHandle base) { return VLF_BASE(base, "vlb").HasPrefixes(); }

VLF_EXPORT const char* vlf_get_project_name(FormBaseHandle base) { return VLF_BASE(base, "vlb").ProjectName(); }

VLF_EXPORT const char* vlf_set_project_name(FormBaseHandle base, const char* name) {
    vlbase& named = VLF_BASE(base, "vlb");
    VLF_REQUIRE(name, "name");
    named.SetProjectName(name);
    // The answer is the name as the base now reports it, not the caller's pointer.
    return named.ProjectName();
}

VLF_EXPORT int32_t vlf_get_resource_version(FormBaseHandle base) { return VLF_BASE(base, "vlb").ResourceVersion(); }

VLF_EXPORT int32_t vlf_get_custom_flag(FormBaseHandle base, int32_t mask) {
    return VLF_BASE(base, "vlb").HasCustomFlag(mask);
}

VLF_EXPORT void vlf_set_custom_flag(FormBaseHandle base, int32_t mask, int32_t on) {
    VLF_BASE(base, "vlb").SetCustomFlag(mask, on != 0);
}

VLF_EXPORT ItemHandle vlf_get_form_root(FormBaseHandle base) { return H(&VLF_BASE(base, "vlb").FormRoot()); }

// Classes and forms. A class name is required wherever one is taken; a lookup of a class or
// form that is not there gives none, a change of one is a caller's mistake.

namespace {

// The class server of a live base, the class name given.
ClassServer& classes_of(FormBaseHandle base, const char* class_name, const char* argument, const char* export_name,
                        int line) {
    vlbase& checked = *live<vlbase, HandleKind::Base>(base, "vlb", export_name, line);
    if (!class_name) misuse(argument, export_name, line);
    return checked.Classes();
}

// The entry of a class that a change needs.
class_forms& existing_class(FormBaseHandle base, const char* class_name, const char* argument,
                            const char* export_name, int line) {
    // A null name is reported under the argument name the export passed in, but an unknown class
    // always as "class_name". So vlf_set_new_class_name reports a null old name as
    // "old_class_name" and an unknown one as "class_name".
    class_forms* entry = classes_of(base, class_name, argument, export_name, line).ClassEntry(class_name);
    if (!entry) misuse("class_name", export_name, line);
    return *entry;
}

}  // namespace

// These are macros so that __func__ and __LINE__ expand inside the export; as plain calls, the
// assertion would name the helper instead.
#define VLF_CLASSES(base, class_name, argument) classes_of(base, class_name, argument, __func__, __LINE__)
#define VLF_EXISTING_CLASS(base, class_name, argument) existing_class(base, class_name, argument, __func__, __LINE__)

VLF_EXPORT ItemHandle vlf_get_form(FormBaseHandle base, const char* class_name, int32_t form_id) {
    // Called for its checks only: it stops on a bad base handle or a null class name before
    // GetForm sees them.
    VLF_CLASSES(base, class_name, "class_name");
    return H(VLF_BASE(base, "vlb").GetForm(class_name, form_id));
}

VLF_EXPORT FormSignature vlf_get_form_sign(FormBaseHandle base, const char* class_name, int32_t form_id) {
    return VLF_CLASSES(base, class_name, "class_name").FormSign(class_name, form_id);
}

// The answer is an id, not a yes or no: form_id itself when it is free, otherwise one above the
// highest id of the class. With forms 1, 2 and 7, asking for 5 gives 5 and asking for 2 gives 8,
// so a caller compares the result with form_id.
VLF_EXPORT int32_t vlf_is_form_id_used(FormBaseHandle base, const char* class_name, int32_t form_id) {
    return VLF_CLASSES(base, class_name, "class_name").FreeFormId(class_name, form_id);
}

VLF_EXPORT ItemHandle vlf_add_form(FormBaseHandle base, const char* class_name, int32_t form_id, const char* alias) {
    // A class without an entry is accepted here, since it cannot hold the id yet. Only an id
    // already used in this class is a caller's mistake; the same id in another class is no
    // conflict.
    const class_forms* entry = VLF_CLASSES(base, class_name, "class_name").ClassEntry(class_name);
    VLF_REQUIRE(!entry || !entry->HasId(form_id), "form_id");
    vlbase& added_to = VLF_BASE(base, "vlb");
    return guarded<ItemHandle>(nullptr, [&] { return H(added_to.AddForm(class_name, form_id, alias)); });
}

VLF_EXPORT void vlf_remove_form(FormBaseHandle base, ItemHandle form) {
    vlbase& removed_from = VLF_BASE(base, "vlb");
    stobject& removed = VLF_ITEM(form, "frm");
    // Only a direct child of this base's own form root passes. An item deeper inside a form, or a
    // form of another base, is refused before RemoveForm runs.
    VLF_REQUIRE(removed.Owner() == &removed_from.FormRoot(), "frm");
    removed_from.RemoveForm(&removed);
}

VLF_EXPORT void vlf_set_new_id(FormBaseHandle base, const char* class_name, int32_t form_id, int32_t new_id) {
    class_forms& entry = VLF_EXISTING_CLASS(base, class_name, "class_name");
    VLF_REQUIRE(entry.HasId(form_id), "form_id");
    // Keeping the same id is allowed, and ChangeId then returns at once. Any other id must be
    // free, or two forms of the class would share a key.
    VLF_REQUIRE(new_id == form_id || !entry.HasId(new_id), "new_id");
    entry.ChangeId(form_id, new_id);
}

VLF_EXPORT void vlf_set_new_class_name(FormBaseHandle base, const char* class_name, const char* new_name) {
    VLF_EXISTING_CLASS(base, class_name, "old_class_name");
    VLF_REQUIRE(new_name, "new_name");
    // The check below compares entries, not texts: a new name passes when it finds no class or
    // finds the very class being renamed. In the second case RenameClass leaves everything as it
    // is.
    ClassServer& classes = VLF_BASE(base, "vlb").Classes();
    VLF_REQUIRE(classes.ClassEntry(new_name) == classes.ClassEntry(class_name) || !classes.ClassEntry(new_name),
                "new_name");
    classes.RenameClass(class_name, new_name);
}

VLF_EXPORT void vlf_set_form_alias(FormBaseHandle base, const char* class_name, int32_t form_id, const char* alias) {
    class_forms& entry = VLF_EXISTING_CLASS(base, class_name, "class_name");
    VLF_REQUIRE(entry.HasId(form_id), "form_id");
    entry.SetAlias(form_id, alias);
}

VLF_EXPORT const char* vlf_get_form_alias(FormBaseHandle base, const char* class_name, int32_t form_id) {
    return VLF_CLASSES(base, class_name, "class_name").FormAlias(class_name, form_id);
}

// A sign is searched for across the classes, so no class name is needed. Null means that no class
// holds it.
VLF_EXPORT const char* vlf_get_class_by_sign(FormBaseHandle base, FormSignature sign) {
    return VLF_BASE(base, "vlb").Classes().ClassOfSign(sign);
}

VLF_EXPORT int32_t vlf_get_form_id(FormBaseHandle base, const char* class_name, FormSignature sign) {
    // Looks in the named class only; a sign that belongs to another class gives 0.
    return VLF_CLASSES(base, class_name, "class_name").FormIdOfSign(class_name, sign);
}

VLF_EXPORT void vlf_remove_class(FormBaseHandle base, const char* class_name) {
    VLF_EXISTING_CLASS(base, class_name, "class_name");
    VLF_BASE(base, "vlb").Classes().RemoveClass(class_name);
}

VLF_EXPORT int32_t vlf_get_class_count(FormBaseHandle base) { return VLF_BASE(base, "vlb").Classes().ClassCount(); }

// Starts a walk that ends at 0: with three classes the positions are 1, 2, 3 and then 0. Positions
// follow the order of the class names, so adding, removing or renaming a class during a walk can
// shift them.
VLF_EXPORT ItemPosition vlf_get_first_class(FormBaseHandle base) {
    return VLF_BASE(base, "vlb").Classes().FirstClass();
}

VLF_EXPORT ItemPosition vlf_get_next_class(FormBaseHandle base, ItemPosition position) {
    return VLF_BASE(base, "vlb").Classes().NextClass(position);
}

VLF_EXPORT ClassEntryHandle vlf_class_item(FormBaseHandle base, ItemPosition position) {
    // ClassAt answers null outside the list, and H turns null into a null handle, so a position
    // past the end is no mistake.
    return H(VLF_BASE(base, "vlb").Classes().ClassAt(position));
}

VLF_EXPORT ClassEntryHandle vlf_get_class_handle(FormBaseHandle base, const char* class_name) {
    return H(VLF_CLASSES(base, class_name, "class_name").ClassEntry(class_name));
}

// Does the same lookup as vlf_get_class_handle; null when the class has no entry.
VLF_EXPORT ClassEntryHandle vlf_get_class_forms(FormBaseHandle base, const char* class_name) {
    return H(VLF_CLASSES(base, class_name, "class_name").ClassEntry(class_name));
}

VLF_EXPORT const char* vlf_class_item_name(ClassEntryHandle entry) { return VLF_CLASS_ENTRY(entry, "cfrms").Name(); }

VLF_EXPORT int32_t vlf_get_class_forms_count(ClassEntryHandle entry) {
    return VLF_CLASS_ENTRY(entry, "class_frm").FormCount();
}

// The value returned is the form's id, the one vlf_class_form_item_id gives;
// vlf_class_form_item_sign gives the sign. A position without a form yields 0.
VLF_EXPORT int32_t vlf_get_class_forms_sign(ClassEntryHandle entry, ItemPosition position) {
    const IdSign* form = VLF_CLASS_ENTRY(entry, "class_frm").FormAt(position);
    return form ? form->Id() : 0;
}

// Walks the forms in ascending order of id, with 0 as the end, in the same way as the walk over
// the classes.
VLF_EXPORT ItemPosition vlf_get_first_class_form(ClassEntryHandle entry) {
    return VLF_CLASS_ENTRY(entry, "cfrms").FirstForm();
}

VLF_EXPORT ItemPosition vlf_get_next_class_form(ClassEntryHandle entry, ItemPosition position) {
    return VLF_CLASS_ENTRY(entry, "cfrms").NextForm(position);
}

VLF_EXPORT FormEntryHandle vlf_class_form_item(ClassEntryHandle entry, ItemPosition position) {
    return H(VLF_CLASS_ENTRY(entry, "cfrms").FormAt(position));
}

VLF_EXPORT int32_t vlf_class_form_item_id(FormEntryHandle form) { return VLF_FORM_ENTRY(form, "idsi").Id(); }

VLF_EXPORT FormSignature vlf_class_form_item_sign(FormEntryHandle form) { return VLF_FORM_ENTRY(form, "idsi").Sign(); }

VLF_EXPORT const char* vlf_class_form_item_alias(FormEntryHandle form) {
    return VLF_FORM_ENTRY(form, "idsi").Alias();
}

// Items and positions

VLF_EXPORT ItemHandle vlf_get_prop(ItemHandle container, PropertySign sign) {
    // A value item has no children, so it gives null here and is not treated as misuse. The handle
    // itself must still be live.
    compound_stobject* own = container_of(VLF_ITEM(container, "own"));
    return own ? H(own->ChildBySign(sign)) : nullptr;
}

VLF_EXPORT ItemHandle vlf_get_sub_prop(ItemHandle container, const PropertySign* signs, int32_t depth) {
    compound_stobject* own = container_of(VLF_ITEM(container, "own"));
    return own ? H(own->SubItem(signs, depth)) : nullptr;
}

// An item that stands in no container has no owner, and the answer is then null.
VLF_EXPORT ItemHandle vlf_get_parent_prop(ItemHandle item) { return H(VLF_ITEM(item, "p").Owner()); }

VLF_EXPORT int32_t vlf_get_children_count(ItemHandle container) {
    compound_stobject* own = container_of(VLF_ITEM(container, "p"));
    return own ? own->Count() : 0;
}

VLF_EXPORT ItemPosition vlf_get_first_prop_position(ItemHandle container) {
    compound_stobject* own = container_of(VLF_ITEM(container, "own"));
    return own ? own->FirstPosition() : 0;
}

VLF_EXPORT ItemPosition vlf_get_next_prop_position(ItemHandle container, ItemPosition position) {
    compound_stobject* own = container_of(VLF_ITEM(container, "own"));
    return own ? own->NextPosition(position) : 0;
}

VLF_EXPORT ItemHandle vlf_item_by_position(ItemHandle container, ItemPosition position) {
    compound_stobject* own = container_of(VLF_ITEM(container, "own"));
    return own ? H(own->ItemAt(position)) : nullptr;
}

VLF_EXPORT ItemPosition vlf_find_item_position(ItemHandle container, ItemHandle item) {
    compound_stobject* own = container_of(VLF_ITEM(container, "own"));
    // Looked up before the container's kind is considered, so a bad item handle is a mistake even
    // when the container is a value item.
    stobject& found = VLF_ITEM(item, "item");
    return own ? own->PositionOf(&found) : 0;
}

VLF_EXPORT PropertySign vlf_get_item_sign(ItemHandle item) { return VLF_ITEM(item, "p").Sign(); }

// A form keeps the sign its form entry names.
VLF_EXPORT int32_t vlf_set_item_sign(ItemHandle item, PropertySign sign) {
    stobject& signed_item = VLF_ITEM(item, "p");
    compound_stobject* owner = signed_item.Owner();
    // The owner makes the change because a sorted container allows only one child per sign, which
    // the item alone could not check. An item without an owner, or a form directly under a form
    // root, keeps its sign and gives 0.
    return owner && !vlbase::IsFormRoot(owner) && owner->SetChildSign(&signed_item, sign);
}

VLF_EXPORT ValueKind vlf_get_item_tag(ItemHandle item) { return VLF_ITEM(item, "p").Tag(); }

// Typed values

VLF_EXPORT int32_t vlf_get_prop_int(ItemHandle item) { return integral_value(VLF_ITEM(item, "p")); }

// Only string items answer here; vlf_get_simple_item_value gives the value of other simple kinds
// as text.
VLF_EXPORT const char* vlf_get_prop_str(ItemHandle item) {
    const auto* text = as<string_stobject>(VLF_ITEM(item, "p"), KindString);
    return text ? text->Value() : nullptr;
}

// The number is passed on as it is, not reduced to 0 or 1: an integer item of 5 reads as 5.
VLF_EXPORT int32_t vlf_get_prop_boo(ItemHandle item) { return integral_value(VLF_ITEM(item, "p")); }

VLF_EXPORT char vlf_get_prop_char(ItemHandle item) {
    // The cast keeps only the low byte: an integer item of 321 reads as 65, the character 'A'.
    return static_cast<char>(integral_value(VLF_ITEM(item, "p")));
}

// Integers are not converted; an integer item of 5 gives 0.0 here.
VLF_EXPORT double vlf_get_prop_double(ItemHandle item) {
    const auto* number = as<double_stobject>(VLF_ITEM(item, "p"), KindDouble);
    return number ? number->Value() : 0.0;
}

// Setting needs the exact kind, although the getters read integers, booleans and characters alike.
// The value comes back even when nothing was stored, so the result does not show whether the item
// changed.
VLF_EXPORT int32_t vlf_set_prop_int(ItemHandle item, int32_t value) {
    if (auto* number = as<integer_stobject>(VLF_ITEM(item, "p"), KindInteger)) number->SetValue(value);
    return value;
}

VLF_EXPORT void vlf_set_prop_str(ItemHandle item, const char* text) {
    if (auto* string = as<string_stobject>(VLF_ITEM(item, "p"), KindString)) string->SetValue(text);
}

VLF_EXPORT int32_t vlf_set_prop_boo(ItemHandle item, int32_t value) {
    if (auto* flag = as<boolean_stobject>(VLF_ITEM(item, "p"), KindBoolean)) flag->SetValue(value);
    return value;
}

VLF_EXPORT char vlf_set_prop_char(ItemHandle item, char value) {
    if (auto* character = as<character_stobject>(VLF_ITEM(item, "p"), KindCharacter)) character->SetValue(value);
    return value;
}

// Unlike the other setters for numbers, this one gives back the item's handle and not the value.
VLF_EXPORT ItemHandle vlf_set_prop_double(ItemHandle item, double value) {
    if (auto* number = as<double_stobject>(VLF_ITEM(item, "p"), KindDouble)) number->SetValue(value);
    return item;
}

VLF_EXPORT const char* vlf_get_simple_item_value(ItemHandle item) {
    simple_stobject* value = as_simple(VLF_ITEM(item, "p"));
    return value ? value->ValueText() : nullptr;
}

VLF_EXPORT int32_t vlf_set_simple_item_value(ItemHandle item, const char* text) {
    simple_stobject* value = as_simple(VLF_ITEM(item, "p"));
    // Null text is a mistake even for a container, since this check comes before the kind is
    // looked at. A container with proper text gives 0.
    VLF_REQUIRE(text, "text");
    return value && value->SetValueText(text);
}

// Making and changing items. Forms join the form root through vlf_add_form only, so that each
// has its form entry; no item joins a container that it is or holds, nor nests deeper than a
// base may be saved with.

namespace {

// The unique_ptr frees the item if setting the text throws. Text given for a container is ignored,
// because only simple items carry a value.
stobject* make_item(ValueKind kind, PropertySign sign, const char* text) {
    std::unique_ptr<stobject> item(MakeItem(kind, sign));
    if (text) {
        if (simple_stobject* value = as_simple(*item)) value->SetValueText(text);
    }
    return item.release();
}

// A value item stands for its own container.
compound_stobject* target_container(stobject& target) {
    // A null result means a value item that stands in no container; the callers check for it
    // before they use the pointer.
    compound_stobject* container = container_of(target);
    return container ? container : target.Owner();
}

bool takes_sign(const compound_stobject& container, int32_t sign) {
    // Only sorted containers need their children's signs to differ; the other containers may hold
    // the same sign more than once.
    return container.Tag() != KindSorted || !container.HasChild(sign);
}

// Whether the item may join the container: it stands in no container and is no form root, the
// container is no form root, the item neither is nor holds the container, its containers stay
// within the nesting limit there, and a sorted container has no child of its sign.
bool may_join(const compound_stobject& container, const stobject& item) {
    // An item has at most one owner, so one that already stands in a container must be detached or
    // cloned before it can join another. An item that held its own container would close a loop,
    // and a walk down the tree would never end.
    return !item.Owner() && !vlbase::IsFormRoot(&item) && !holds(item, container) &&
           fits_nesting_below(container, item) && takes_sign(container, item.Sign());
}

}  // namespace

VLF_EXPORT ItemHandle vlf_create_property(ValueKind kind, PropertySign sign, const char* text) {
    // An unknown kind gives null, not misuse, and is turned away before MakeItem is asked for it.
    if (!IsKnownKind(kind)) return nullptr;
    return guarded<ItemHandle>(nullptr, [&] { return H(make_item(kind, sign, text)); });
}

VLF_EXPORT ItemHandle vlf_add_property(ItemHandle target, ValueKind kind, PropertySign sign, const char* text) {
    // A value item may be given as the target; the new item then becomes its sibling in the same
    // container.
    compound_stobject* container = target_container(VLF_ITEM(target, "stobj"));
    VLF_REQUIRE(container && !vlbase::IsFormRoot(container), "stobj");
    // This test has to come before the nesting check, which asks PrototypeOfKind about the kind.
    if (!IsKnownKind(kind)) return nullptr;
    // A new container stands one level below the target's.
    VLF_REQUIRE(!PrototypeOfKind(kind).IsContainer() || level_of(*container) < max_item_nesting, "stobj");
    VLF_REQUIRE(takes_sign(*container, sign), "sign");
    return guarded<ItemHandle>(nullptr, [&] {
        // Until AddChild returns, the unique_ptr owns the item and frees it if adding throws.
        // After that the container owns it, and release prevents a second delete.
        std::unique_ptr<stobject> item(make_item(kind, sign, text));
        container->AddChild(item.get());
        return H(item.release());
    });
}

VLF_EXPORT void vlf_add_prop(ItemHandle container, ItemHandle item) {
    compound_stobject* own = target_container(VLF_ITEM(container, "stobj"));
    VLF_REQUIRE(own && !vlbase::IsFormRoot(own), "stobj");
    stobject& added = VLF_ITEM(item, "new_child");
    // Checked before AddChild because the item already has a handle and a caller who holds it; a
    // refused item is left untouched.
    VLF_REQUIRE(may_join(*own, added), "new_child");
    own->AddChild(&added);
}

VLF_EXPORT ItemHandle vlf_clone_prop(ItemHandle item) {
    const stobject& copied = VLF_ITEM(item, "p");
    // Only a form root's copy, standing a level deeper than the form root, can nest too deep.
    if (vlbase::IsFormRoot(&copied) && !fits_nesting_alone(copied)) return nullptr;
    return guarded<ItemHandle>(nullptr, [&] { return H(copied.Clone()); });
}

VLF_EXPORT ItemHandle vlf_insert_at_position(ItemHandle container, ItemHandle item, ItemPosition position) {
    // Only ordered containers let the caller choose a position; a container of another kind is a
    // mistake here.
    auto* own = as<ordered_stobjects>(VLF_ITEM(container, "own"), KindOrdered);
    VLF_REQUIRE(own, "own");
    stobject& inserted = VLF_ITEM(item, "new_child");
    VLF_REQUIRE(may_join(*own, inserted), "new_child");
    // Position 0 is the end.
    const int32_t at = position == 0 ? own->Count() + 1 : position;
    // One past the last child is a valid place. With three children the positions 1 to 4 are
    // accepted, 0 has already become 4, and 5 or a negative number is a mistake.
    VLF_REQUIRE(is_position(at, own->Count() + 1), "position");
    own->InsertAt(&inserted, at);
    return container;
}

VLF_EXPORT void vlf_move_prop(ItemHandle item, int32_t to_first) {
    stobject& moved = VLF_ITEM(item, "stobj");
    compound_stobject* owner = moved.Owner();
    // An item with no owner, or one whose owner is not an ordered container, is left where it is
    // without a report.
    if (auto* list = owner ? as<ordered_stobjects>(*owner, KindOrdered) : nullptr) list->SwapWithEnd(&moved, to_first);
}

// A form goes with its form entry, as vlf_remove_form takes it.
VLF_EXPORT void vlf_delete_property(ItemHandle item) {
    // Null is accepted here, while most exports that take an item treat it as a mistake.
    if (!item) return;
    stobject& deleted = VLF_ITEM(item, "p");
    compound_stobject* owner = deleted.Owner();
    // An item that stands in no container is left as it is.
    if (!owner) return;
    if (vlbase* base = vlbase::OfFormRoot(owner))
        base->RemoveForm(&deleted);
    else
        owner->DeleteChild(&deleted);
}

VLF_EXPORT void vlf_remove_property(ItemHandle item) {
    stobject& removed = VLF_ITEM(item, "p");
    compound_stobject* owner = removed.Owner();
    auto* list = owner ? as<ordered_stobjects>(*owner, KindOrdered) : nullptr;
    // Only a child of an ordered container can be detached. The item is not deleted: its handle
    // stays in use, and vlf_add_prop or vlf_insert_at_position can put it into a container again.
    VLF_REQUIRE(list, "oo");
    list->DetachChild(&removed);
}

VLF_EXPORT void vlf_write_prop(StreamHandle stream, ItemHandle item) {
    CAbstrFile& written_to = VLF_STREAM(stream, "pFile");
    const stobject& written = VLF_ITEM(item, "p");
    // A failed write shows only as a message on stderr, as the export has no result to report it
    // with.
    guarded([&] { WriteSingleItem(written_to, written); });
}

VLF_EXPORT ItemHandle vlf_read_prop(StreamHandle stream) {
    CAbstrFile& read_from = VLF_STREAM(stream, "pFile");
    // Null tells the caller that the record could not be read; the reason goes to stderr.
    return guarded<ItemHandle>(nullptr, [&] { return H(ReadSingleItem(read_from)); });
}

// Anchors and references, on the current base. The base argument of the two that take one is
// not used; it may be null.

#define VLF_UNUSED_BASE(base) VLF_REQUIRE((!(base) || object_of<vlbase, HandleKind::Base>(base)), "vlb")

VLF_EXPORT ItemHandle vlf_add_anchor(ItemHandle item) {
    return H(anchors::AddAnchor(&VLF_ITEM(item, "item")));
}

VLF_EXPORT ItemHandle vlf_add_reference(ItemHandle item) {
    return H(anchors::AddReference(&VLF_ITEM(item, "item")));
}

VLF_EXPORT int32_t vlf_get_anchors_count(FormBaseHandle unused) {
    // The count is that of the current base, whichever base is passed. An argument that is not
    // null must still be a live base handle.
    VLF_UNUSED_BASE(unused);
    return anchors::Count();
}

VLF_EXPORT ItemHandle vlf_get_anchor_handle(FormBaseHandle unused, ItemPosition position) {
    VLF_UNUSED_BASE(unused);
    return H(anchors::AnchorAt(position));
}

VLF_EXPORT ItemHandle vlf_find_anchor_by_name(const char* name) {
    // Null is refused here, so a null result means that no anchor was found and not that the name
    // was absent.
    VLF_REQUIRE(name, "name");
    return H(anchors::FindByName(name));
}

// A base owns its form root; no delete takes it.
VLF_EXPORT void vlf_delete_reference(ItemHandle reference) {
    stobject& deleted = VLF_ITEM(reference, "reference");
    VLF_REQUIRE(!vlbase::IsFormRoot(&deleted), "reference");
    anchors::DeleteReference(&deleted);
}

VLF_EXPORT void vlf_delete_anchor(ItemHandle anchor) {
    stobject& deleted = VLF_ITEM(anchor, "anchor");
    // Checked before the delete because the base would be left with a form root that no longer
    // exists.
    VLF_REQUIRE(!vlbase::IsFormRoot(&deleted), "anchor");
    anchors::DeleteAnchor(&deleted);
}

VLF_EXPORT int32_t vlf_copy_actions_without_anchor(ItemHandle source, ItemHandle target) {
    // Both handles are resolved outside the guard, so a bad one ends in misuse, while a failure
    // during the copy gives 0.
    stobject& from = VLF_ITEM(source, "source");
    stobject& to = VLF_ITEM(target, "target");
    return guarded(0, [&] { return anchors::CopyActionsWithoutAnchor(&from, &to); });
}

// A failure partway is printed and goes no further; the caller gets no result to tell it from
// success.
VLF_EXPORT void vlf_expand_anchors_referenceses(void) { guarded([] { anchors::Expand(); }); }

VLF_EXPORT int32_t vlf_remove_actions_without_anchor(ItemHandle source, ItemHandle target) {
    stobject& from = VLF_ITEM(source, "source");
    stobject& to = VLF_ITEM(target, "target");
    return guarded(0, [&] { return anchors::RemoveActionsWithoutAnchor(&from, &to); });
}

VLF_EXPORT void vlf_collapse_anchors_references(void) { guarded([] { anchors::Collapse(); }); }

VLF_EXPORT int32_t vlf_check_sycle(ItemHandle list, ItemHandle item) {
    // Resolving the list in its own statement settles which argument is named when both handles
    // are bad, since C++ does not fix the order in which the arguments of one call are evaluated.
    stobject& checked_list = VLF_ITEM(list, "list");
    return anchors::CheckCycle(&checked_list, &VLF_ITEM(item, "item"));
}

// Takes the name of an anchor where vlf_check_sycle takes a list item; the name is checked before
// the item's handle.
VLF_EXPORT int32_t vlf_internal_check_sycle(const char* anchor_name, ItemHandle item) {
    VLF_REQUIRE(anchor_name, "anchor_name");
    return anchors::InternalCheckCycle(anchor_name, &VLF_ITEM(item, "item"));
}

VLF_EXPORT int32_t vlf_remove_anchors(ItemHandle item) { return anchors::RemoveAnchors(&VLF_ITEM(item, "item")); }

VLF_EXPORT int32_t vlf_remove_anchors_references(FormBaseHandle base) {
    anchors::RemoveAnchorsReferences(&VLF_BASE(base, "vlb"));
    // The result is 0 whatever was removed, so it tells the caller nothing about the outcome.
    return 0;
}

// Works on a single item and passes on the result of the anchor code, where
// vlf_remove_anchors_references takes a whole base.
VLF_EXPORT int32_t vlf_internal_remove_anchors_references(ItemHandle item) {
    return anchors::InternalRemoveAnchorsReferences(&VLF_ITEM(item, "item"));
}
