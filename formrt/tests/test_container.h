#pragma once

#include "loomrun/forms/AbstractContainer.h"

#include <memory>
#include <vector>

// A container of the tests' own: a plain window whose messages reach the container, active
// when the test says so, inside the form the test gives it, if any.
class TestContainer : public CLOOMRUN_AbstractContainer {
public:
    using CLOOMRUN_AbstractContainer::CLOOMRUN_AbstractContainer;

    // Takes ownership of the widgets, which become its children in this order.
    void adopt(std::vector<std::unique_ptr<CLOOMRUN_AbstractWidget>> widgets);
    void set_active(bool active) { active_ = active; }
    void set_form(CLOOMRUN_Form* form) { form_ = form; }

    std::unique_ptr<CLOOMRUN_AbstractWidget> Clone(JNIEnv* host_table) const override;
    bool Create(HWND parent, int child_id) override;
    bool IsActive() override;
    CLOOMRUN_Form* GetForm() override;
    HostValue GetBoundValue() override;
    jobject GetBoundReference() override;
    void ShowValidationError(const char16_t* text) override;
    void MarkInvalid(const char16_t* text, bool beep) override;

private:
    bool active_ = false;
    CLOOMRUN_Form* form_ = nullptr;
};
