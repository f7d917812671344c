/*
 * Creates a form's window and routes its messages. Create picks the window style and class
 * procedure by the form's kind, and passes the form along as a creation parameter. The class
 * procedure ties window and form together on the creation message and calls OnCreate, which builds
 * the menu, accelerators, MDI client and widgets before the creating call returns. Later messages
 * find the form through the window property, and those it leaves unanswered go to the default
 * procedure of that kind of window.
 */
#include "loomrun/forms/Form.h"

#include "loomrun/binding.h"
#include "loomrun/drawing.h"
#include "loomrun/error_boxes.h"
#include "loomrun/forms/VLAccelerators.h"
#include "loomrun/forms/VLMenu.h"
#include "loomrun/forms/form_signs.h"
#include "loomrun/forms/form_tree.h"
#include "loomrun/runtime_state.h"
#include "loomrun/string_conversions.h"
#include "loomrun/widgets/widget_failures.h"
#include "loomrun/widgets/widget_signs.h"

#include "form_assertions.h"
#include "lingering_forms.h"

#include "win32/dialog_template_writer.h"

#include <memory>
#include <string>

namespace {

constexpr int class_name_capacity = 32;
constexpr WPARAM icon_small = 0;
constexpr WPARAM icon_big = 1;
constexpr int mdi_client_id = 3244;
// Windows numbers the MDI children upward from here: 4000, 4001 and so on.
constexpr UINT first_mdi_child_id = 4000;
constexpr DWORD frameless_style_mask = 0xde00ffff;

// Gives null for a window that carries no widget, and also for one whose widget is not a form.
CLOOMRUN_Form* form_of_window(HWND window) { return dynamic_cast<CLOOMRUN_Form*>(widget_of_window(window)); }

// With answered false, the calling procedure turns to its Windows default and value is not used.
struct FormAnswer {
    bool answered = false;
    LRESULT value = 0;
};

// What the four class procedures share: creation hands the window to its form, and every
// later message goes to the form found on the window.
FormAnswer answer_of_form(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT create_message,
                          CLOOMRUN_Form* created) {
    // A destroyed window still ends its form's loop, or the loop would wait for it forever.
    if (loomrun_has_exception() && message != WM_DESTROY) return {true, 0};
    FormMessageScope scope;
    // The creation message is WM_INITDIALOG for dialogs and WM_CREATE for the other kinds.
    if (message == create_message) {
        if (created == nullptr) {
            form_assertion(nullptr, "Form window created without its form");
            return {true, 1};
        }
        // The handle must be stored first, since OnCreate works on window() from its first line.
        created->set_window(window);
        run_widget_step([&] { created->OnCreate(); });
        return {true, 1};
    }
    CLOOMRUN_Form* form = form_of_window(window);
    if (message == WM_VL_FORM_SHOWN) {
        if (form != nullptr) run_widget_step([&] { form->OnShow(); });
        return {true, 1};
    }
    // Windows sends some messages, WM_NCCREATE for one, before the creation message has tied the
    // form to its window; they take the default path.
    if (form == nullptr) return {};
    LRESULT value = 0;
    run_widget_step([&] { value = form->WindowProc(message, wparam, lparam); });
    // A handler's zero means not handled, so an answer of 0 always passes on to the default
    // procedure.
    return {value != 0, value};
}

CLOOMRUN_Form* creating_form(LPARAM lparam) {
    // This is the pointer CreateFramedWindow gave to CreateWindowExW as its last argument.
    return static_cast<CLOOMRUN_Form*>(reinterpret_cast<const CREATESTRUCTW*>(lparam)->lpCreateParams);
}

LRESULT CALLBACK form_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    const FormAnswer answer = answer_of_form(window, message, wparam, lparam, WM_CREATE,
                                             message == WM_CREATE ? creating_form(lparam) : nullptr);
    return answer.answered ? answer.value : DefWindowProcW(window, message, wparam, lparam);
}

LRESULT CALLBACK frame_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    const FormAnswer answer = answer_of_form(window, message, wparam, lparam, WM_CREATE,
                                             message == WM_CREATE ? creating_form(lparam) : nullptr);
    return answer.answered ? answer.value : DefFrameProcW(window, loomrun_mdi_client_window(), message, wparam, lparam);
}

