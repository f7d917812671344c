/*
 * Registers which form belongs to which class, and under which id and sign. A list of classes
 * sorted by name holds, for each class, a list of forms sorted by id; ClassServer finds the class
 * entry and passes the work on to it. Signs come from one counter shared by the classes, so a
 * lookup by sign walks the lists, while a lookup by name or id goes through their keys. List
 * positions start at 1, and a search for a sign, id or alias that finds nothing answers 0 or null.
 */
#include "class_server.h"

#include <memory>
#include <string>

#include "CAbstrFile.h"
#include "assertion.h"
#include "failures.h"
#include "handles.h"

namespace loomstore {

namespace {

mexception form_failure(const class_forms& entry, int32_t id, const char* what) {
    return mexception(mexception::ReadFailure, 0,
                      "the form " + std::to_string(id) + " of the class \"" + entry.Name() + "\" " + what);
}

}  // namespace

IdSign::~IdSign() {
    // Forgetting the handle here keeps an old one from resolving to a freed entry.
    if (has_handle) handles::forget(HandleKind::FormEntry, this);
}

void IdSign::ReadBinary(CAbstrFile& stream) {
    // The order id, sign, alias must match WriteBinary; changing one side alone makes saved data
    // unreadable.
    id = stream.ReadInt();
    sign = stream.ReadInt();
    alias.Adopt(nullptr);
    alias.Assign(stream.ReadString());
}

void IdSign::WriteBinary(CAbstrFile& stream) const {
    stream.WriteInt(id);
    stream.WriteInt(sign);
    stream.WriteString(alias.Text());
}

class_forms::~class_forms() {
    forms.DeleteAll();
    if (has_handle) handles::forget(HandleKind::ClassEntry, this);
}

void class_forms::AddForm(int32_t id, int32_t sign, const char* alias) { forms.Add(new IdSign(id, sign, alias)); }

int32_t class_forms::SignOf(int32_t id) const {
    const int32_t position = forms.Find(id);
    return position > 0 ? forms.Item(position)->Sign() : 0;
}

int32_t class_forms::IdOfSign(int32_t sign) const {
    for (int32_t position = 1; position <= forms.Count(); ++position)
        if (forms.Item(position)->Sign() == sign) return forms.Item(position)->Id();
    return 0;
}

int32_t class_forms::FreeId(int32_t id) const {
    if (!HasId(id)) return id;
    // Ids ascend, so the last form holds the highest one and the number after it is unused. The id
    // was found, so the list is not empty and its last position exists.
    return forms.Item(forms.Count())->Id() + 1;
}

const char* class_forms::AliasOf(int32_t id) const {
    const int32_t position = forms.Find(id);
    return position > 0 ? forms.Item(position)->Alias() : nullptr;
}

void class_forms::SetAlias(int32_t id, const char* alias) { forms.Get(id)->SetAlias(alias); }

void class_forms::ChangeId(int32_t id, int32_t new_id) {
    // Without this return an unchanged id would fail the assertion below, since the form itself
    // holds it.
    if (id == new_id) return;
    VL_ASSERT(!HasId(new_id), "new_id", "loomstore");
    // The list is ordered by id, so the change goes through ChangeKey; a bare SetId would leave
    // the entry out of order for Find.
    forms.ChangeKey(forms.Get(id), new_id);
}

void class_forms::ReadBinary(CAbstrFile& stream, int32_t form_count) {
    for (int32_t read = 0; read < form_count; ++read) {
        // The unique_ptr owns the entry until both checks pass, so a throw frees it; release then
        // hands it to the list.
        auto form = std::make_unique<IdSign>();
        form->ReadBinary(stream);
        if (!form->Alias()) throw form_failure(*this, form->Id(), "has no alias");
        if (HasId(form->Id())) throw form_failure(*this, form->Id(), "stands twice");
        forms.Add(form.release());
    }
}

void class_forms::WriteBinary(CAbstrFile& stream) const {
    // The count and the name come first because ClassServer::ReadBinary needs both before it can
    // make the entry that reads the forms.
    stream.WriteInt(forms.Count());
    stream.WriteString(name.Text());
    for (int32_t position = 1; position <= forms.Count(); ++position) forms.Item(position)->WriteBinary(stream);
}

// A string_view need not end in a zero byte, so the name is copied before it is passed on as a C
// string.
void NameKey::set_key(class_forms& entry, const Key& name) { entry.Rename(std::string(name).c_str()); }

// The first form of a class makes the class entry. The counter moves on only after the form is
// added: a fresh server gives 10001 to the first form and 10002 to the second, whatever their
// classes.
int32_t ClassServer::AddForm(const char* class_name, int32_t id, const char* alias) {
    class_forms* entry = ClassEntry(class_name);
    if (!entry) entry = classes.Add(new class_forms(class_name));
    VL_ASSERT(!entry->HasId(id), "form_id", "loomstore");
    // The sign after this form's must still be a sign.
    if (next_sign == INT32_MAX) throw mexception(mexception::BadSignature, next_sign, "no form sign is left for another form");
    entry->AddForm(id, next_sign, alias);
    return next_sign++;
}

void ClassServer::RemoveForm(const char* class_name, int32_t id) { ExistingClass(class_name).RemoveForm(id); }

void ClassServer::RemoveFormBySign(int32_t sign) {
    for (int32_t position = 1; position <= classes.Count(); ++position) {
        class_forms* entry = classes.Item(position);
        // An answer of 0 means this class lacks the sign, so the search goes on. The class entry
        // stays in the list even when it loses its last form.
        if (const int32_t id = entry->IdOfSign(sign)) {
            entry->RemoveForm(id);
            return;
        }
    }
}

int32_t ClassServer::FormSign(const char* class_name, int32_t id) const {
    const class_forms* entry = ClassEntry(class_name);
    return entry ? entry->SignOf(id) : 0;
}

int32_t ClassServer::FreeFormId(const char* class_name, int32_t id) const {
    const class_forms* entry = ClassEntry(class_name);
    return entry ? entry->FreeId(id) : id;
}

const char* ClassServer::FormAlias(const char* class_name, int32_t id) const {
    const class_forms* entry = ClassEntry(class_name);
    return entry ? entry->AliasOf(id) : nullptr;
}

const char* ClassServer::ClassOfSign(int32_t sign) const {
    for (int32_t position = 1; position <= classes.Count(); ++position)
        if (classes.Item(position)->IdOfSign(sign)) return classes.Item(position)->Name();
    return nullptr;
}

int32_t ClassServer::FormIdOfSign(const char* class_name, int32_t sign) const {
    const class_forms* entry = ClassEntry(class_name);
    return entry ? entry->IdOfSign(sign) : 0;
}

void ClassServer::ChangeFormId(const char* class_name, int32_t id, int32_t new_id) {
    class_forms& entry = ExistingClass(class_name);
    VL_ASSERT(entry.HasId(id), "form_id", "loomstore");
    entry.ChangeId(id, new_id);
}

// Renaming a class to the name it already has changes nothing: ClassEntry then finds the class
// itself and the method returns.
void ClassServer::RenameClass(const char* class_name, const char* new_name) {
    class_forms& entry = ExistingClass(class_name);
    // A class list holds one entry per name, so a rename onto another class's name is refused.
    if (!new_name || ClassEntry(new_name)) return;
    classes.ChangeKey(&entry, new_name);
}

void ClassServer::SetFormAlias(const char* class_name, int32_t id, const char* alias) {
    class_forms& entry = ExistingClass(class_name);
    VL_ASSERT(entry.HasId(id), "form_id", "loomstore");
    entry.SetAlias(id, alias);
}

int32_t ClassServer::FormCount() const {
    int32_t count = 0;
    for (int32_t position = 1; position <= classes.Count(); ++position) count += classes.Item(position)->FormCount();
    return count;
}

class_forms* ClassServer::ClassEntry(const char* class_name) const {
    if (!class_name) return nullptr;
    const int32_t position = classes.Find(class_name);
    return position > 0 ? classes.Item(position) : nullptr;
}

class_forms* ClassServer::ClassAt(int32_t position) const { return classes.Item(position); }

void ClassServer::RemoveClass(const char* class_name) {
    ExistingClass(class_name);
    classes.RemoveKey(class_name);
}

class_forms& ClassServer::ExistingClass(const char* class_name) const {
    class_forms* entry = ClassEntry(class_name);
    VL_ASSERT(entry, "class_name", "loomstore");
    return *entry;
}

void ClassServer::WriteBinary(CAbstrFile& stream) const {
    stream.WriteInt(next_sign);
    stream.WriteInt(classes.Count());
    for (int32_t position = 1; position <= classes.Count(); ++position) classes.Item(position)->WriteBinary(stream);
}

void ClassServer::ReadBinary(CAbstrFile& stream) {
    // Nothing is cleared first: the classes read join those already held, and a throw leaves the
    // ones read before it in the list.
    next_sign = stream.ReadInt();
    const int32_t class_count = stream.ReadInt();
    for (int32_t read = 0; read < class_count; ++read) {
        const int32_t form_count = stream.ReadInt();
        const char* name = stream.ReadString();
        if (!name) throw mexception(mexception::ReadFailure, 0, "a class name is absent");
        if (ClassEntry(name))
            throw mexception(mexception::ReadFailure, 0, "the class \"" + std::string(name) + "\" stands twice");
        classes.Add(new class_forms(name))->ReadBinary(stream, form_count);
    }
}

}  // namespace loomstore
