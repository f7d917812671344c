#pragma once

#include <loomrun/forms/AbstractContainer.h>

// A container read from a form item: bound to a host object through a global reference it
// owns, with its children cloned from prototypes by the item's widget list.
class CLOOMRUN_AbstractForm : public CLOOMRUN_AbstractContainer {
public:
    // A prototype: no contents.
    explicit CLOOMRUN_AbstractForm(JNIEnv* host_table);
    CLOOMRUN_AbstractForm(JNIEnv* host_table, ItemHandle form_item, jobject host_object,
                          const char* class_name, int form_number);
    ~CLOOMRUN_AbstractForm() override;

    void LoadContents(ItemHandle form_item, jobject host_object, const char* class_name, int form_number);

    bool ReadProperties() override;
    CLOOMRUN_AbstractContainer* GetContainer() override;
    HostValue GetBoundValue() override;
    jobject GetBoundReference() override;

    int kind() const { return kind_; }
    const char* class_name() const { return class_name_; }
    int form_number() const { return form_number_; }

protected:
    int kind_ = -1;
    char* class_name_ = nullptr;
    int form_number_ = 0;
};
