#pragma once

#include <memory>
#include <vector>

class CLOOMRUN_Form;

struct LingeringForms {
    std::vector<std::unique_ptr<CLOOMRUN_Form>> forms;
    // The form messages being handled.
    int message_depth = 0;
};

// Forms that outlive their display call (modeless, separate, MDI children) are owned here. Once
// their window is gone they are deleted where no form is handling a message, so no form is
// deleted under its own procedure.
void keep_lingering_form(std::unique_ptr<CLOOMRUN_Form> form);
// Deletes the closed ones unless more than allowed_depth form messages are being handled.
void delete_closed_forms(int allowed_depth);
// Deletes every one, open or closed, when the runtime's state ends.
void delete_lingering_forms();

// Counts the form messages being handled while it lives.
class FormMessageScope {
public:
    FormMessageScope();
    ~FormMessageScope();
    FormMessageScope(const FormMessageScope&) = delete;
    FormMessageScope& operator=(const FormMessageScope&) = delete;
};
