/*
 * Gives the value items their cloning and their conversion to and from text. A clone is a new item
 * of the same type, filled through the public setters. Numbers and characters are formatted into
 * the item's own buffer, while strings and booleans return text that exists already. A refused
 * text leaves the value untouched.
 */
#include "simple_stobjects.h"

#include <cstdio>
#include <type_traits>
#include <strings.h>

#include <windows.h>

#include "assertion.h"
#include "value_text.h"

namespace loomstore {

namespace {

// The item copy keeps the sign and tag and starts without owner or text buffer.
template <class Item>
stobject* copy_of(const Item& item, ItemPool* pool) {
    auto* copy = new (pool) Item;
    copy->SetSign(item.Sign());
    // A string also passes the pool on for its text, so that the text is allocated where its item
    // is. An absent text stays absent in the copy.
    if constexpr (std::is_same_v<Item, string_stobject>)
        copy->SetValue(item.Value(), pool);
    else
        copy->SetValue(item.Value());
    return copy;
}

void refuse_with_beep() { MessageBeep(0xFFFFFFFF); }

bool is_empty(const char* text) {
    VL_ASSERT(text, "text", "loomstore");
    return *text == '\0';
}

}  // namespace

char* simple_stobject::TextBuffer() {
    // Allocated at the first request, so an item never asked for its text carries no buffer.
    if (!text_buffer) text_buffer = std::make_unique<char[]>(text_buffer_size);
    return text_buffer.get();
}

stobject* integer_stobject::CloneIn(ItemPool* pool) const { return copy_of(*this, pool); }

const char* integer_stobject::ValueText() {
    std::snprintf(TextBuffer(), text_buffer_size, "%d", value);
    return TextBuffer();
}

bool integer_stobject::SetValueText(const char* text) {
    // An empty text is refused silently; one that does not parse also beeps.
    if (is_empty(text)) return false;
    const auto parsed = parse_integer_text(text);
    if (!parsed) {
        refuse_with_beep();
        return false;
    }
    value = *parsed;
    return true;
}

stobject* string_stobject::CloneIn(ItemPool* pool) const { return copy_of(*this, pool); }

// An absent string reads as empty here, while Value still tells the two apart.
const char* string_stobject::ValueText() { return value.Text() ? value.Text() : ""; }

bool string_stobject::SetValueText(const char* text) {
    VL_ASSERT(text, "text", "loomstore");
    // An empty text is a valid value here, unlike for the other kinds. Without a pool argument the
    // new copy goes to the heap, wherever the old one lay.
    value.Assign(text);
    return true;
}

stobject* boolean_stobject::CloneIn(ItemPool* pool) const { return copy_of(*this, pool); }

const char* boolean_stobject::ValueText() { return value ? "true" : "false"; }

bool boolean_stobject::SetValueText(const char* text) {
    if (is_empty(text)) return false;
    if (strcasecmp(text, "true") == 0) {
        value = 1;
    } else if (strcasecmp(text, "false") == 0) {
        value = 0;
    } else {
        return false;
    }
    return true;
}

stobject* character_stobject::CloneIn(ItemPool* pool) const { return copy_of(*this, pool); }

const char* character_stobject::ValueText() {
    char* buffer = TextBuffer();
    buffer[0] = value;
    buffer[1] = '\0';
    return buffer;
}

bool character_stobject::SetValueText(const char* text) {
    if (is_empty(text)) return false;
    // Only the first character counts: "abc" sets 'a'.
    value = text[0];
    return true;
}

stobject* double_stobject::CloneIn(ItemPool* pool) const { return copy_of(*this, pool); }

const char* double_stobject::ValueText() {
    format_double_text(value, TextBuffer(), text_buffer_size);
    return TextBuffer();
}

bool double_stobject::SetValueText(const char* text) {
    if (is_empty(text)) return false;
    const auto parsed = parse_double_text(text);
    if (!parsed) {
        refuse_with_beep();
        return false;
    }
    value = *parsed;
    return true;
}

}  // namespace loomstore
