#pragma once

#include <loomrun/forms/AbstractContainer.h>
#include <loomrun/forms/form_signs.h>
#include <loomrun/string_conversions.h>

// A container read from a form item: bound to a host object through a global reference it
// owns, with its children cloned from prototypes by the item's widget list.
class CLOOMRUN_AbstractForm : public CLOOMRUN_AbstractContainer {
public:
    // A prototype: no contents.
    explicit CLOOMRUN_AbstractForm(JNIEnv* host_table);
    CLOOMRUN_AbstractForm(JNIEnv* host_table, ItemHandle form_item, jobject host_object,
                          const char* class_name, int form_number);
    ~CLOOMRUN_AbstractForm() override;
    CLOOMRUN_AbstractForm(const CLOOMRUN_AbstractForm&) = delete;
    CLOOMRUN_AbstractForm& operator=(const CLOOMRUN_AbstractForm&) = delete;

    void LoadContents(ItemHandle form_item, jobject object, const char* class_name, int form_number);

    bool ReadProperties() override;
    CLOOMRUN_AbstractContainer* GetContainer() override;
    HostValue GetBoundValue() override;
    jobject GetBoundReference() override;
    const char* HostClassName() const override;

    FormKind kind() const { return kind_; }
    const char* class_name() const { return class_name_.get(); }
    int form_number() const { return form_number_; }

protected:
    // Takes a global reference of the object (none for null) as the host object before it lets
    // the one held go, so the object may be the one held.
    void HoldHostObject(jobject object);
    // RefreshChildrenForObject for the form's own object.
    bool RefreshForObject(jobject object, bool force, const char16_t* failure_text);

    FormKind kind_ = FormKind::unread;
    Utf8Text class_name_;
    int form_number_ = 0;
};
