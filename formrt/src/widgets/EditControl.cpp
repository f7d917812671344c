/*
 * Holds what the text edits share: styles, text limit, access to the window text, delayed storing
 * and range checks. Typing arrives in OnCommand, which marks a change as pending and restarts a
 * timer; OnTimer later calls StoreToHost and, if the value changed, has the form refresh its
 * widgets. Losing the focus stores as well. Two flags break the circles: writing_ ignores change
 * notices caused by ShowText, and show_ keeps a refresh from rewriting the edit that caused it.
 */
#include "loomrun/widgets/EditControl.h"

#include "loomrun/binding.h"
#include "loomrun/forms/Form.h"
#include "loomrun/link_signs.h"
#include "loomrun/widgets/control_signs.h"
#include "loomrun/widgets/widget_failures.h"
#include "loomrun/widgets/widget_signs.h"

namespace {

constexpr UINT_PTR delayed_store_timer = 1;

// ES_READONLY, ES_PASSWORD, ES_NOHIDESEL, ES_WANTRETURN, ES_AUTOHSCROLL, ES_NUMBER, WS_BORDER,
// ES_MULTILINE, WS_HSCROLL, WS_VSCROLL, ES_AUTOVSCROLL.
constexpr DynamicStyleBit edit_style_bits[] = {
    {184, 0x0800}, {186, 0x0020},   {187, 0x0100},   {188, 0x1000},   {189, 0x0080}, {190, 0x2000},
    {192, 0x800000}, {194, 0x0004}, {195, 0x100000}, {196, 0x200000}, {197, 0x0040},
};

}  // namespace

// A window that went took its timers with it, and its handle may name another window by now.
CLOOMRUN_EditControl::~CLOOMRUN_EditControl() {
    if (timer_ != 0 && widget_of_window(window()) == this) KillTimer(window(), timer_);
}

const char16_t* CLOOMRUN_EditControl::GetTypeName() { return u"Edit"; }

bool CLOOMRUN_EditControl::ReadProperties() {
    if (!CLOOMRUN_DynamicControl::ReadProperties()) return false;
    ApplyDynamicStyle(dynamic_item());
    return true;
}

void CLOOMRUN_EditControl::ApplyDynamicStyle(ItemHandle dynamic_item) {
    CLOOMRUN_AbstractWidget::ApplyDynamicStyle(dynamic_item);
    // Without a dynamic item there is nothing to override the stored style bits.
    if (dynamic_item == nullptr) return;
    ApplyDynamicStyleBits(dynamic_item, edit_style_bits);
}

bool CLOOMRUN_EditControl::Create(HWND parent, int child_id) {
    if (!CLOOMRUN_CommonControl::Create(parent, child_id)) return false;
    // Without this property no limit is sent to the window.
    if (ItemHandle limit = GetProp(widget_item(), VL_PROPERTIES, VL_VALUE, VL_TEXT_LIMIT, VL_NEXT)) {
        text_limit_ = loomrun_get_integer(host_table(), host_object(), limit);
        check_widget_exception(this, window_class(), u"Create Edit Exception (Text Limit)");
        SendMessageW(window(), EM_LIMITTEXT, static_cast<WPARAM>(text_limit_), 0);
    }
    auto_tab_ = GetPropInt(GetProp(widget_item(), VL_VALUE, VL_AUTO_TAB), 0);
    return true;
}

void CLOOMRUN_EditControl::ShowText(const std::u16string& text) {
    // A change notice from SetWindowTextW arrives before that call returns, so the flag covers
    // exactly the text written by the program and OnCommand does not store it back.
    writing_ = true;
    SetWindowTextW(window(), text.c_str());
    writing_ = false;
}

std::u16string CLOOMRUN_EditControl::Text() const {
    std::u16string text(static_cast<std::size_t>(GetWindowTextLengthW(window())) + 1, u'\0');
    // The reported length may be larger than the text, so the count really copied decides the
    // final size.
    text.resize(static_cast<std::size_t>(GetWindowTextW(window(), text.data(), static_cast<int>(text.size()))));
    return text;
}

// Each change starts the timer again.
LRESULT CLOOMRUN_EditControl::OnCommand(WPARAM wparam, HWND) {
    // The high word carries the notification code. Without automatic update the value waits for
    // the focus to leave.
    if (HIWORD(wparam) != EN_CHANGE || !auto_update() || writing_) return 0;
    pending_ = true;
    timer_ = SetTimer(window(), delayed_store_timer, delay_, nullptr);
    change_time_ = GetTickCount();
    return 0;
}

