/*
 * Builds the keyboard shortcuts of a form and runs the action of the one pressed. The constructor
 * joins the built-in table with the form's entries, writes each new command number back into its
 * entry and makes the table current. Execute later finds the entry by that number.
 */
#include "loomrun/forms/VLAccelerators.h"

#include "loomrun/forms/Form.h"
#include "loomrun/forms/form_signs.h"
#include "loomrun/forms/form_tree.h"
#include "loomrun/widgets/widget_signs.h"

#include "form_assertions.h"
#include "item_children.h"

#include <vector>

namespace {

// The item must be there; the form base is at fault when it is not.
ItemHandle required(JNIEnv* host_table, ItemHandle item) {
    // Reports the gap but still returns null, so the caller must cope with it.
    if (item == nullptr) form_assertion(host_table, "Accelerator entry incomplete");
    return item;
}

}  // namespace

CVLAccelerators::CVLAccelerators(ItemHandle accelerator_list, CLOOMRUN_Form* form)
    : accelerator_list_(accelerator_list), form_(form) {
    const HACCEL builtin = loomrun_builtin_accelerators();
    // A form without entries shares the built-in table and does not own it.
    table_ = builtin;
    const std::vector<ItemHandle> entries = children_of(accelerator_list);
    if (!entries.empty()) {
        // With no destination the call returns the number of entries, which sizes the joined
        // table.
        const int builtin_count = CopyAcceleratorTableW(builtin, nullptr, 0);
        std::vector<ACCEL> table(static_cast<std::size_t>(builtin_count) + entries.size());
        CopyAcceleratorTableW(builtin, table.data(), builtin_count);
        JNIEnv* host_table = form->host_table();
        for (std::size_t index = 0; index < entries.size(); ++index) {
            ACCEL& entry = table[static_cast<std::size_t>(builtin_count) + index];
            ItemHandle flags = required(host_table, GetProp(entries[index], VL_ACCEL_FLAGS));
            entry.fVirt = static_cast<BYTE>(GetPropInt(flags, 0));
            entry.key = static_cast<WORD>(GetPropInt(required(host_table, GetProp(entries[index], VL_ACCEL_KEY)), 0));
            // Numbers continue after the built-in count: with 3 built-in entries, the form's first
            // two get abort_hotkey_command plus 3 and plus 4.
            entry.cmd = static_cast<WORD>(abort_hotkey_command + builtin_count + index);
            if (ItemHandle command = required(host_table, GetProp(entries[index], VL_ACCEL_COMMAND))) {
                // Execute compares against this stored number, so an entry without a command item
                // can't be run.
                vlf_set_prop_int(command, entry.cmd);
            }
        }
        table_ = CreateAcceleratorTableW(table.data(), static_cast<int>(table.size()));
        own_table_ = true;
    }
    loomrun_set_current_accelerators(table_, form);
}

CVLAccelerators::~CVLAccelerators() {
    // The shared built-in table must outlive the form, so a table the form did not make is left
    // alone.
    if (!own_table_) return;
    DestroyAcceleratorTable(table_);
    loomrun_set_current_accelerators(nullptr, nullptr);
}

bool CVLAccelerators::Execute(WORD command) {
    for (ItemHandle entry : children_of(accelerator_list_)) {
        if (GetPropInt(GetProp(entry, VL_ACCEL_COMMAND), 0) != command) continue;
        // Set before the event runs, so that code it calls finds this form as the active one.
        loomrun_set_active_form(form_);
        form_->RunEventProcedure(GetProp(entry, VL_EVENTS));
        return true;
    }
    return false;
}
