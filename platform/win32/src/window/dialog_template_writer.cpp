/*
 * Builds a classic in-memory dialog template through chained calls. The header values, font and
 * class are kept as members, while controls are encoded at once into items_ as 16-bit words. get()
 * then joins header, strings and items in the order the format demands, so font() and
 * window_class() may be called before or after control(). Controls keep their call order, which is
 * also the order in which a reader of the template meets them.
 */
#include "win32/dialog_template_writer.h"

#include <cstring>

namespace win32 {

DialogTemplateWriter::DialogTemplateWriter(std::u16string_view title, DWORD style, short x, short y, short cx,
                                           short cy, DWORD ex_style)
    : title_(title) {
    // The item count starts at 0 and item() raises it, so it matches the controls written.
    dialog_ = {style, ex_style, 0, x, y, cx, cy};
}

DialogTemplateWriter& DialogTemplateWriter::font(WORD point_size, std::u16string_view face) {
    // This style bit tells get(), and later the template's reader, that a size and a face name
    // follow the title.
    dialog_.style |= DS_SETFONT;
    point_size_ = point_size;
    face_ = face;
    return *this;
}

DialogTemplateWriter& DialogTemplateWriter::window_class(std::u16string_view class_name) {
    class_name_ = class_name;
    return *this;
}

DialogTemplateWriter& DialogTemplateWriter::control(std::u16string_view class_name, std::u16string_view title, WORD id,
                                                    DWORD style, short x, short y, short cx, short cy, DWORD ex_style) {
    item(style, ex_style, x, y, cx, cy, id);
    text(class_name);
    text(title);
    // A zero size says that the control has no creation data.
    word(0);
    return *this;
}

DialogTemplateWriter& DialogTemplateWriter::control(WORD class_atom, std::u16string_view title, WORD id, DWORD style,
                                                    short x, short y, short cx, short cy, DWORD ex_style) {
    item(style, ex_style, x, y, cx, cy, id);
    // 0xFFFF marks the next word as a class atom instead of the first character of a name.
    word(0xFFFF);
    word(class_atom);
    text(title);
    word(0);
    return *this;
}

// Writes the fixed part of a control. Both control() overloads must follow it with class, title
// and data size, in that order, to complete the entry.
void DialogTemplateWriter::item(DWORD style, DWORD ex_style, short x, short y, short cx, short cy, WORD id) {
    align();
    double_word(style);
    double_word(ex_style);
    for (const short value : {x, y, cx, cy}) word(static_cast<WORD>(value));
    word(id);
    ++dialog_.cdit;
}

void DialogTemplateWriter::text(std::u16string_view value) {
    for (const char16_t c : value) word(c);
    word(0);
}

void DialogTemplateWriter::word(WORD value) { items_.push_back(value); }

// The low word goes first, as in little-endian memory: 0x50010000 is stored as 0x0000, then
// 0x5001.
void DialogTemplateWriter::double_word(DWORD value) {
    word(static_cast<WORD>(value & 0xFFFF));
    word(static_cast<WORD>(value >> 16));
}

// Words are 16-bit, so an odd count lies halfway between two 32-bit boundaries and one zero word
// fills the gap.
void DialogTemplateWriter::align() {
    if (items_.size() % 2) word(0);
}

// Rebuilds words_ on every call. The returned pointer leads into that buffer, so it holds only
// until the next get() or bytes() and while the writer lives.
LPCDLGTEMPLATEW DialogTemplateWriter::get() const {
    // DLGTEMPLATE is packed to 18 bytes, which makes 9 words with no padding before the menu
    // field.
    words_.assign(sizeof(DLGTEMPLATE) / sizeof(WORD), 0);
    std::memcpy(words_.data(), &dialog_, sizeof(DLGTEMPLATE));
    const auto append_text = [&](std::u16string_view value) {
        words_.insert(words_.end(), value.begin(), value.end());
        words_.push_back(0);
    };
    words_.push_back(0);  // no menu
    if (class_name_.empty()) {
        words_.push_back(0);
    } else {
        append_text(class_name_);
    }
    append_text(title_);
    if (dialog_.style & DS_SETFONT) {
        words_.push_back(point_size_);
        append_text(face_);
    }
    // Items were aligned relative to their own start, so they must start on a 32-bit boundary.
    if (words_.size() % 2) words_.push_back(0);
    words_.insert(words_.end(), items_.begin(), items_.end());
    return reinterpret_cast<LPCDLGTEMPLATEW>(words_.data());
}

std::vector<std::byte> DialogTemplateWriter::bytes() const {
    // get() has to run first, because it fills words_, whose size gives the end of the range.
    const auto* start = reinterpret_cast<const std::byte*>(get());
    return {start, start + words_.size() * sizeof(WORD)};
}

}  // namespace win32
