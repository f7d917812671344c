/*
 * Brings a form to the screen and runs it, modally or not. Attach places it in the form tree,
 * ShowCreated makes and shows its window, and then it either gets its own message loop or is
 * handed to the lingering forms. MDI children and separate forms never get a loop of their own,
 * even through the modal call; a loop already running serves them. Closed forms are deleted at the
 * start of each display and on every turn of a modal loop.
 */
#include "loomrun/forms/Form.h"

#include "loomrun/forms/VLAccelerators.h"
#include "loomrun/forms/form_signs.h"
#include "loomrun/forms/form_tree.h"

#include "form_assertions.h"
#include "lingering_forms.h"

#include <memory>
#include <utility>

namespace {

// Puts the active form back when a modeless display returns, whatever its path.
class ActiveFormKeeper {
public:
    ActiveFormKeeper() : form_(loomrun_active_form()) {}
    ~ActiveFormKeeper() { loomrun_set_active_form(form_); }
    ActiveFormKeeper(const ActiveFormKeeper&) = delete;
    ActiveFormKeeper& operator=(const ActiveFormKeeper&) = delete;

private:
    CLOOMRUN_Form* form_;
};

}  // namespace

CLOOMRUN_Form::Attachment CLOOMRUN_Form::Attach(CLOOMRUN_Form* form) {
    if (!form->ReadProperties()) {
        form_assertion(form->host_table(), "Error getting form properties");
        return Attachment::failed;
    }
    if (form->single_instance_ && loomrun_root_form() != nullptr) {
        // A second instance is not shown; the first one comes to the front instead, unless it is
        // disabled, and the caller is told which case it was.
        if (CLOOMRUN_Form* first = loomrun_root_form()->FindInstance(form)) {
            if (IsWindowEnabled(first->window())) {
                SetForegroundWindow(first->window());
                BringWindowToTop(first->window());
            } else {
                form_assertion(form->host_table(), "First instance of the form is disabled (by modal form).");
            }
            return Attachment::first_instance;
        }
    }
    if (CLOOMRUN_Form* active = loomrun_active_form()) {
        // An MDI child hangs under the frame form whichever form is active; other kinds hang under
        // the active one.
        CLOOMRUN_Form* owner = form->kind_ == FormKind::mdi_child ? loomrun_mdi_frame_form() : active;
        if (owner == nullptr) {
            form_assertion(form->host_table(), "You should display MDI Frame window before use MDI child");
            return Attachment::failed;
        }
        owner->AddChildForm(form);
    } else {
        // With no active form there is nothing to attach to, so this form becomes the root of the
        // tree.
        loomrun_set_root_form(form);
    }
    return Attachment::attached;
}

bool CLOOMRUN_Form::ShowCreated(CLOOMRUN_Form* form) {
    if (!form->Create(nullptr, 0)) return false;
    ShowWindow(form->window(), (form->style() & WS_MAXIMIZE) != 0 ? SW_SHOWMAXIMIZED : SW_SHOW);
    // Posted, not sent, so OnShow runs only when a message loop picks it up, after creation has
    // finished.
    PostMessageW(form->window(), WM_VL_FORM_SHOWN, 0, 0);
    return true;
}

bool CLOOMRUN_Form::LiveOn(std::unique_ptr<CLOOMRUN_Form> form) {
    // Moving the pointer does not move the form, so this reference still serves after ownership
    // has passed on.
    const CLOOMRUN_Form& kept = *form;
    keep_lingering_form(std::move(form));
    if (kept.separate_ && kept.owner_form_ == nullptr) {
        form_assertion(kept.host_table(), "Top-Level form cannot be a Separate!");
    }
    return true;
}

bool CLOOMRUN_Form::DisplayModal(std::unique_ptr<CLOOMRUN_Form> form) {
    DeleteClosedForms();
    const Attachment attachment = Attach(form.get());
    // Finding the first instance counts as success; a failed attachment or creation leaves false.
    bool result = attachment == Attachment::first_instance;
    if (attachment == Attachment::attached && ShowCreated(form.get())) {
        if (form->kind_ == FormKind::mdi_child || form->separate_) return LiveOn(std::move(form));
        result = form->RunModalLoop();
    }
    // The form goes before the call returns, not when the caller's expression ends.
    form.reset();
    return result;
}

