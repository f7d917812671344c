#pragma once

#include <loomrun/forms/AbstractForm.h>

#include <string>

class CLOOMRUN_FormsContainerControl;

// Another form shown inside a form: as a widget of its own (a panel widget), or as a page of a
// forms container. It is bound to the object of the form around it, or to the object its
// binding (93) gives over that object, and always holds a reference of its own to it.
class CLOOMRUN_WidgetsPanel : public CLOOMRUN_AbstractForm {
public:
    // The prototype, and a panel widget until it loads its form.
    explicit CLOOMRUN_WidgetsPanel(JNIEnv* host_table);
    // A page of the container: the form's contents bound to the object, inside the parent form.
    CLOOMRUN_WidgetsPanel(JNIEnv* host_table, ItemHandle form_item, jobject object, const char* class_name,
                          int form_number, CLOOMRUN_AbstractContainer* parent_form, ItemHandle page_item,
                          CLOOMRUN_FormsContainerControl* forms_container);
    ~CLOOMRUN_WidgetsPanel() override;

    std::unique_ptr<CLOOMRUN_AbstractWidget> Clone(JNIEnv* host_table) const override;
    bool Create(HWND parent, int child_id) override;
    CLOOMRUN_AbstractWidget* GetParent() override;
    bool UpdateFromHost(CLOOMRUN_AbstractWidget* cause) override;
    bool UpdateForObject(jobject object, bool force) override;
    void SetHostObject(HostObject object) override;
    const char16_t* GetTypeName() override;
    void ShowValidationError(const char16_t* text) override;
    void MarkInvalid(const char16_t* text, bool beep) override;

    // A page's window is made the first time the page is selected.
    bool created() const { return created_; }
    void set_created() { created_ = true; }
    using CLOOMRUN_AbstractWidget::set_origin;

private:
    static LRESULT CALLBACK panel_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    void LoadFromItem();

    ItemHandle page_item_ = nullptr;
    bool created_ = false;
    bool loaded_ = false;
    CLOOMRUN_FormsContainerControl* forms_container_ = nullptr;
};

// The form of the class and number in the registered form bases; null when none holds it.
ItemHandle find_registered_form(const char* class_name, int form_number);

// The class name that the last link of a page's or panel's binding names (its 147); throws
// the CDescriptionException "Missed class name" by pointer when there is none.
std::string bound_class_name(ItemHandle binding);
