#include "vlbase.h"

#include "assertion.h"
#include "failures.h"
#include "registrations.h"

namespace loomstore {

vlbase::vlbase() {
    next_live = first_live;
    if (first_live) first_live->previous_live = this;
    first_live = this;
}

vlbase::~vlbase() {
    if (current == this) current = nullptr;
    if (previous_live)
        previous_live->next_live = next_live;
    else
        first_live = next_live;
    if (next_live) next_live->previous_live = previous_live;
}

void vlbase::Initialise(const char* name, int32_t type) {
    project_type = type;
    // A base without a name would be saved as one that no reader accepts.
    project_name.Assign(name ? name : "");
}

void vlbase::SetHeaderFromVersion(int32_t version_word, const char* stored_name) {
    constexpr int32_t eiffel_project = 0xEFFE;
    resource_version = version_word;
    const int32_t revision = version_word & 0xFFFF;
    if (revision == 0) {
        project_type = eiffel_project;
        project_name.Assign("C:\\VL");
        return;
    }
    project_type = revision < 4 ? eiffel_project : static_cast<int32_t>(static_cast<uint32_t>(version_word) >> 16);
    if (project_type != eiffel_project) {
        project_name.Assign(".\\");
        return;
    }
    if (!stored_name) throw mexception(mexception::ReadFailure, 0);
    project_name.Assign(stored_name);
}

void vlbase::SetProjectName(const char* name) {
    VL_ASSERT(name, "name", "loomstore");
    project_name.Assign(name);
}

sorted_stobjects* vlbase::AddForm(const char* class_name, int32_t id, const char* alias) {
    auto* form = new sorted_stobjects;
    form->SetSign(class_server.AddForm(class_name, id, alias));
    form_root.AddChild(form);
    return form;
}

void vlbase::RemoveForm(stobject* form) {
    class_server.RemoveFormBySign(form->Sign());
    if (form->Owner() == &form_root) form_root.DeleteChild(form);
}

sorted_stobjects* vlbase::GetForm(const char* class_name, int32_t id) const {
    const int32_t sign = class_server.FormSign(class_name, id);
    if (!sign) return nullptr;
    return static_cast<sorted_stobjects*>(form_root.ChildBySign(sign));
}

void vlbase::SetCustomFlag(int32_t mask, bool on) {
    if (on)
        custom_flags |= mask;
    else
        custom_flags &= ~mask;
}

namespace {

void detach_from(SignSortedItems& list, const stobject* item) {
    const int32_t position = list.IndexOfElement(item);
    if (position > 0) list.Detach(position);
}

void detach_from(classlib::Array<stobject>& list, const stobject* item) {
    while (const int32_t position = list.IndexOf(item)) list.Remove(position);
}

}  // namespace

void register_read_item(stobject* item) {
    vlbase* base = vlbase::Current();
    if (!base) return;
    if (item->Sign() == SignAnchor) base->anchors.Add(item);
    if (item->Sign() == SignReference) base->references.Add(item);
}

void forget_registered_item(const stobject* item) {
    for (vlbase* base = vlbase::FirstLive(); base; base = base->NextLive()) {
        detach_from(base->anchors, item);
        detach_from(base->references, item);
        detach_from(base->expanded_names, item);
        detach_from(base->collapsed_names, item);
    }
}

void forget_registered_subtree(const stobject* item) {
    forget_registered_item(item);
    if (!item->IsContainer()) return;
    const auto* container = static_cast<const compound_stobject*>(item);
    for (int32_t position = container->FirstPosition(); position; position = container->NextPosition(position))
        forget_registered_subtree(container->ItemAt(position));
}

}  // namespace loomstore
