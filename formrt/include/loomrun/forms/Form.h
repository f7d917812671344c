#pragma once

#include <loomrun/forms/AbstractForm.h>

#include <loomrun/forms/VLAccelerators.h>
#include <loomrun/forms/VLMenu.h>

#include <memory>
#include <vector>

class ShownPicture;

// Posted by the MDI client to the frame when an MDI child goes; wParam the child's form.
constexpr UINT WM_VL_MDI_CHILD_GONE = WM_USER + 100;

// A displayed form: the window of one form item bound to one host object, with its menu, its
// accelerators and the forms opened from it.
class CLOOMRUN_Form : public CLOOMRUN_AbstractForm {
public:
    // The registry's prototype: a bare form.
    explicit CLOOMRUN_Form(JNIEnv* host_table);
    CLOOMRUN_Form(JNIEnv* host_table, ItemHandle form_item, jobject host_object, const char* class_name,
                  int form_number);
    ~CLOOMRUN_Form() override;

    // The display calls take the form over. A modal display deletes the form before it returns
    // unless the form stays in the tree (MDI child, separate). Forms that stay go to the
    // lingering forms, which delete them once their window is gone, at the next point where no
    // form is handling a message.
    static bool DisplayModal(std::unique_ptr<CLOOMRUN_Form> form);
    static bool DisplayModeless(std::unique_ptr<CLOOMRUN_Form> form);
    // Deletes the forms that stayed in the tree and whose window is gone, unless a form is
    // handling a message further up the stack.
    static void DeleteClosedForms();

    bool Close(bool accept);
    bool CloseByObject(jobject object, bool accept);
    bool ValidateFor(jobject object, bool all, bool quiet);
    void ReattachChildren();
    CLOOMRUN_Form* FindInstance(CLOOMRUN_Form* form);
    void AddChildForm(CLOOMRUN_Form* form);
    void RemoveChildForm(CLOOMRUN_Form* form);
    bool IsEditable();

    CLOOMRUN_Form* owner_form() const { return owner_form_; }
    int child_form_count() const { return static_cast<int>(child_forms_.size()); }
    CLOOMRUN_Form* child_form(int index) const { return child_forms_[static_cast<std::size_t>(index)]; }
    bool result() const { return result_; }
    bool closed() const { return closed_; }
    CVLMenu* menu() const { return menu_.get(); }
    CVLAccelerators* accelerators() const { return accelerators_.get(); }

    std::unique_ptr<CLOOMRUN_AbstractWidget> Clone(JNIEnv* host_table) const override;
    bool ReadProperties() override;
    bool Create(HWND parent, int child_id) override;
    bool IsActive() override;
    CLOOMRUN_Form* GetForm() override;
    LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override;
    LRESULT OnCommand(WPARAM wparam, HWND control) override;
    bool UpdateFromHost(CLOOMRUN_AbstractWidget* cause) override;
    bool UpdateForObject(jobject object, bool force) override;
    void SetHostObject(HostObject object) override;
    const char16_t* GetDescription() override;
    const char16_t* GetTypeName() override;
    int OnCreate() override;
    int OnDestroy() override;
    int OnActivate() override;
    int OnDeactivate() override;
    void ShowValidationError(const char16_t* text) override;
    void MarkInvalid(const char16_t* text, bool beep) override;
    void RefreshChildren(CLOOMRUN_AbstractWidget* cause, bool force) override;
    bool PaintBackground(HDC device_context) override;

private:
    // Settings that a binding may override: the item under sign in the dynamic item, when it
    // carries 185, gives the value through its chain.
    ItemHandle BoundSetting(PropertySign dynamic_sign) const;
    bool SettingBool(ItemHandle static_item, PropertySign dynamic_sign, bool default_value);
    int32_t SettingInt(ItemHandle static_item, PropertySign dynamic_sign);
    // Null when there is no text.
    Utf8Text SettingString(ItemHandle static_item, PropertySign dynamic_sign);

    bool CreateFramedWindow(const char16_t* class_prefix, WNDPROC procedure);
    bool CreateDialogWindow();
    bool CreateMdiChild(WNDPROC procedure);
    void CreateWidgets();
    void PostIcons();
    static ATOM RegisterFormClass(const char16_t* class_prefix, WNDPROC procedure, HBRUSH background,
                                  char16_t* class_name, int capacity);

    enum class Attachment { failed, first_instance, attached };
    // Reads the settings and hangs the form into the tree, unless it is single-instance and
    // its first instance is shown instead.
    static Attachment Attach(CLOOMRUN_Form* form);
    static bool ShowCreated(CLOOMRUN_Form* form);
    // Hands a form that lives on after its display call to the lingering forms.
    static bool LiveOn(std::unique_ptr<CLOOMRUN_Form> form);
    // Presses the first child button that has the flag; false when there is none.
    bool PressButton(bool (CLOOMRUN_AbstractWidget::*flag)() const);
    bool RunModalLoop();
    void EndOnQuit(WPARAM exit_code);
    void BringOwnerBack(HWND owner);

    void RefreshTree(CLOOMRUN_Form* origin, CLOOMRUN_AbstractWidget* cause);
    bool ValidateForClose();
    void DestroyFormWindow();

    std::unique_ptr<CVLMenu> menu_;
    std::unique_ptr<CVLAccelerators> accelerators_;
    bool centred_ = false;
    bool result_ = false;
    bool disable_owner_ = true;
    bool separate_ = false;
    bool closed_ = false;
    bool active_ = false;
    bool single_instance_ = false;
    // Not owned: each form lives as its display call or the lingering forms decide.
    std::vector<CLOOMRUN_Form*> child_forms_;
    CLOOMRUN_Form* owner_form_ = nullptr;
    std::unique_ptr<ShownPicture> background_picture_;
};