bool CLOOMRUN_Form::DisplayModeless(std::unique_ptr<CLOOMRUN_Form> form) {
    DeleteClosedForms();
    ActiveFormKeeper keeper;
    const Attachment attachment = Attach(form.get());
    if (attachment != Attachment::attached || !ShowCreated(form.get())) {
        // The form goes before the active form is put back.
        form.reset();
        return attachment == Attachment::first_instance;
    }
    if (form->kind_ == FormKind::mdi_child || form->separate_) return LiveOn(std::move(form));
    CLOOMRUN_Form* const kept = form.get();
    keep_lingering_form(std::move(form));
    const HWND owner = kept->disable_owner_ ? kept->parent_window() : nullptr;
    if (owner != nullptr) {
        EnableWindow(owner, FALSE);
        EnableWindow(owner, TRUE);
    }
    if (loomrun_current_accelerators() == nullptr) {
        loomrun_set_current_accelerators(loomrun_builtin_accelerators(), nullptr);
    }
    if (owner != nullptr) {
        kept->BringOwnerBack(owner);
    } else if (!kept->disable_owner_ && kept->owner_form_ != nullptr && kept->owner_form_->window() != nullptr) {
        SetForegroundWindow(kept->owner_form_->window());
    }
    // The form is still open at this point, so this is the result as it stands now, not the one
    // its closing will set.
    return kept->result_;
}

void CLOOMRUN_Form::BringOwnerBack(HWND owner) {
    EnableWindow(owner, TRUE);
    SetForegroundWindow(owner);
    BringWindowToTop(owner);
}

bool CLOOMRUN_Form::RunModalLoop() {
    // Only a form that disables its owner blocks the parent window, and the same handle is used to
    // enable it again after the loop.
    const HWND owner = disable_owner_ ? parent_window() : nullptr;
    if (owner != nullptr) EnableWindow(owner, FALSE);
    if (loomrun_current_accelerators() == nullptr) {
        loomrun_set_current_accelerators(loomrun_builtin_accelerators(), nullptr);
    }
    MSG message{};
    // WindowProc sets closed_ on WM_DESTROY, which is what ends the loop.
    while (!closed_) {
        DeleteClosedForms();
        if (!GetMessageW(&message, nullptr, 0, 0)) {
            EndOnQuit(message.wParam);
            break;
        }
        // Each translator that takes the message has dealt with it, so continue keeps it from
        // being dispatched twice. The order gives MDI system keys precedence, then the
        // accelerators, then dialog keys such as Tab.
        if (kind_ == FormKind::mdi_frame && TranslateMDISysAccel(loomrun_mdi_client_window(), &message)) continue;
        // Keys become commands of the form whose table translates them, not of this loop's form.
        const CLOOMRUN_Form* table_form = loomrun_current_accelerator_form();
        const HWND command_window =
            table_form != nullptr && table_form->window() != nullptr ? table_form->window() : window();
        if (TranslateAcceleratorW(command_window, loomrun_current_accelerators(), &message)) continue;
        const CLOOMRUN_Form* active = loomrun_active_form();
        if (active != nullptr && active->window() != nullptr && IsDialogMessageW(active->window(), &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    if (owner != nullptr) BringOwnerBack(owner);
    return result_;
}

// The quit request ends this loop and every loop below it: the window goes as by its close
// box before the form is deleted, and the request is queued again for the outer loops.
void CLOOMRUN_Form::EndOnQuit(WPARAM exit_code) {
    result_ = false;
    // DestroyWindow sends WM_DESTROY before it returns, so the form has handled its own end by the
    // time the quit is queued again.
    if (window() != nullptr) DestroyWindow(window());
    PostQuitMessage(static_cast<int>(exit_code));
}
