/*
 * Edits a host string. UpdateFromHost shows it and keeps a copy in last_text_, and StoreToHost
 * writes back only when the window text differs from that copy. The copy is optional, so a null
 * host string stays distinct from an empty one although both show an empty field.
 */
#include "loomrun/widgets/EditStrControl.h"

#include "loomrun/binding.h"
#include "loomrun/widgets/control_signs.h"
#include "loomrun/widgets/widget_failures.h"
#include "loomrun/widgets/widget_signs.h"

namespace {

// Characters up to the blank are trimmed, control characters with them.
bool is_trimmed(char16_t character) { return character <= u' '; }

// Blanks inside the text stay: two blanks, "a b" and a tab give "a b". For text of blanks only,
// start meets end and the result is empty.
std::u16string trimmed(const std::u16string& text) {
    std::size_t start = 0;
    std::size_t end = text.size();
    while (start < end && is_trimmed(text[start])) ++start;
    while (end > start && is_trimmed(text[end - 1])) --end;
    return text.substr(start, end - start);
}

}  // namespace

CLOOMRUN_EditStrControl::CLOOMRUN_EditStrControl(JNIEnv* host_table) : CLOOMRUN_EditControl(host_table) {
    set_window_class(u"Edit");
}

std::unique_ptr<CLOOMRUN_AbstractWidget> CLOOMRUN_EditStrControl::Clone(JNIEnv* host_table) const {
    return std::make_unique<CLOOMRUN_EditStrControl>(host_table);
}

const char16_t* CLOOMRUN_EditStrControl::GetTypeName() { return u"Edit string"; }

bool CLOOMRUN_EditStrControl::Create(HWND parent, int child_id) {
    if (!CLOOMRUN_EditControl::Create(parent, child_id)) return false;
    format_lines_ = GetOwnBoo(false, {VL_PROPERTIES, VL_COMMON, VL_DYNAMIC_PROPERTIES, VL_FORMAT_LINES});
    return true;
}

bool CLOOMRUN_EditStrControl::UpdateFromHost(CLOOMRUN_AbstractWidget*) {
    if (!show_ || value_binding_ == nullptr) return true;
    const char16_t* text = loomrun_get_string(host_table(), host_object(), value_binding_);
    check_widget_exception(this, window_class(), u"Edit String Control Exception (update - Value)");
    if (text != nullptr) {
        last_text_ = text;
    } else {
        // No text is remembered for a null string, which StoreToHost treats as its own case.
        last_text_.reset();
    }
    ShowText(text != nullptr ? text : u"");
    return true;
}

// Soft line breaks of a multi-line edit are read as CR CR LF when the form base asks for them.
void CLOOMRUN_EditStrControl::StoreToHost() {
    pending_ = false;
    // Must come before the text is read, since it changes what the window returns.
    if (format_lines_) SendMessageW(window(), EM_FMTLINES, TRUE, 0);
    std::u16string text = Text();
    // An empty field over a null host string counts as unchanged, so the null is not replaced by
    // an empty string.
    changed_ = last_text_ ? text != *last_text_ : !text.empty();
    if (!changed_) return;
    if (GetDynamicBool(GetProp(widget_item(), VL_PROPERTIES, VL_VALUE, VL_TRIM),
                       GetProp(dynamic_item(), VL_DYNAMIC_TRIM), false)) {
        // Trimming follows the comparison, so a blank added to "abc" counts as a change and "abc"
        // is stored.
        text = trimmed(text);
    }
    loomrun_set_string(host_table(), host_object(), value_binding_, text.c_str());
    check_widget_exception(this, window_class(), u"Edit String Control Exception (update - set value)");
    last_text_ = text;
}