// The timer keeps ticking; a tick without a pending change does nothing.
void CLOOMRUN_EditControl::OnTimer() {
    // The unsigned difference stays right when the tick count wraps: a change at 0xFFFFFFF0 seen
    // at 0x10 is 32 milliseconds old. A tick exactly at the delay still waits for the next one.
    if (!pending_ || GetTickCount() - change_time_ <= delay_) return;
    pending_ = false;
    StoreToHost();
    // StoreToHost of the derived class sets changed_, so an edit that ends in the same value
    // refreshes nothing.
    if (!changed_) return;
    CLOOMRUN_Form* form = GetForm();
    if (form == nullptr) return;
    // The form's refresh reaches this edit too; while show_ is false its text and caret stay as
    // the user left them. It has to be set again afterwards, or the edit would ignore later host
    // values.
    show_ = false;
    form->UpdateFromHost(this);
    show_ = true;
}

// The value reaches the host before it is validated.
bool CLOOMRUN_EditControl::OnLoseFocus(HWND focus_window) {
    StoreToHost();
    // When validation fails the form is not refreshed, though the value is already stored.
    if (!CLOOMRUN_EditableControl::OnLoseFocus(focus_window)) return false;
    if (changed_) {
        if (CLOOMRUN_Form* form = GetForm(); form != nullptr) form->UpdateFromHost(this);
    }
    return true;
}

int CLOOMRUN_EditControl::OnActivate() {
    const int result = CLOOMRUN_EditableControl::OnActivate();
    // The range from 0 to -1 selects the whole text, so the next key replaces it.
    SendMessageW(window(), EM_SETSEL, 0, -1);
    return result;
}

void CLOOMRUN_EditControl::ShowValidationError(const char16_t* text) {
    CLOOMRUN_EditableControl::ShowValidationError(text);
    // The refused text is selected, ready to be typed over.
    SendMessageW(window(), EM_SETSEL, 0, -1);
}

// A full field moves on to the next tab stop when the form base asks for it.
LRESULT CLOOMRUN_EditControl::OnChar(WPARAM wparam, LPARAM lparam) {
    const LRESULT answer = CLOOMRUN_EditableControl::OnChar(wparam, lparam);
    // The length is read after the base class has dealt with the character. With a limit of 5, a
    // length of 4 stays in the field and 5 moves on; a limit of 0 counts as none.
    if (text_limit_ == 0 || auto_tab_ == 0 || GetWindowTextLengthW(window()) < text_limit_) return answer;
    CLOOMRUN_Form* form = GetForm();
    if (form == nullptr) return answer;
    if (const HWND next = GetNextDlgTabItem(form->window(), window(), FALSE)) SetFocus(next);
    return answer;
}

bool CLOOMRUN_EditControl::CanEnable() {
    CLOOMRUN_Form* form = GetForm();
    // An edit outside a form can be enabled.
    return form == nullptr || form->IsEditable();
}

// Both bounds are optional and inclusive. With 1 and 10, a value of 10 passes; 11 fails at the
// maximum, and the minimum is then not read. A 32-bit bound converts to double without loss, so
// one check serves whole and real values.
bool CLOOMRUN_EditControl::CheckRange(ItemHandle range, double value, const RangeTexts& texts) {
    if (range == nullptr) return true;
    bool valid = true;
    if (ItemHandle maximum = GetProp(range, VL_MAXIMUM, VL_NEXT)) {
        const int32_t bound = loomrun_get_integer(host_table(), host_object(), maximum);
        check_widget_exception(this, window_class(), texts.maximum);
        valid = value <= bound;
    }
    if (ItemHandle minimum = GetProp(range, VL_MINIMUM, VL_NEXT); valid && minimum != nullptr) {
        const int32_t bound = loomrun_get_integer(host_table(), host_object(), minimum);
        check_widget_exception(this, window_class(), texts.minimum);
        valid = value >= bound;
    }
    if (valid) return true;
    std::u16string message;
    if (ItemHandle binding = GetProp(range, VL_MESSAGE, VL_NEXT)) {
        const char16_t* found = loomrun_get_string(host_table(), host_object(), binding);
        if (found != nullptr) message = found;
        check_widget_exception(this, window_class(), texts.message);
    }
    // A missing, null or empty message gives way to the caller's own text.
    MarkInvalid(message.empty() ? texts.out_of_range : message.c_str(),
                GetPropBoo(GetProp(range, VL_RANGE_BEEP), false));
    return false;
}
