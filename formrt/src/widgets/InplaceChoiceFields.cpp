/*
 * Drop-down editors that give a list view cell one of a set of choices: true or false, an entry's
 * integer, or an element of a host array. Init fills the combo box; StoreValue turns the chosen
 * index back into a value, writes it to the row object and then calls NotifyCellStored. Only the
 * index links a shown text to its value, so choices must be added in the order in which they are
 * later looked up. An index of -1 means that nothing is chosen, and nothing is stored.
 */
#include "loomrun/widgets/InplaceChoiceFields.h"

#include "loomrun/binding.h"
#include "loomrun/link_signs.h"
#include "loomrun/number_text.h"
#include "loomrun/widgets/ListViewControl.h"
#include "loomrun/widgets/control_signs.h"
#include "loomrun/widgets/widget_failures.h"
#include "loomrun/widgets/widget_signs.h"

#include "forms/item_children.h"
#include "host_arrays.h"
#include "host_table.h"
#include "interface/host_frame.h"

#include "text/utf.h"

namespace {

// Without CBS_SORT the combo box keeps the order of the AddChoice calls, which the index lookups
// rely on. Open multiplies the cell's height by the 5, since a drop-down's height at creation also
// covers its opened list.
constexpr CLOOMRUN_InplaceField::WindowKind drop_down_list{u"ComboBox", WS_CHILD | CBS_DROPDOWNLIST,
                                                            WS_EX_NOPARENTNOTIFY, 5};
constexpr std::size_t number_text_length = 31;

// A choice's text through the format when it takes the value, cut where a number's room ends.
template <typename Format>
std::u16string choice_text(const std::optional<std::string>& format, FormatArgument argument, const char* fallback,
                           Format apply) {
    // A format that does not fit the argument gives way to the fallback, and only a format in use
    // widens the room: "%d pcs" has 6 characters, so its text may run to 31 + 6 = 37 units, the
    // fallback's to 31.
    const bool own = format && is_format_of(*format, argument);
    std::u16string text = text::utf8_to_utf16(apply(own ? *format : std::string(fallback)));
    const std::size_t room = number_text_length + (own ? format->size() : 0);
    if (text.size() > room) text.resize(room);
    return text;
}

// The object's own text, or nothing when it has none or the host fails to give it.
std::u16string object_text(JNIEnv* env, jobject object) {
    if (object == nullptr) return {};
    const jclass object_class = env->GetObjectClass(object);
    const jmethodID to_string =
        object_class != nullptr ? env->GetMethodID(object_class, "toString", "()Ljava/lang/String;") : nullptr;
    // The exception is taken first so that this happens even when the method id is null; a pending
    // one must not reach the next JNI call.
    if (take_host_exception(env) || to_string == nullptr) return {};
    const jobject text = env->CallObjectMethod(object, to_string);
    if (take_host_exception(env) || text == nullptr) return {};
    return host_item_text(env, text).value_or(u"");
}

}  // namespace

CLOOMRUN_InplaceBooleanField::CLOOMRUN_InplaceBooleanField(JNIEnv* host_table, const InplaceCell& cell,
                                                           std::u16string true_text, std::u16string false_text)
    : CLOOMRUN_InplaceField(host_table, cell, drop_down_list),
      true_text_(std::move(true_text)),
      false_text_(std::move(false_text)) {}

void CLOOMRUN_InplaceBooleanField::Init() {
    last_value_ = loomrun_get_boolean(host_table_, cell_.row_object, cell_.column_item) != 0;
    // The order fixes the index: 0 is true and 1 is false, here and in StoreValue.
    AddChoice(true_text_);
    AddChoice(false_text_);
    SendMessageW(window_, CB_SETCURSEL, last_value_ ? 0 : 1, 0);
}

void CLOOMRUN_InplaceBooleanField::StoreValue() {
    const int chosen = CurrentChoice();
    if (chosen == -1) return;
    const bool value = chosen == 0;
    if (value == last_value_) return;
    loomrun_set_boolean(host_table_, cell_.row_object, cell_.column_item, value ? JNI_TRUE : JNI_FALSE);
    last_value_ = value;
    NotifyCellStored();
}

CLOOMRUN_InplaceEnumIntField::CLOOMRUN_InplaceEnumIntField(JNIEnv* host_table, const InplaceCell& cell)
    : CLOOMRUN_InplaceField(host_table, cell, drop_down_list) {}

void CLOOMRUN_InplaceEnumIntField::Init() {
    entries_ = children_of(GetProp(cell_.column_item, VL_PROPERTIES, VL_VALUE));
    last_value_ = loomrun_get_integer(host_table_, cell_.row_object, cell_.column_item);
    int selection = -1;
    for (int index = 0; index < static_cast<int>(entries_.size()); ++index) {
        ItemHandle entry = entries_[static_cast<std::size_t>(index)];
        std::u16string text;
        // An entry without a text still adds an empty choice; skipping it would shift later
        // indices away from entries_.
        if (ItemHandle text_chain = GetProp(entry, VL_CHOICE_TEXT, VL_NEXT); text_chain != nullptr) {
            const char16_t* found = loomrun_get_string(host_table_, cell_.row_object, text_chain);
            if (found != nullptr) text = found;
        }
        const int32_t value = loomrun_get_integer(host_table_, cell_.row_object, GetProp(entry, VL_CHOICE_VALUE, VL_NEXT));
        // The first match wins among equal values: with 10, 20, 20 and a stored 20 the selection
        // is 1. Without a match it stays -1, and CB_SETCURSEL then shows no selection.
        if (selection == -1 && value == last_value_) selection = index;
        AddChoice(text);
    }
    SendMessageW(window_, CB_SETCURSEL, static_cast<WPARAM>(selection), 0);
}

