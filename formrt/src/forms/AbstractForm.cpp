/*
 * Builds a form's widgets from its stored item and keeps the host object they show. LoadContents
 * does this either from the constructor or later, cloning one prototype for each known child item
 * and then handing the set to the container. The form holds its host object through a JNI global
 * reference, which is replaced in HoldHostObject and released in the destructor.
 */
#include "loomrun/forms/AbstractForm.h"

#include "loomrun/widgets/WidgetServer.h"
#include "loomrun/widgets/widget_failures.h"
#include "loomrun/widgets/widget_signs.h"

#include "form_assertions.h"
#include "item_children.h"

#include <cstring>
#include <memory>
#include <string>

CLOOMRUN_AbstractForm::CLOOMRUN_AbstractForm(JNIEnv* host_table) : CLOOMRUN_AbstractContainer(host_table) {}

CLOOMRUN_AbstractForm::CLOOMRUN_AbstractForm(JNIEnv* host_table, ItemHandle form_item, jobject host_object,
                                             const char* class_name, int form_number)
    : CLOOMRUN_AbstractContainer(host_table) {
    LoadContents(form_item, host_object, class_name, form_number);
}

CLOOMRUN_AbstractForm::~CLOOMRUN_AbstractForm() {
    if (host_object() != nullptr) host_table()->DeleteGlobalRef(host_object());
}

// Takes the new reference before giving up the old one, so the object stays reachable even when
// both are the same. A null object just releases the old reference.
void CLOOMRUN_AbstractForm::HoldHostObject(jobject object) {
    const jobject previous = host_object();
    CLOOMRUN_AbstractContainer::SetHostObject(object == nullptr ? nullptr : host_table()->NewGlobalRef(object));
    if (previous != nullptr) host_table()->DeleteGlobalRef(previous);
}

void CLOOMRUN_AbstractForm::LoadContents(ItemHandle form_item, jobject object, const char* class_name,
                                         int form_number) {
    // It may point at a child that the load below is about to destroy.
    invalid_widget_ = nullptr;
    set_widget_item(form_item);
    // A panel that loads its form later holds a reference of its own already.
    HoldHostObject(object);
    form_number_ = form_number;
    ReadDynamicItem();
    // A form item without a widget list leaves the present children as they are.
    if (ItemHandle list = GetProp(form_item, VL_WIDGETS)) {
        std::vector<std::unique_ptr<CLOOMRUN_AbstractWidget>> children;
        for (ItemHandle item : children_of(list)) {
            const PropertySign sign = vlf_get_item_sign(item);
            CLOOMRUN_AbstractWidget* prototype = loomrun_widget_server().GetPrototype(sign);
            if (prototype == nullptr) {
                form_assertion(host_table(), ("OpenForm: Unknown child control " + std::to_string(sign)).c_str());
                // The unknown control takes no place in the list, so the children after it move up
                // by one position.
                continue;
            }
            std::unique_ptr<CLOOMRUN_AbstractWidget> child = prototype->Clone(host_table());
            child->set_widget_item(item);
            child->set_container(this);
            // Passes on the form's global reference and not the argument, which may be a local
            // reference that ends with the current host call.
            child->SetHostObject(host_object());
            children.push_back(std::move(child));
        }
        set_children(std::move(children));
    }
    // Keeps a copy of its own, so the caller's text may go away after the call.
    class_name_.reset(class_name == nullptr ? nullptr : strdup(class_name));
    kind_ = FormKind::unread;
}

bool CLOOMRUN_AbstractForm::ReadProperties() { return CLOOMRUN_AbstractContainer::ReadProperties(); }

CLOOMRUN_AbstractContainer* CLOOMRUN_AbstractForm::GetContainer() { return this; }

HostValue CLOOMRUN_AbstractForm::GetBoundValue() {
    HostValue value;
    value.j = 0;
    value.l = host_object();
    return value;
}

jobject CLOOMRUN_AbstractForm::GetBoundReference() { return host_object(); }

const char* CLOOMRUN_AbstractForm::HostClassName() const { return class_name_.get(); }

bool CLOOMRUN_AbstractForm::RefreshForObject(jobject object, bool force, const char16_t* failure_text) {
    // JNI treats two nulls as the same object, so without the first test a form with no object
    // would match a null argument.
    const bool shows_object = host_object() != nullptr && host_table()->IsSameObject(host_object(), object);
    return RefreshChildrenForObject(shows_object, object, force, failure_text);
}
