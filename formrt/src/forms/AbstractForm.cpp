#include "loomrun/forms/AbstractForm.h"

#include "loomrun/widgets/WidgetServer.h"
#include "loomrun/widgets/widget_signs.h"

#include "form_assertions.h"
#include "item_children.h"

#include <cstdlib>
#include <cstring>
#include <string>

CLOOMRUN_AbstractForm::CLOOMRUN_AbstractForm(JNIEnv* host_table) : CLOOMRUN_AbstractContainer(host_table) {}

CLOOMRUN_AbstractForm::CLOOMRUN_AbstractForm(JNIEnv* host_table, ItemHandle form_item, jobject host_object,
                                             const char* class_name, int form_number)
    : CLOOMRUN_AbstractContainer(host_table) {
    LoadContents(form_item, host_object, class_name, form_number);
}

CLOOMRUN_AbstractForm::~CLOOMRUN_AbstractForm() {
    if (host_object_ != nullptr) host_table_->DeleteGlobalRef(host_object_);
    std::free(class_name_);
}

void CLOOMRUN_AbstractForm::LoadContents(ItemHandle form_item, jobject host_object, const char* class_name,
                                         int form_number) {
    invalid_widget_ = nullptr;
    widget_item_ = form_item;
    host_object_ = host_object == nullptr ? nullptr : host_table_->NewGlobalRef(host_object);
    form_number_ = form_number;
    dynamic_item_ = GetProp(form_item, VL_PROPERTIES, VL_COMMON, VL_DYNAMIC_PROPERTIES);
    if (ItemHandle list = GetProp(form_item, VL_WIDGETS)) {
        const std::vector<ItemHandle> items = children_of(list);
        auto** children = new CLOOMRUN_AbstractWidget*[items.size() + 1];
        int made = 0;
        for (ItemHandle item : items) {
            const PropertySign sign = vlf_get_item_sign(item);
            CLOOMRUN_AbstractWidget* prototype = loomrun_widget_server().GetPrototype(sign);
            if (prototype == nullptr) {
                form_assertion(host_table_, ("OpenForm: Unknown child control " + std::to_string(sign)).c_str());
                continue;
            }
            CLOOMRUN_AbstractWidget* child = prototype->Clone(host_table_);
            child->set_widget_item(item);
            child->set_container(this);
            child->SetHostObject(host_object_);
            children[made++] = child;
        }
        set_children(children, made);
    }
    std::free(class_name_);
    class_name_ = class_name == nullptr ? nullptr : strdup(class_name);
    kind_ = -1;
}

bool CLOOMRUN_AbstractForm::ReadProperties() { return CLOOMRUN_AbstractContainer::ReadProperties(); }

CLOOMRUN_AbstractContainer* CLOOMRUN_AbstractForm::GetContainer() { return this; }

HostValue CLOOMRUN_AbstractForm::GetBoundValue() {
    HostValue value;
    value.j = 0;
    value.l = host_object_;
    return value;
}

jobject CLOOMRUN_AbstractForm::GetBoundReference() { return host_object_; }