void CLOOMRUN_InplaceEnumIntField::StoreValue() {
    const int chosen = CurrentChoice();
    if (chosen < 0 || chosen >= static_cast<int>(entries_.size())) return;
    ItemHandle value_chain = GetProp(entries_[static_cast<std::size_t>(chosen)], VL_CHOICE_VALUE, VL_NEXT);
    if (value_chain == nullptr) return;
    // The value is read from the host again, not kept from Init. Values are compared, not indices,
    // so switching between two entries of equal value stores nothing.
    const int32_t value = loomrun_get_integer(host_table_, cell_.row_object, value_chain);
    if (value == last_value_) return;
    last_value_ = value;
    loomrun_set_integer(host_table_, cell_.row_object, cell_.column_item, value);
    NotifyCellStored();
}

// The array is held by a global reference, since a local one does not outlast the native call it
// belongs to and StoreValue needs the array later. The destructor gives the reference back.
CLOOMRUN_InplaceComboBoxField::CLOOMRUN_InplaceComboBoxField(JNIEnv* host_table, const InplaceCell& cell,
                                                             jobject choices, std::optional<std::string> format)
    : CLOOMRUN_InplaceField(host_table, cell, drop_down_list),
      choices_(choices != nullptr ? host_table->NewGlobalRef(choices) : nullptr),
      format_(std::move(format)) {}

CLOOMRUN_InplaceComboBoxField::~CLOOMRUN_InplaceComboBoxField() {
    if (choices_ != nullptr) host_table_->DeleteGlobalRef(choices_);
}

// Shared by the array-backed editors: StoreChoice of the derived class reads the element at the
// index. The Init methods of the classes below select nothing, so closing an untouched editor
// leaves the cell alone, while a choice once made is stored without comparing it to the old value.
void CLOOMRUN_InplaceComboBoxField::StoreValue() {
    const int chosen = CurrentChoice();
    if (chosen == -1 || choices_ == nullptr) return;
    StoreChoice(choices_, chosen);
}

CLOOMRUN_InplaceObjectComboBoxField::CLOOMRUN_InplaceObjectComboBoxField(JNIEnv* host_table, const InplaceCell& cell,
                                                                         jobject choices,
                                                                         std::optional<std::string> format)
    : CLOOMRUN_InplaceComboBoxField(host_table, cell, choices, std::move(format)) {}

void CLOOMRUN_InplaceObjectComboBoxField::Init() {
    const bool own = format_ && is_format_of(*format_, FormatArgument::text);
    for (int32_t position = 0, count = host_array_length(host_table_, choices_); position < count; ++position) {
        const HostFrame frame(host_table_);
        // A null element becomes an empty choice and so keeps its position. Unlike the number
        // choices, this text is not cut.
        std::u16string text = object_text(host_table_, host_array_item(host_table_, choices_, position));
        if (own) text = text::utf8_to_utf16(format_text(*format_, text::utf16_to_utf8(text)));
        AddChoice(text);
    }
}

void CLOOMRUN_InplaceObjectComboBoxField::StoreChoice(jobject choices, int index) {
    const HostFrame frame(host_table_);
    const jobject element = host_table_->GetObjectArrayElement(static_cast<jobjectArray>(choices), index);
    // An index past the array's end raises a host exception, which ends the store with the cell
    // unchanged. A null element is no failure and is stored as null.
    if (take_host_exception(host_table_)) return;
    HostValue value = zero_value();
    value.l = element;
    loomrun_set_field_value(host_table_, cell_.row_object, cell_.column_item, value);
    report_pending_exception(cell_.owner->window(), u"ComboBox", u"failed to set the listview string field");
    NotifyCellStored();
}

CLOOMRUN_InplaceIntComboBoxField::CLOOMRUN_InplaceIntComboBoxField(JNIEnv* host_table, const InplaceCell& cell,
                                                                   jobject choices, std::optional<std::string> format)
    : CLOOMRUN_InplaceComboBoxField(host_table, cell, choices, std::move(format)) {}

void CLOOMRUN_InplaceIntComboBoxField::Init() {
    for (const int32_t value : host_int_items(host_table_, choices_)) {
        AddChoice(choice_text(format_, FormatArgument::integer, "%d",
                              [&](const std::string& format) { return format_int(format, value); }));
    }
}

void CLOOMRUN_InplaceIntComboBoxField::StoreChoice(jobject choices, int index) {
    const std::optional<int32_t> value = host_int_item(host_table_, choices, index);
    if (!value) return;
    loomrun_set_integer(host_table_, cell_.row_object, cell_.column_item, *value);
    NotifyCellStored();
}

CLOOMRUN_InplaceDoubleComboBoxField::CLOOMRUN_InplaceDoubleComboBoxField(JNIEnv* host_table, const InplaceCell& cell,
                                                                         jobject choices,
                                                                         std::optional<std::string> format)
    : CLOOMRUN_InplaceComboBoxField(host_table, cell, choices, std::move(format)) {}

void CLOOMRUN_InplaceDoubleComboBoxField::Init() {
    for (const double value : host_double_items(host_table_, choices_)) {
        // The format may round what is shown, but StoreChoice reads the element itself: 2.345
        // shown through "%.1f" as 2.3 is stored as 2.345.
        AddChoice(choice_text(format_, FormatArgument::real, default_double_format,
                              [&](const std::string& format) { return format_double(format, value); }));
    }
}

void CLOOMRUN_InplaceDoubleComboBoxField::StoreChoice(jobject choices, int index) {
    const std::optional<double> value = host_double_item(host_table_, choices, index);
    if (!value) return;
    loomrun_set_double(host_table_, cell_.row_object, cell_.column_item, *value);
    NotifyCellStored();
}
