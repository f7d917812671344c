#pragma once

#include <memory>

class CLOOMRUN_Form;

// Forms that outlive their display call (modeless, separate, MDI children) are owned here. Once
// their window is gone they are deleted where no form is handling a message, so no form is
// deleted under its own procedure.
void keep_lingering_form(std::unique_ptr<CLOOMRUN_Form> form);
// Deletes the closed ones unless more than allowed_depth form messages are being handled.
void delete_closed_forms(int allowed_depth);

// Counts the form messages being handled while it lives.
class FormMessageScope {
public:
    FormMessageScope();
    ~FormMessageScope();
    FormMessageScope(const FormMessageScope&) = delete;
    FormMessageScope& operator=(const FormMessageScope&) = delete;
};