LRESULT CALLBACK child_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    CLOOMRUN_Form* created = nullptr;
    if (message == WM_CREATE) {
        // For an MDI child the creation parameter is not the form but the MDICREATESTRUCTW sent to
        // the client; the form travels in its lParam, set by CreateMdiChild.
        const void* parameters = reinterpret_cast<const CREATESTRUCTW*>(lparam)->lpCreateParams;
        const auto* creation = static_cast<const MDICREATESTRUCTW*>(parameters);
        created = creation == nullptr ? nullptr : reinterpret_cast<CLOOMRUN_Form*>(creation->lParam);
    }
    const FormAnswer answer = answer_of_form(window, message, wparam, lparam, WM_CREATE, created);
    return answer.answered ? answer.value : DefMDIChildProcW(window, message, wparam, lparam);
}

INT_PTR CALLBACK dialog_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    CLOOMRUN_Form* created = message == WM_INITDIALOG ? reinterpret_cast<CLOOMRUN_Form*>(lparam) : nullptr;
    const FormAnswer answer = answer_of_form(window, message, wparam, lparam, WM_INITDIALOG, created);
    // Zero tells the dialog manager to do its own default handling, so no default procedure is
    // called here.
    return answer.answered ? answer.value : 0;
}

// The frame hears of every MDI child that goes, so the child's form can be deleted.
LRESULT CALLBACK mdi_client_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    // The child's window still exists at this point, so its form can be looked up. The notice is
    // posted, not sent: the frame acts on it later, once the previous procedure below has
    // destroyed the child.
    if (message == WM_MDIDESTROY) {
        const auto child = reinterpret_cast<HWND>(wparam);
        CLOOMRUN_Form* frame = loomrun_mdi_frame_form();
        if (IsWindow(child) && frame != nullptr) {
            if (CLOOMRUN_Form* form = form_of_window(child)) {
                PostMessageW(frame->window(), WM_VL_MDI_CHILD_GONE, reinterpret_cast<WPARAM>(form), 0);
            }
        }
    }
    return CallWindowProcW(loomrun_state().previous_mdi_client_procedure, window, message, wparam, lparam);
}

std::string utf8_of(const char16_t* text) {
    // A text that does not convert becomes an empty string, since std::string must not be built
    // from null.
    const Utf8Text converted(wide_to_utf8(text));
    return converted == nullptr ? std::string() : std::string(converted.get());
}

}  // namespace

// Registers a new class for each window it is asked for, so each can carry its own procedure and
// background brush. The running count makes the names distinct: the third class made, with the
// prefix VLFormClass, is VLFormClass3. The name goes into the caller's buffer, which the window
// creation then uses, and registered names are noted in the runtime state.
ATOM CLOOMRUN_Form::RegisterFormClass(const char16_t* class_prefix, WNDPROC procedure, HBRUSH background,
                                      char16_t* class_name, int capacity) {
    RuntimeState& state = loomrun_state();
    std::u16string numbered = class_prefix;
    for (const char digit : std::to_string(++state.form_classes_made)) numbered.push_back(static_cast<char16_t>(digit));
    // copy returns the number of characters written, at most capacity - 1, so the terminator
    // always fits: with 32 places it lands at index 31 at the latest.
    class_name[numbered.copy(class_name, static_cast<std::size_t>(capacity - 1))] = 0;
    WNDCLASSW window_class{};
    window_class.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    window_class.lpfnWndProc = procedure;
    window_class.hInstance = loomrun_module();
    window_class.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window_class.hbrBackground = background;
    window_class.lpszClassName = class_name;
    const ATOM atom = RegisterClassW(&window_class);
    if (atom == 0) form_assertion(nullptr, "Error opening form (Can't register form class)");
    else state.window_classes.push_back(class_name);
    return atom;
}

