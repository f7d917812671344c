/*
 * Defines the value items: five leaf types that each hold one value and can be cloned, read and
 * written in binary, XML and text form, and shown or set as text. Code that knows the type uses
 * Value and SetValue; code that holds just a simple_stobject goes through ValueText and
 * SetValueText. The readers also get the file's version word, as the meaning of a stored value can
 * depend on it.
 */
#pragma once

#include <memory>

#include "item_text.h"
#include "stobject.h"

namespace loomstore {

// A value item. Its text form lives in a buffer of its own that later calls reuse.
class simple_stobject : public stobject {
public:
    using stobject::stobject;

    // Not const, because some items write into their buffer here. Use the result before the item's
    // next ValueText or SetValueText call, which may overwrite or free it.
    virtual const char* ValueText() = 0;
    // False when the text is refused; the value then stays as it was.
    virtual bool SetValueText(const char* text) = 0;

protected:
    // An integer needs at most 12 bytes, as in -2147483648 with its terminating zero; the double
    // formatting gets this size as its limit.
    static constexpr std::size_t text_buffer_size = 128;
    char* TextBuffer();

private:
    std::unique_ptr<char[]> text_buffer;
};

// A 32-bit integer item. The sign takes part in reading old colours, so it must be set before
// SetValueRead is called.
class integer_stobject : public simple_stobject {
public:
    integer_stobject() : simple_stobject(KindInteger) {}
    stobject* CloneIn(ItemPool* pool) const override;
    void ReadBinary(CAbstrFile& stream, int32_t version, ItemPool* pool) override;
    void WriteBinary(CAbstrFile& stream) const override;
    void ReadXml(const XmlSection& element, int32_t version, ItemPool* pool) override;
    void WriteXmlContent(XmlStreamWriter& writer) const override;
    void ReadText(CReaderTextFormFile& reader, int32_t version) override;
    void WriteText(CWriterTextFormFile& writer) const override;
    const char* ValueText() override;
    bool SetValueText(const char* text) override;

    int32_t Value() const { return value; }
    void SetValue(int32_t new_value) { value = new_value; }
    // Sets the value as a file of that version word stored it, whatever its format. Old files
    // stored "no colour" as 0; from revision 3 on it is 0x40000000.
    void SetValueRead(int32_t stored, int32_t version) {
        // The revision is the low 16 bits of the version word. With 0x00050002 it is 2, so a
        // colour stored as 0 becomes 0x40000000; with 0x00050003 the 0 is kept. The upper half
        // plays no part.
        value = Sign() == SignColour && stored == 0 && (version & 0xFFFF) < 3 ? 0x40000000 : stored;
    }

private:
    int32_t value = 0;
};

// Owns its text through ItemText. Absent and empty are different values: Value returns null just
// for an absent text. Once there is a text, SetValue cannot make it absent again, since it ignores
// null.
class string_stobject : public simple_stobject {
public:
    string_stobject() : simple_stobject(KindString) {}
    stobject* CloneIn(ItemPool* pool) const override;
    void ReadBinary(CAbstrFile& stream, int32_t version, ItemPool* pool) override;
    void WriteBinary(CAbstrFile& stream) const override;
    void ReadXml(const XmlSection& element, int32_t version, ItemPool* pool) override;
    void WriteXmlContent(XmlStreamWriter& writer) const override;
    void ReadText(CReaderTextFormFile& reader, int32_t version) override;
    void WriteText(CWriterTextFormFile& writer) const override;
    const char* ValueText() override;
    bool SetValueText(const char* text) override;

    // Null when the string is absent.
    const char* Value() const { return value.Text(); }
    // An absent text leaves the old value in place; a reader keeps the copy in its base's pool.
    void SetValue(const char* text, ItemPool* pool = nullptr) { value.Assign(text, pool); }

private:
    ItemText value;
};

// A truth value kept as an int32_t, true in a new item. SetValue stores the number as given, and
// ValueText shows anything but 0 as true, so 2 also reads "true".
class boolean_stobject : public simple_stobject {
public:
    boolean_stobject() : simple_stobject(KindBoolean) {}
    stobject* CloneIn(ItemPool* pool) const override;
    void ReadBinary(CAbstrFile& stream, int32_t version, ItemPool* pool) override;
    void WriteBinary(CAbstrFile& stream) const override;
    void ReadXml(const XmlSection& element, int32_t version, ItemPool* pool) override;
    void WriteXmlContent(XmlStreamWriter& writer) const override;
    void ReadText(CReaderTextFormFile& reader, int32_t version) override;
    void WriteText(CWriterTextFormFile& writer) const override;
    const char* ValueText() override;
    bool SetValueText(const char* text) override;

    int32_t Value() const { return value; }
    void SetValue(int32_t new_value) { value = new_value; }

private:
    int32_t value = 1;
};

// Holds a single char. The initial 0 shows as an empty text, which SetValueText refuses, so this
// value can be set through SetValue but not as text.
class character_stobject : public simple_stobject {
public:
    character_stobject() : simple_stobject(KindCharacter) {}
    stobject* CloneIn(ItemPool* pool) const override;
    void ReadBinary(CAbstrFile& stream, int32_t version, ItemPool* pool) override;
    void WriteBinary(CAbstrFile& stream) const override;
    void ReadXml(const XmlSection& element, int32_t version, ItemPool* pool) override;
    void WriteXmlContent(XmlStreamWriter& writer) const override;
    void ReadText(CReaderTextFormFile& reader, int32_t version) override;
    void WriteText(CWriterTextFormFile& writer) const override;
    const char* ValueText() override;
    bool SetValueText(const char* text) override;

    char Value() const { return value; }
    void SetValue(char new_value) { value = new_value; }

private:
    char value = 0;
};

class double_stobject : public simple_stobject {
public:
    double_stobject() : simple_stobject(KindDouble) {}
    stobject* CloneIn(ItemPool* pool) const override;
    void ReadBinary(CAbstrFile& stream, int32_t version, ItemPool* pool) override;
    void WriteBinary(CAbstrFile& stream) const override;
    void ReadXml(const XmlSection& element, int32_t version, ItemPool* pool) override;
    void WriteXmlContent(XmlStreamWriter& writer) const override;
    void ReadText(CReaderTextFormFile& reader, int32_t version) override;
    void WriteText(CWriterTextFormFile& writer) const override;
    const char* ValueText() override;
    bool SetValueText(const char* text) override;

    double Value() const { return value; }
    void SetValue(double new_value) { value = new_value; }

private:
    double value = 0.0;
};

}  // namespace loomstore
