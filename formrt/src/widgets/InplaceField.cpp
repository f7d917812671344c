/*
 * Places a child window over a list view cell and runs it as that cell's editor. Open creates the
 * window, ties it to the object through a window property, replaces its window procedure and lets
 * the derived Init fill it. From then on messages pass through inplace_window_proc, which turns
 * lost focus and Tab into calls on the owner and filters typed characters. Finish stores the value
 * and destroys the window, while Discard only detaches from it.
 */
#include "loomrun/widgets/InplaceField.h"

#include "loomrun/error_boxes.h"
#include "loomrun/runtime_state.h"
#include "loomrun/widgets/ListViewControl.h"
#include "loomrun/widgets/widget_failures.h"
#include "loomrun/widgets/widget_signs.h"

#include "host_table.h"

namespace {

constexpr DWORD edit_style = WS_CHILD | WS_BORDER | ES_AUTOHSCROLL;
constexpr DWORD edit_ex_style = WS_EX_STATICEDGE | WS_EX_NOPARENTNOTIFY;

CLOOMRUN_InplaceField* editor_of_window(HWND window) {
    return static_cast<CLOOMRUN_InplaceField*>(GetPropW(window, inplace_property_name));
}

}  // namespace

// Closing an editor deletes it: after the owner's CloseEditor or MoveToNextCell the editor is
// never touched again.
LRESULT CALLBACK inplace_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    CLOOMRUN_InplaceField* editor = editor_of_window(window);
    if (editor == nullptr) return 1;
    LRESULT answer = 0;
    // A return inside the step ends the message with the answer set so far; a break goes on to the
    // saved procedure. If the step does not complete, the answer is 0.
    const bool done = run_widget_step([&] {
        const WNDPROC saved = editor->saved_window_proc_;
        switch (message) {
        case WM_KILLFOCUS:
            editor->cell_.owner->CloseEditor();
            answer = 1;
            return;
        // Without DLGC_WANTTAB a dialog's keyboard handling would use Tab to move the focus, and
        // the WM_CHAR case below would not see it.
        case WM_GETDLGCODE: answer = CallWindowProcW(saved, window, message, wparam, lparam) | DLGC_WANTTAB; return;
        case WM_CHAR:
            if (wparam == u'\t') {
                editor->cell_.owner->MoveToNextCell(editor->row(), editor->column());
                return;
            }
            if (!editor->AcceptChar(static_cast<char16_t>(wparam))) return;
            break;
        default: break;
        }
        answer = CallWindowProcW(saved, window, message, wparam, lparam);
    });
    return done ? answer : 0;
}

CLOOMRUN_InplaceField::CLOOMRUN_InplaceField(JNIEnv* host_table, const InplaceCell& cell, WindowKind kind)
    : host_table_(host_table), cell_(cell), kind_(kind) {
    // The editor lives on after the call that opened it, so the copied cell takes a global
    // reference of its own. The destructor deletes it.
    if (cell_.row_object != nullptr) cell_.row_object = host_table_->NewGlobalRef(cell_.row_object);
}

CLOOMRUN_InplaceField::~CLOOMRUN_InplaceField() {
    if (cell_.row_object != nullptr) host_table_->DeleteGlobalRef(cell_.row_object);
}

bool CLOOMRUN_InplaceField::Open(HFONT font) {
    if (cell_.row_object == nullptr || cell_.column_item == nullptr) return false;
    const RECT& rect = cell_.rect;
    // Both edges count, hence the + 1: a cell from top 20 to bottom 35 gives 16, and a drop-down
    // with factor 5 gets 80.
    const int height = (rect.bottom - rect.top + 1) * kind_.height_factor;
    window_ = CreateWindowExW(kind_.ex_style, kind_.window_class, u"", kind_.style, rect.left, rect.top - 1,
                              rect.right - rect.left + 1, height, cell_.owner->window(), nullptr, loomrun_module(),
                              nullptr);
    if (window_ == nullptr) {
        describe_host_exception(host_table_);
        assertion_failed_text("Error opening form (Cannot create inplace widget)", "Inplace", 102);
        return false;
    }
    // The property must be there before the procedure is swapped, since inplace_window_proc
    // answers 1 and passes nothing on when it finds no editor.
    SetPropW(window_, inplace_property_name, this);
    if (font != nullptr) SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    saved_window_proc_ = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window_, GWLP_WNDPROC));
    SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&inplace_window_proc));
    ShowWindow(window_, SW_SHOW);
    // Init sends messages to the window, so it can run only now. Focus comes last, when the
    // content is ready and a later loss of focus is already being watched.
    Init();
    SetFocus(window_);
    return true;
}

void CLOOMRUN_InplaceField::Release() {
    RemovePropW(window_, inplace_property_name);
    SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(saved_window_proc_));
}

// The window's own messages while it is destroyed no longer reach the editor.
void CLOOMRUN_InplaceField::Finish() {
    if (window_ == nullptr) return;
    Release();
    // The value is read from the window, so it is stored before the window goes. Release has run
    // by then: destroying the focused window makes it lose focus, which would otherwise call
    // CloseEditor again from within the closing.
    StoreValue();
    DestroyWindow(window_);
    window_ = nullptr;
    cell_.owner->RefreshRow(cell_.row, cell_.column);
}

// Stores nothing and leaves the window to be destroyed with its parent.
void CLOOMRUN_InplaceField::Discard() {
    if (window_ == nullptr) return;
    Release();
    window_ = nullptr;
}

bool CLOOMRUN_InplaceField::AcceptChar(char16_t) { return true; }

void CLOOMRUN_InplaceField::NotifyCellStored() {
    if (ItemHandle properties = GetProp(cell_.column_item, VL_PROPERTIES); properties != nullptr)
        cell_.owner->AfterCellEdit(cell_.row, cell_.column, properties);
}

std::u16string CLOOMRUN_InplaceField::WindowText() const {
    // The extra unit holds the terminator that WM_GETTEXT writes but does not count: "abc" needs 4
    // and returns 3. The second resize drops it.
    std::u16string text(static_cast<std::size_t>(SendMessageW(window_, WM_GETTEXTLENGTH, 0, 0)) + 1, u'\0');
    text.resize(static_cast<std::size_t>(
        SendMessageW(window_, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
    return text;
}

void CLOOMRUN_InplaceField::SetWindowText(const std::u16string& text) const {
    SendMessageW(window_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void CLOOMRUN_InplaceField::AddChoice(const std::u16string& text) const {
    SendMessageW(window_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

int CLOOMRUN_InplaceField::CurrentChoice() const { return static_cast<int>(SendMessageW(window_, CB_GETCURSEL, 0, 0)); }

CLOOMRUN_InplaceEditField::CLOOMRUN_InplaceEditField(JNIEnv* host_table, const InplaceCell& cell)
    : CLOOMRUN_InplaceField(host_table, cell, {u"Edit", edit_style, edit_ex_style, 1}) {}

void CLOOMRUN_InplaceEditField::ShowSelected(const std::u16string& text) const {
    SetWindowText(text);
    // From 0 to -1 selects everything, so the first typed character replaces the old text.
    SendMessageW(window_, EM_SETSEL, 0, -1);
}
