/*
 * Text editors for string, integer and double cells. Init reads the cell, remembers what it read
 * and shows it fully selected; StoreValue compares the window's text with that memory and writes
 * to the host only on a real change, followed by NotifyCellStored. Number text that does not parse
 * beeps and leaves the cell's value as it was.
 */
#include "loomrun/widgets/InplaceEditFields.h"

#include "loomrun/binding.h"
#include "loomrun/number_text.h"

#include "text/utf.h"

namespace {

constexpr std::size_t number_text_length = 31;
constexpr char16_t first_printable = 32;

// A shown number is cut where a number's room ends; a format's own text adds to the room.
std::u16string shown_number(const std::string& text, std::size_t format_length) {
    std::u16string shown = text::utf8_to_utf16(text);
    const std::size_t room = number_text_length + format_length;
    if (shown.size() > room) shown.resize(room);
    return shown;
}

}  // namespace

CLOOMRUN_InplaceStringField::CLOOMRUN_InplaceStringField(JNIEnv* host_table, const InplaceCell& cell)
    : CLOOMRUN_InplaceEditField(host_table, cell) {}

void CLOOMRUN_InplaceStringField::Init() {
    const char16_t* text = loomrun_get_string(host_table_, cell_.row_object, cell_.column_item);
    if (text != nullptr) last_text_ = text;
    ShowSelected(last_text_.value_or(u""));
}

void CLOOMRUN_InplaceStringField::StoreValue() {
    const std::u16string text = WindowText();
    // A null string is shown as empty text, so leaving it empty is no change and the cell stays
    // null. Clearing "abc", however, stores an empty string.
    const bool changed = last_text_ ? text != *last_text_ : !text.empty();
    if (!changed) return;
    loomrun_set_string(host_table_, cell_.row_object, cell_.column_item, text.c_str());
    NotifyCellStored();
}

CLOOMRUN_InplaceIntField::CLOOMRUN_InplaceIntField(JNIEnv* host_table, const InplaceCell& cell)
    : CLOOMRUN_InplaceEditField(host_table, cell) {}

void CLOOMRUN_InplaceIntField::Init() {
    last_value_ = loomrun_get_integer(host_table_, cell_.row_object, cell_.column_item);
    ShowSelected(text::utf8_to_utf16(std::to_string(last_value_)));
}

void CLOOMRUN_InplaceIntField::StoreValue() {
    const std::optional<int32_t> value = parse_integer(text::utf16_to_utf8(WindowText()), 10);
    // Finish destroys the window after this call whatever the outcome, so rejected text is lost
    // and the old value shows again.
    if (!value) {
        MessageBeep(0xFFFFFFFF);
        return;
    }
    if (*value == last_value_) return;
    last_value_ = *value;
    loomrun_set_integer(host_table_, cell_.row_object, cell_.column_item, *value);
    NotifyCellStored();
}

// The whole UTF-16 unit is judged: control characters are dropped quietly, a sign only starts
// the text, anything else that is no digit beeps.
bool CLOOMRUN_InplaceIntField::AcceptChar(char16_t character) {
    if (character < first_printable) return false;
    if (character >= u'0' && character <= u'9') return true;
    if (character == u'+' || character == u'-') {
        DWORD start = 0;
        SendMessageW(window_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
        // The start of the selection counts, not the caret alone: text just opened is fully
        // selected, so start is 0 and a sign may replace it. With the caret after the 1 in "12",
        // start is 1 and the sign beeps. This screens typed characters one by one; StoreValue
        // still parses the whole text.
        if (GetWindowTextLengthW(window_) == 0 || start == 0) return true;
    }
    MessageBeep(0xFFFFFFFF);
    return false;
}

CLOOMRUN_InplaceDoubleField::CLOOMRUN_InplaceDoubleField(JNIEnv* host_table, const InplaceCell& cell,
                                                         std::optional<std::string> format)
    : CLOOMRUN_InplaceEditField(host_table, cell), format_(std::move(format).value_or("")) {}

void CLOOMRUN_InplaceDoubleField::Init() {
    last_value_ = loomrun_get_double(host_table_, cell_.row_object, cell_.column_item);
    const bool own_format = !format_.empty() && is_format_of(format_, FormatArgument::real);
    const std::string text = format_double(own_format ? format_ : default_double_format, last_value_);
    // A format in use adds its length to the room, so "%.2f" allows 31 + 4 = 35 units.
    shown_ = shown_number(text, own_format ? format_.size() : 0);
    ShowSelected(shown_);
}

void CLOOMRUN_InplaceDoubleField::StoreValue() {
    const std::u16string text = WindowText();
    // Text is compared before numbers because the format may have rounded: 1.23456 shown as "1.23"
    // would otherwise parse to a different value and overwrite the cell although nobody edited it.
    if (text == shown_) return;
    const std::optional<double> value = parse_double(text::utf16_to_utf8(text));
    if (!value) {
        MessageBeep(0xFFFFFFFF);
        return;
    }
    if (*value == last_value_) return;
    last_value_ = *value;
    loomrun_set_double(host_table_, cell_.row_object, cell_.column_item, *value);
    NotifyCellStored();
}