bool CLOOMRUN_Form::Create(HWND, int) {
    // The owner becomes the parent only if the form disables it. Otherwise parent_window() is
    // null, and the display code has no owner to disable or bring back.
    set_parent_window(owner_form_ != nullptr && disable_owner_ ? owner_form_->window() : nullptr);
    switch (kind_) {
    case FormKind::child:
    case FormKind::frameless:
        ChangeStyle(WS_POPUP, WS_CHILD);
        // The mask holds the bits that stay, so its inverse, 0x21ff0000, is what gets cleared;
        // WS_CAPTION, 0x00c00000, lies within it.
        if (kind_ == FormKind::frameless) ChangeStyle(~frameless_style_mask, 0);
        return CreateFramedWindow(u"VLFormClass", form_procedure);
    case FormKind::popup:
        ChangeStyle(WS_CHILD, WS_POPUP);
        return CreateFramedWindow(u"VLFormClass", form_procedure);
    case FormKind::overlapped:
        ChangeStyle(WS_POPUP | WS_CHILD, 0);
        return CreateFramedWindow(u"VLFormClass", form_procedure);
    case FormKind::dialog: return CreateDialogWindow();
    case FormKind::mdi_frame: {
        if (loomrun_mdi_frame_form() != nullptr) {
            fatal_error_box_detail("You cannot create two MDI Frame at the same time", utf8_of(title()).c_str());
        }
        // Registered before the window exists, because messages already arrive during creation.
        // OnCreate calls this again with the client window once it has made one.
        loomrun_set_mdi_frame(this, nullptr);
        // WS_VISIBLE is taken away so the frame does not appear half built; ShowCreated shows it
        // afterwards.
        ChangeStyle(WS_VISIBLE, WS_OVERLAPPEDWINDOW);
        if (!CreateFramedWindow(u"VL_MDIFrame", frame_procedure)) return false;
        // OnCreate has run inside CreateFramedWindow, so the client exists by now unless making it
        // failed.
        if (const HWND client = loomrun_mdi_client_window()) {
            ShowWindow(client, SW_SHOW);
            // The former procedure is kept because mdi_client_procedure passes each message on to
            // it.
            loomrun_state().previous_mdi_client_procedure = reinterpret_cast<WNDPROC>(
                SetWindowLongPtrW(client, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(mdi_client_procedure)));
        }
        return true;
    }
    case FormKind::mdi_child:
        if (loomrun_mdi_frame_form() == nullptr) {
            fatal_error_box_detail("Use MDI Frame window as parent of MDI child", utf8_of(title()).c_str());
        }
        return CreateMdiChild(child_procedure);
    default: form_assertion(host_table(), "Sorry, Unsupported in this version form type."); return false;
    }
}

bool CLOOMRUN_Form::CreateFramedWindow(const char16_t* class_prefix, WNDPROC procedure) {
    char16_t class_name[class_name_capacity];
    if (RegisterFormClass(class_prefix, procedure, brush(), class_name, class_name_capacity) == 0) return false;
    RECT area{x(), y(), x() + width(), y() + height()};
    // A popup's width and height mean its client area, so the rectangle grows by the frame. For
    // the other kinds they are the outer size: x 100 and width 300 give 100 to 400, and 300 is
    // passed on.
    if (kind_ == FormKind::popup) AdjustWindowRect(&area, style(), FALSE);
    // WM_CREATE is handled inside this call, so on success the widgets have been built and the
    // create events have run.
    if (CreateWindowExW(ex_style(), class_name, title(), style(), area.left, area.top, area.right - area.left,
                        area.bottom - area.top, parent_window(), nullptr, loomrun_module(), this) == nullptr) {
        form_assertion_arg(host_table(), "Error opening form (Can't create window)", utf8_of(title()).c_str());
        return false;
    }
    return true;
}

bool CLOOMRUN_Form::CreateDialogWindow() {
    ChangeStyle(WS_VISIBLE, WS_POPUP | WS_SYSMENU | DS_NOFAILCREATE);
    // A dialog template is measured in dialog units, so position and size are converted from
    // pixels. A null title is replaced by an empty one.
    const win32::DialogTemplateWriter dialog(title() == nullptr ? u"" : title(), style(),
                                             static_cast<short>(pixels_to_dialog_x(x())),
                                             static_cast<short>(pixels_to_dialog_y(y())),
                                             static_cast<short>(pixels_to_dialog_x(width())),
                                             static_cast<short>(pixels_to_dialog_y(height())), ex_style());
    // The call reads the template and sends WM_INITDIALOG before it returns, so the local writer
    // lives long enough.
    return CreateDialogIndirectParamW(loomrun_module(), dialog.get(), parent_window(), dialog_procedure,
                                      reinterpret_cast<LPARAM>(this)) != nullptr;
}

bool CLOOMRUN_Form::CreateMdiChild(WNDPROC procedure) {
    char16_t class_name[class_name_capacity];
    if (RegisterFormClass(u"VL_MDIChild", procedure, brush(), class_name, class_name_capacity) == 0) return false;
    // Only the size of this rectangle is used, with the frame added around the client area; the
    // position is left to Windows through CW_USEDEFAULT.
    RECT area{0, 0, width(), height()};
    AdjustWindowRect(&area, style(), FALSE);
    MDICREATESTRUCTW creation{};
    creation.szClass = class_name;
    creation.szTitle = title();
    creation.hOwner = loomrun_module();
    creation.x = CW_USEDEFAULT;
    creation.y = CW_USEDEFAULT;
    creation.cx = area.right - area.left;
    creation.cy = area.bottom - area.top;
    creation.style = style();
    creation.lParam = reinterpret_cast<LPARAM>(this);
    SendMessageW(loomrun_mdi_client_window(), WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&creation));
    // The window handle is set when WM_CREATE reaches the form, so a null handle after the
    // synchronous send means that creation failed.
    return window() != nullptr;
}

