#include "lingering_forms.h"

#include "loomrun/forms/Form.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<CLOOMRUN_Form*>& lingering_forms() {
    static std::vector<CLOOMRUN_Form*> forms;
    return forms;
}

int message_depth = 0;

}  // namespace

void keep_lingering_form(CLOOMRUN_Form* form) {
    if (std::ranges::find(lingering_forms(), form) == lingering_forms().end()) lingering_forms().push_back(form);
}

void forget_lingering_form(CLOOMRUN_Form* form) { std::erase(lingering_forms(), form); }

void delete_closed_forms(int allowed_depth) {
    if (message_depth > allowed_depth) return;
    std::vector<CLOOMRUN_Form*> closed;
    std::ranges::copy_if(lingering_forms(), std::back_inserter(closed),
                         [](const CLOOMRUN_Form* form) { return form->closed(); });
    for (CLOOMRUN_Form* form : closed) delete form;
}

FormMessageScope::FormMessageScope() { ++message_depth; }

FormMessageScope::~FormMessageScope() { --message_depth; }

void CLOOMRUN_Form::DeleteClosedForms() { delete_closed_forms(0); }
