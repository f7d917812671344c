/*
 * Handles the window messages a form treats in its own way, after the base class has seen them.
 * Activation messages keep the active form anchor current, destruction marks the form closed so
 * that its modal loop ends, and commands are split among accelerators, the default and cancel
 * buttons, and the menu. A result of zero lets the class procedure go on to the Windows default.
 */
#include "loomrun/forms/Form.h"

#include "loomrun/CTracer.h"
#include "loomrun/binding.h"
#include "loomrun/forms/VLAccelerators.h"
#include "loomrun/forms/VLMenu.h"
#include "loomrun/forms/form_signs.h"
#include "loomrun/forms/form_tree.h"
#include "loomrun/widgets/widget_failures.h"
#include "loomrun/widgets/widget_signs.h"

#include "form_assertions.h"
#include "host_attributes.h"
#include "host_table.h"
#include "lingering_forms.h"

namespace {

constexpr WORD accelerator_notice = 1;

}  // namespace

LRESULT CLOOMRUN_Form::WindowProc(UINT message, WPARAM wparam, LPARAM lparam) {
    // Any message to a form that has accelerators makes its table the current one, together with
    // the form that receives the commands.
    if (accelerators_ != nullptr) loomrun_set_current_accelerators(accelerators_->Table(), this);
    const LRESULT result = CLOOMRUN_AbstractForm::WindowProc(message, wparam, lparam);
    switch (message) {
    case WM_DESTROY:
        // RunModalLoop watches this flag. Returning 1 keeps the message from the default
        // procedure.
        closed_ = true;
        ForgetWindow();
        return 1;
    case WM_ACTIVATE:
        if (LOWORD(wparam) == WA_INACTIVE) {
            OnDeactivate();
        } else {
            loomrun_set_active_form(this);
            OnActivate();
        }
        return result;
    case WM_CLOSE:
        if (kind_ == FormKind::mdi_frame || kind_ == FormKind::mdi_child) OnDestroy();
        return result;
    case WM_CHILDACTIVATE:
        // Embedded kinds run their activate event but do not become the active form.
        if (kind_ != FormKind::child && kind_ != FormKind::frameless) loomrun_set_active_form(this);
        OnActivate();
        return result;
    case WM_GETMINMAXINFO:
        if (!(style() & WS_THICKFRAME)) {
            auto* sizes = reinterpret_cast<MINMAXINFO*>(lparam);
            // Without a sizing frame the smallest and largest size are the same: a form of 300 by
            // 200 can be tracked to 300 by 200 only.
            sizes->ptMinTrackSize = sizes->ptMaxTrackSize = POINT{width(), height()};
        }
        return 0;
    case WM_NCACTIVATE:
        active_ = wparam != 0;
        if (active_) {
            loomrun_set_active_form(this);
        } else if (loomrun_active_form() == this) {
            loomrun_set_active_form(kind_ == FormKind::mdi_child ? loomrun_mdi_frame_form() : owner_form_);
        }
        return result;
    case WM_INITMENU:
        // Taking the focus from the current widget lets it store its value before the menu is
        // refreshed.
        SetFocus(window());
        if (menu_ != nullptr) menu_->Refresh();
        return result;
    case WM_MDITILE:
    case WM_MDICASCADE:
    case WM_MDIICONARRANGE: PostMessageW(loomrun_mdi_client_window(), message, 0, 0); return result;
    // Posted by mdi_client_procedure when a child window is about to go.
    case WM_VL_MDI_CHILD_GONE: delete_closed_forms(1); return result;
    default: return result;
    }
}

LRESULT CLOOMRUN_Form::OnCommand(WPARAM wparam, HWND control) {
    if (control != nullptr) return CLOOMRUN_AbstractForm::OnCommand(wparam, control);
    const WORD command = LOWORD(wparam);
    const WORD notice = HIWORD(wparam);
    // Without a control the high word tells the source: 1 is an accelerator, 0 a menu item or a
    // dialog key.
    if (notice == accelerator_notice) {
        if (command == abort_hotkey_command) {
            form_assertion(host_table(), "Abort application hotkey was pressed.");
            return 1;
        }
        return accelerators_ != nullptr && accelerators_->Execute(command) ? 1 : 0;
    }
    if (notice > accelerator_notice) {
        form_assertion(host_table(), "Notifications are not supported in this version.");
        return 1;
    }
    if (command == IDOK) {
        PressButton(&CLOOMRUN_AbstractWidget::IsDefaultButton);
        return 1;
    }
    if (command == IDCANCEL) {
        // The MDI frame ignores cancel. Other forms press their cancel button, and close
        // unaccepted only if they have none.
        if (kind_ != FormKind::mdi_frame && !PressButton(&CLOOMRUN_AbstractWidget::IsCancelButton)) Close(false);
        return 1;
    }
    return menu_ != nullptr && menu_->Execute(command) ? 1 : 0;
}

// The button gets the focus first, so the widget being left stores and validates itself as
// for a click; a focus that does not arrive stops the press.
bool CLOOMRUN_Form::PressButton(bool (CLOOMRUN_AbstractWidget::*flag)() const) {
    for (const auto& child : children_) {
        if (!(child.get()->*flag)()) continue;
        SetFocus(child->window());
        if (GetFocus() == child->window() && child->window() != nullptr) child->OnCommand(0, nullptr);
        // The first matching button settles it, even if the focus did not arrive; a blocked cancel
        // button therefore does not close the form.
        return true;
    }
    return false;
}

int CLOOMRUN_Form::OnActivate() {
    const int result = RunEvent(VL_LIFE_EVENTS, VL_ON_ACTIVATE);
    if (host_object() != nullptr) {
        if (is_eiffel_host(host_table())) {
            // An Eiffel host object carries the window handle in sys_id while its form is active;
            // OnDeactivate puts 0 there again.
            write_host_integer(host_table(), host_object(), "sys_id",
                               static_cast<jint>(reinterpret_cast<intptr_t>(window())));
        } else {
            loomrun_set_current_object(host_table(), host_object());
            check_widget_exception(this, window_class(), u"Form Exception (OnActivate)");
        }
    }
    if (CTracer* tracer = loomrun_tracer()) {
        tracer->SetTracing(TestOwnFlags(1, {VL_TRACE}));
    }
    return result;
}

int CLOOMRUN_Form::OnDeactivate() {
    if (host_object() != nullptr && is_eiffel_host(host_table())) {
        write_host_integer(host_table(), host_object(), "sys_id", 0);
    }
    return RunEvent(VL_LIFE_EVENTS, VL_ON_DEACTIVATE);
}
