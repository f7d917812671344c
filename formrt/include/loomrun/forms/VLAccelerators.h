#pragma once

#include <loomrun/PropertyServer.h>

#include <windows.h>

class CLOOMRUN_Form;

// The runtime's own accelerator command: Ctrl+Alt+Shift+Break.
constexpr WORD abort_hotkey_command = 113;

// A form's accelerator table: the runtime's table 108 followed by the entries of the form's
// accelerator item (175), whose commands count on from 113 + the size of table 108 and are
// written into each entry's 178.
class CVLAccelerators : public PropertyServer {
public:
    // Builds the table and makes it current.
    CVLAccelerators(ItemHandle accelerator_list, CLOOMRUN_Form* form);
    virtual ~CVLAccelerators();
    CVLAccelerators(const CVLAccelerators&) = delete;
    CVLAccelerators& operator=(const CVLAccelerators&) = delete;

    HACCEL Table() const { return table_; }
    // False when no entry has the command.
    bool Execute(WORD command);

private:
    ItemHandle accelerator_list_;
    CLOOMRUN_Form* form_;
    HACCEL table_ = nullptr;
    bool own_table_ = false;
};

// The runtime's table 108, loaded once.
HACCEL loomrun_builtin_accelerators();

// The table the modal loop translates with, and the form it belongs to: keys are translated
// into commands for that form's window (null: the loop's own form).
HACCEL loomrun_current_accelerators();
CLOOMRUN_Form* loomrun_current_accelerator_form();
void loomrun_set_current_accelerators(HACCEL table, CLOOMRUN_Form* form);
