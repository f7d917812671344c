#include "lingering_forms.h"

#include "loomrun/forms/Form.h"
#include "loomrun/runtime_state.h"

#include <algorithm>

namespace {

std::vector<CLOOMRUN_Form*>& lingering_forms() { return loomrun_state().lingering->forms; }

}  // namespace

void keep_lingering_form(CLOOMRUN_Form* form) {
    if (std::ranges::find(lingering_forms(), form) == lingering_forms().end()) lingering_forms().push_back(form);
}

void forget_lingering_form(CLOOMRUN_Form* form) { std::erase(lingering_forms(), form); }

void delete_closed_forms(int allowed_depth) {
    if (loomrun_state().lingering->message_depth > allowed_depth) return;
    std::vector<CLOOMRUN_Form*> closed;
    std::ranges::copy_if(lingering_forms(), std::back_inserter(closed),
                         [](const CLOOMRUN_Form* form) { return form->closed(); });
    for (CLOOMRUN_Form* form : closed) delete form;
}

// Each form's destructor takes it off the list.
void delete_lingering_forms() {
    while (!lingering_forms().empty()) delete lingering_forms().back();
}

FormMessageScope::FormMessageScope() { ++loomrun_state().lingering->message_depth; }

FormMessageScope::~FormMessageScope() { --loomrun_state().lingering->message_depth; }

void CLOOMRUN_Form::DeleteClosedForms() { delete_closed_forms(0); }
