/*
 * Edits a host 32-bit integer in a chosen number base. Create puts a filter before the window's
 * procedure, which refuses typed characters that do not fit the base. Pasted text does not pass
 * the filter, so StoreToHost parses the whole text before it writes anything. ReadProperties sets
 * base_, which the filter, the display and the parsing share, so it must run before the window is
 * used.
 */
#include "loomrun/widgets/EditIntControl.h"

#include "loomrun/binding.h"
#include "loomrun/number_text.h"
#include "loomrun/widgets/control_signs.h"
#include "loomrun/widgets/widget_failures.h"
#include "loomrun/widgets/widget_signs.h"

#include "host_table.h"
#include "text/utf.h"

namespace {

bool in(char16_t character, char16_t first, char16_t last) { return character >= first && character <= last; }

}  // namespace

CLOOMRUN_EditIntControl::CLOOMRUN_EditIntControl(JNIEnv* host_table) : CLOOMRUN_EditControl(host_table) {
    set_window_class(u"Edit");
}

std::unique_ptr<CLOOMRUN_AbstractWidget> CLOOMRUN_EditIntControl::Clone(JNIEnv* host_table) const {
    return std::make_unique<CLOOMRUN_EditIntControl>(host_table);
}

const char16_t* CLOOMRUN_EditIntControl::GetTypeName() { return u"Edit integer"; }

// The generic getters give zero and null here; the integer itself is read in UpdateFromHost.
HostValue CLOOMRUN_EditIntControl::GetBoundValue() { return zero_value(); }

jobject CLOOMRUN_EditIntControl::GetBoundReference() { return nullptr; }

bool CLOOMRUN_EditIntControl::ReadProperties() {
    if (!CLOOMRUN_EditControl::ReadProperties()) return false;
    base_ = effective_base(GetDynamicInt(GetProp(widget_item(), VL_PROPERTIES, VL_INTEGER_EDIT, VL_NUMBER_BASE),
                                         GetProp(dynamic_item(), VL_NUMBER_BASE)));
    return true;
}

// The filter goes in front of every other procedure of the window.
bool CLOOMRUN_EditIntControl::Create(HWND parent, int child_id) {
    if (!CLOOMRUN_EditControl::Create(parent, child_id)) return false;
    // The old procedure is saved before the swap. Read afterwards, it would be the filter itself,
    // which would then call itself without end.
    filtered_procedure_ = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window(), GWLP_WNDPROC));
    SetWindowLongPtrW(window(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&filter_procedure));
    return true;
}

LRESULT CALLBACK CLOOMRUN_EditIntControl::filter_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    // Only this class puts the filter on a window, so the window's widget is one of it.
    auto* edit = static_cast<CLOOMRUN_EditIntControl*>(widget_of_window(window));
    if (edit == nullptr) return 1;
    // Characters below the blank, such as Backspace or those of the Ctrl shortcuts, pass
    // unchecked, so editing and clipboard keys keep working.
    if (message == WM_CHAR && wparam >= u' ' && !edit->Accepts(static_cast<char16_t>(wparam))) {
        MessageBeep(0xFFFFFFFF);
        // The character ends here: the edit never sees it, so the text does not change.
        return 0;
    }
    // The saved value may be a handle instead of a plain address, so it is called through
    // CallWindowProcW and not directly.
    return CallWindowProcW(edit->filtered_procedure_, window, message, wparam, lparam);
}

// A sign only starts the number: in an empty field or typed at its first position.
bool CLOOMRUN_EditIntControl::Accepts(char16_t character) {
    switch (base_) {
    case 2: return in(character, u'0', u'1');
    case 8: return in(character, u'0', u'7');
    // Both letter cases count as digits; a sign is refused in this base as in 2 and 8.
    case 16: return in(character, u'0', u'9') || in(character, u'A', u'F') || in(character, u'a', u'f');
    case 10: {
        if (in(character, u'0', u'9')) return true;
        if (character != u'+' && character != u'-') return false;
        DWORD start = 0;
        // Only the start of the selection is asked for. In 123, a minus is taken with the caret at
        // 0 and refused at 3; with the whole text selected the start is 0, so the sign may replace
        // it.
        SendMessageW(window(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
        return GetWindowTextLengthW(window()) == 0 || start == 0;
    }
    default: return true;
    }
}

bool CLOOMRUN_EditIntControl::UpdateFromHost(CLOOMRUN_AbstractWidget*) {
    // While this edit causes a refresh of the form, show_ is false and its text is left alone.
    if (!show_ || value_binding_ == nullptr) return true;
    value_ = loomrun_get_integer(host_table(), host_object(), value_binding_);
    check_widget_exception(this, window_class(), u"Edit Integer Exception (update)");
    ShowText(text::utf8_to_utf16(format_integer(value_, base_)));
    return true;
}

// The whole text is read; a number beyond 32 bits is refused and the host keeps its value.
void CLOOMRUN_EditIntControl::StoreToHost() {
    pending_ = false;
    const std::optional<int32_t> parsed = parse_integer(text::utf16_to_utf8(Text()), base_);
    if (!parsed) {
        MessageBeep(0xFFFFFFFF);
        return;
    }
    // Compared as numbers, so another spelling of the same value writes nothing to the host.
    changed_ = *parsed != value_;
    if (!changed_) return;
    value_ = *parsed;
    loomrun_set_integer(host_table(), host_object(), value_binding_, value_);
    check_widget_exception(this, window_class(), u"Edit Integer Control Exception (update data - Value)");
}

bool CLOOMRUN_EditIntControl::Validate() {
    if (!CLOOMRUN_EditControl::Validate()) return false;
    // Checks the last value read or stored, so text that StoreToHost refused plays no part. The
    // conversion to double is exact for 32-bit values.
    return CheckRange(GetProp(widget_item(), VL_PROPERTIES, VL_INTEGER_EDIT, VL_RANGE), value_,
                      {u"Edit Integer Exception (check range - MaxValue)",
                       u"Edit Integer Control Exception (check range - MinValue)",
                       u"Edit Integer Control Exception (check range - Error Message)",
                       u"Integer value is out of range"});
}
