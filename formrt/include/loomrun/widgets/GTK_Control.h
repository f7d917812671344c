#pragma once

#include <loomrun/forms/AbstractContainer.h>

// A grid splitter window in a form, filled from the widget item: its column and row bands and
// one child widget per cell. The children belong to the splitter, share its host object and
// send their notices through it; the sizes the user drags live in the window only.
class CLOOMRUN_GTK_Control : public CLOOMRUN_AbstractContainer {
public:
    explicit CLOOMRUN_GTK_Control(JNIEnv* host_table);

    std::unique_ptr<CLOOMRUN_AbstractWidget> Clone(JNIEnv* host_table) const override;
    bool ReadProperties() override;
    bool Create(HWND parent, int child_id) override;
    bool UpdateFromHost(CLOOMRUN_AbstractWidget* cause) override;
    bool UpdateForObject(jobject object, bool force) override;
    void SetHostObject(HostObject object) override;
    const char16_t* GetTypeName() override;
    HostValue GetBoundValue() override;
    jobject GetBoundReference() override;
    void ShowValidationError(const char16_t* text) override;
    void MarkInvalid(const char16_t* text, bool beep) override;

private:
    static LRESULT CALLBACK splitter_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    // The first band replaces the grid's default one, the others are added.
    void SendBands(PropertySign list, UINT set_message, UINT add_message);
    void CreateCells();
};
