#include "lingering_forms.h"

#include "loomrun/forms/Form.h"
#include "loomrun/runtime_state.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace {

std::vector<std::unique_ptr<CLOOMRUN_Form>>& lingering_forms() { return loomrun_state().lingering->forms; }

}  // namespace

void keep_lingering_form(std::unique_ptr<CLOOMRUN_Form> form) { lingering_forms().push_back(std::move(form)); }

void delete_closed_forms(int allowed_depth) {
    if (loomrun_state().lingering->message_depth > allowed_depth) return;
    std::vector<std::unique_ptr<CLOOMRUN_Form>>& forms = lingering_forms();
    // The closed forms leave the list before any of them is deleted, in the order they came.
    const auto first_closed = std::stable_partition(forms.begin(), forms.end(),
                                                    [](const auto& form) { return !form->closed(); });
    std::vector<std::unique_ptr<CLOOMRUN_Form>> closed(std::make_move_iterator(first_closed),
                                                       std::make_move_iterator(forms.end()));
    forms.erase(first_closed, forms.end());
    for (std::unique_ptr<CLOOMRUN_Form>& form : closed) form.reset();
}

// The last kept goes first; each leaves the list before it is deleted, since a form that goes
// calls back into the runtime.
void delete_lingering_forms() {
    std::vector<std::unique_ptr<CLOOMRUN_Form>>& forms = lingering_forms();
    while (!forms.empty()) {
        const std::unique_ptr<CLOOMRUN_Form> form = std::move(forms.back());
        forms.pop_back();
    }
}

FormMessageScope::FormMessageScope() { ++loomrun_state().lingering->message_depth; }

FormMessageScope::~FormMessageScope() { --loomrun_state().lingering->message_depth; }

void CLOOMRUN_Form::DeleteClosedForms() { delete_closed_forms(0); }
