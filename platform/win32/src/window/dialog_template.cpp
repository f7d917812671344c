/*
 * Parses a dialog template in memory into a DialogSpec. read_dialog_template recognises the
 * classic or the extended layout, reads the header, and then calls read_item once per counted
 * control. One TemplateReader carries the position through it all, so fields must be read in
 * exactly their stored order; a missed or extra read shifts everything after it. The caller must
 * pass a complete template, because its counts and terminators alone decide where reading stops.
 */
#include "dialog_template.h"

#include <cstdint>
#include <cstring>

namespace win32 {
namespace {

constexpr WORD extended_signature = 0xFFFF;

// Reads the template word by word; strings and ordinals are 16-bit, items start on 32-bit.
class TemplateReader {
public:
    explicit TemplateReader(const void* data) : start_(static_cast<const unsigned char*>(data)), at_(start_) {}

    template <typename Value>
    Value next() {
        Value value;
        // Copying the bytes works at any address, while a direct DWORD read would need the
        // position to be aligned for it.
        std::memcpy(&value, at_, sizeof value);
        at_ += sizeof value;
        return value;
    }

    std::u16string text() {
        std::u16string read;
        for (char16_t c; (c = next<char16_t>()) != u'\0';) read += c;
        return read;
    }

    // The first word decides the form: 0 means nothing is given, and 0xFFFF means an ordinal
    // follows. Otherwise it is already the first character of a name, which is why it is only
    // peeked at before text() reads from it.
    NameOrOrdinal name_or_ordinal() {
        const auto first = peek<WORD>();
        if (first == 0) {
            next<WORD>();
            return {};
        }
        if (first == 0xFFFF) {
            next<WORD>();
            return {{}, next<WORD>()};
        }
        return {text(), 0};
    }

    // Alignment counts from the template's start, not from the memory address: offset 22 moves on
    // by 2, and offset 24 stays.
    void align() {
        const auto offset = static_cast<std::size_t>(at_ - start_);
        at_ += (4 - offset % 4) % 4;
    }

    const unsigned char* position() const { return at_; }
    void skip(std::size_t bytes) { at_ += bytes; }

private:
    template <typename Value>
    Value peek() const {
        Value value;
        std::memcpy(&value, at_, sizeof value);
        return value;
    }

    const unsigned char* start_;
    const unsigned char* at_;
};

// Controls of the platform named by atom in templates.
NameOrOrdinal control_class(NameOrOrdinal read) {
    // The order must match the atoms from 0x80 to 0x85, as the atom minus 0x80 is the index: 0x82
    // gives "Static". Other ordinals and names pass through unchanged.
    static const char16_t* const names[] = {u"Button", u"Edit", u"Static", u"ListBox", u"ScrollBar", u"ComboBox"};
    if (read.ordinal >= 0x80 && read.ordinal <= 0x85) return {names[read.ordinal - 0x80], 0};
    return read;
}

void read_geometry(TemplateReader& reader, short& x, short& y, short& cx, short& cy) {
    x = reader.next<short>();
    y = reader.next<short>();
    cx = reader.next<short>();
    cy = reader.next<short>();
}

// The two layouts differ in more than the help id: the extended one stores the extended style
// before the style and uses a 32-bit control id, while the classic one has the reverse order and a
// 16-bit id.
DialogItemSpec read_item(TemplateReader& reader, bool extended) {
    reader.align();
    DialogItemSpec item;
    if (extended) {
        reader.next<DWORD>();  // help id
        item.ex_style = reader.next<DWORD>();
        item.style = reader.next<DWORD>();
    } else {
        item.style = reader.next<DWORD>();
        item.ex_style = reader.next<DWORD>();
    }
    read_geometry(reader, item.x, item.y, item.cx, item.cy);
    item.id = extended ? reader.next<DWORD>() : reader.next<WORD>();
    item.window_class = control_class(reader.name_or_ordinal());
    item.title = reader.name_or_ordinal();
    const auto extra = reader.next<WORD>();
    if (extra) item.creation_data = reader.position();
    reader.skip(extra);
    return item;
}

}  // namespace

DialogSpec read_dialog_template(const void* dialog_template) {
    TemplateReader reader(dialog_template);
    DialogSpec dialog;
    // An extended template starts with the words 1 and 0xFFFF, where a classic one has the low and
    // high halves of its style.
    const bool extended = static_cast<const WORD*>(dialog_template)[1] == extended_signature &&
                          static_cast<const WORD*>(dialog_template)[0] == 1;
    WORD count = 0;
    if (extended) {
        // Skips 2 * 2 + 4 = 8 bytes, which puts the reader on the extended style.
        reader.skip(2 * sizeof(WORD) + sizeof(DWORD));  // version, signature, help id
        dialog.ex_style = reader.next<DWORD>();
        dialog.style = reader.next<DWORD>();
    } else {
        dialog.style = reader.next<DWORD>();
        dialog.ex_style = reader.next<DWORD>();
    }
    count = reader.next<WORD>();
    read_geometry(reader, dialog.x, dialog.y, dialog.cx, dialog.cy);
    dialog.menu = reader.name_or_ordinal();
    dialog.window_class = reader.name_or_ordinal();
    dialog.title = reader.text();
    // The font fields are present only with DS_SETFONT; reading them without it would eat into the
    // first item.
    if (dialog.style & DS_SETFONT) {
        dialog.point_size = reader.next<WORD>();
        if (extended) reader.skip(sizeof(WORD) + 2);  // weight, italic, character set
        dialog.font = reader.text();
    }
    // Items vary in length, so each one's start is known only after the one before it has been
    // read.
    for (WORD index = 0; index < count; ++index) dialog.items.push_back(read_item(reader, extended));
    return dialog;
}

}  // namespace win32