// The order matters: the property comes first so that messages find the form, the menu before the
// MDI client that uses one of its submenus, and the widgets before the refresh that fills them.
// The form's create event runs after that, and the children's own OnCreate comes last, when all of
// them have been through creation.
int CLOOMRUN_Form::OnCreate() {
    SetPropW(window(), widget_property_name, static_cast<CLOOMRUN_AbstractWidget*>(this));
    if (ItemHandle menu_item = GetProp(widget_item(), VL_MENU)) {
        menu_ = std::make_unique<CVLMenu>(host_table(), menu_item, this);
        if (menu_->menu_bar() != nullptr) SetMenu(window(), menu_->menu_bar());
    }
    if (ItemHandle accelerator_list = GetProp(widget_item(), VL_ACCELERATORS)) {
        accelerators_ = std::make_unique<CVLAccelerators>(accelerator_list, this);
    } else {
        // The built-in table belongs to no form, so RunModalLoop sends its commands to the window
        // of the form that runs the loop.
        loomrun_set_current_accelerators(loomrun_builtin_accelerators(), nullptr);
    }
    if (kind_ == FormKind::mdi_frame) {
        const HMENU menu_bar = menu_ == nullptr ? nullptr : menu_->menu_bar();
        if (menu_bar == nullptr) form_assertion(host_table(), "MDI Frame must contain menu");
        CLIENTCREATESTRUCT client_data{};
        // Windows lists the open MDI children in this submenu. Without a menu bar the handle stays
        // null.
        client_data.hWindowMenu = menu_bar == nullptr ? nullptr : GetSubMenu(menu_bar, menu_->window_position());
        client_data.idFirstChild = first_mdi_child_id;
        const HWND client = CreateWindowExW(
            0, u"mdiclient", nullptr, WS_CHILD | WS_CLIPCHILDREN | WS_VSCROLL | WS_HSCROLL | MDIS_ALLCHILDSTYLES, 0, 0,
            0, 0, window(), reinterpret_cast<HMENU>(static_cast<UINT_PTR>(mdi_client_id)), loomrun_module(),
            &client_data);
        if (client == nullptr) {
            form_assertion_arg(host_table(), "Error opening form (Can't create MDI client window)",
                               utf8_of(title()).c_str());
            // Without a client the rest is left out: no widgets are made and no create event runs.
            return 0;
        }
        loomrun_set_mdi_frame(this, client);
    }
    if (centred_) {
        RECT area{};
        GetWindowRect(window(), &area);
        // Half of what the form leaves free goes on each side: on a screen 1920 wide, a form of
        // 400 starts at (1920 - 400) / 2 = 760. The size arguments are 0 because SWP_NOSIZE
        // ignores them.
        SetWindowPos(window(), nullptr, (GetSystemMetrics(SM_CXSCREEN) - (area.right - area.left)) / 2,
                     (GetSystemMetrics(SM_CYSCREEN) - (area.bottom - area.top)) / 2, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    CreateWidgets();
    // Forced, as the widgets have just been made and show nothing of the host object yet.
    RefreshChildren(nullptr, true);
    PostIcons();
    const int result = RunEvent(VL_LIFE_EVENTS, VL_ON_CREATE);
    for (const auto& child : children_) child->OnCreate();
    return result;
}

void CLOOMRUN_Form::CreateWidgets() {
    // A frameless form puts its widgets straight into the container's window, if it has a
    // container; otherwise they go into its own.
    const HWND parent = kind_ == FormKind::frameless && container() != nullptr ? container()->window() : window();
    for (int index = 0; index < child_count(); ++index) {
        // The outcome of the step is not looked at, so one failed widget does not keep the next
        // from being tried. Ids follow the child order from first_child_id.
        run_widget_step([&] { child(index)->Create(parent, first_child_id + index); });
    }
}

void CLOOMRUN_Form::PostIcons() {
    // Posted, so the icons are set when a message loop next runs, not during creation.
    PostMessageW(window(), WM_SETICON, icon_big, reinterpret_cast<LPARAM>(loomrun_form_icon(true)));
    PostMessageW(window(), WM_SETICON, icon_small, reinterpret_cast<LPARAM>(loomrun_form_icon(false)));
}
