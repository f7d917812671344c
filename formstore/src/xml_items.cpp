/*
 * Gives each kind of item its XML form and reads it back. An item is an element with its kind in
 * tag and its sign in type; a container holds its children as nested elements, a value item holds
 * a value element. WriteXml opens the element and calls the kind's WriteXmlContent, which comes
 * back to WriteXml for children. Reading builds each child from tag and type first and then lets
 * the new item read its own content.
 */
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "failures.h"
#include "item_nesting.h"
#include "known_objects.h"
#include "registrations.h"
#include "simple_stobjects.h"
#include "text/utf.h"
#include "xml_attribute_types.h"
#include "xml_section.h"
#include "xml_stream_writer.h"
#include "xml_text.h"

namespace loomstore {

namespace {

constexpr int32_t widgets_sign = 51;

// The name depends on the kind, and for the default case on the sign, but reading ignores it:
// compound_stobject::ReadXml goes by tag and type, so a changed name here does not alter what is
// read.
std::string_view element_name(const stobject& item) {
    switch (item.Tag()) {
        case KindInteger: return "iObj";
        case KindString: return "sObj";
        case KindBoolean: return "bObj";
        case KindCharacter: return "cObj";
        case KindDouble: return "dObj";
        default: return item.Sign() == widgets_sign ? "widget" : "gadget";
    }
}

// A character item holds one byte; 0x80 to 0xFF stand for U+0080 to U+00FF, which keeps the
// file UTF-8 and reads back to the same byte.
std::string character_text(char value) {
    // Without this step a signed char such as 0xE9 would widen to U+FFE9; with it the character is
    // U+00E9, written as the two bytes C3 A9.
    const auto byte = static_cast<unsigned char>(value);
    return text::utf16_to_utf8(std::u16string(1, static_cast<char16_t>(byte)));
}

// No text is the zero character; a character above U+00FF gives the first byte of its UTF-8.
char character_of(const std::optional<std::string>& text) {
    if (!text) return 0;
    const char16_t first = to_dom_string(text->c_str()).front();
    // U+00E9 gives the byte 0xE9. U+20AC is E2 82 AC in UTF-8 and gives 0xE2, which would be
    // written back as U+00E2.
    return first <= 0xFF ? static_cast<char>(first) : text->front();
}

}  // namespace

// The item elements of the XML format, each kind reading and writing its own content.

void stobject::WriteXml(XmlStreamWriter& writer) const {
    writer.StartElement(element_name(*this));
    WriteXmlContent(writer);
    writer.EndElement();
}

void stobject::WriteXmlHead(XmlStreamWriter& writer) const {
    writer.Attribute<IntAttribute>("tag", tag);
    writer.Attribute<IntAttribute>("type", sign);
}

void compound_stobject::WriteXmlContent(XmlStreamWriter& writer) const {
    // The head consists of attributes, so it has to go out before the first child element.
    WriteXmlHead(writer);
    // Held while the children are written, so each container inside another adds one level.
    const NestingGuard guard;
    for (int32_t position = FirstPosition(); position; position = NextPosition(position))
        ItemAt(position)->WriteXml(writer);
}

void compound_stobject::ReadXml(const XmlSection& element, int32_t version, ItemPool* pool) {
    const NestingGuard guard;
    for (const XmlSection& child : element.child_elements()) {
        const int32_t kind = child.get_attr<IntAttribute>(u"tag");
        // The unique_ptr owns the item until its content is read and its sign checked, so an
        // exception on the way frees it.
        std::unique_ptr<stobject> item(MakeItem(kind, child.get_attr<IntAttribute>(u"type"), pool));
        item->ReadXml(child, version, pool);
        // Just sorted containers refuse a repeated sign; the other kinds take several children
        // with the same one.
        if (Tag() == KindSorted && HasChild(item->Sign())) throw repeated_sign(item->Sign());
        stobject* added = item.release();
        AddChild(added);
        // Registered after AddChild, once the item has its place in the container and its content
        // is complete.
        register_read_item(added);
    }
}

void integer_stobject::WriteXmlContent(XmlStreamWriter& writer) const {
    WriteXmlHead(writer);
    writer.Section<IntAttribute>("value", value);
}

void integer_stobject::ReadXml(const XmlSection& element, int32_t version, ItemPool*) {
    // The version goes along because the stored integer may depend on it; the other value items
    // here ignore it.
    SetValueRead(element.get<IntAttribute>(u"value"), version);
}

void string_stobject::WriteXmlContent(XmlStreamWriter& writer) const {
    WriteXmlHead(writer);
    writer.Section<StrAttribute>("value", Value());
}

void string_stobject::ReadXml(const XmlSection& element, int32_t, ItemPool* pool) {
    // Without text the item keeps the value MakeItem gave it.
    if (const auto text = element.get<StrAttribute>(u"value")) SetValue(text->c_str(), pool);
}

void boolean_stobject::WriteXmlContent(XmlStreamWriter& writer) const {
    WriteXmlHead(writer);
    // Any nonzero value is written as true and comes back as 1, so a 5 does not survive the round
    // trip.
    writer.Section<BoolAttribute>("value", value != 0);
}

void boolean_stobject::ReadXml(const XmlSection& element, int32_t, ItemPool*) {
    value = element.get<BoolAttribute>(u"value") ? 1 : 0;
}

void character_stobject::WriteXmlContent(XmlStreamWriter& writer) const {
    WriteXmlHead(writer);
    // The zero character is passed as no text, which character_of reads back as zero. The
    // temporary string lives until the call ends, so the pointer holds long enough.
    writer.Section<StrAttribute>("value", value ? character_text(value).c_str() : nullptr);
}

void character_stobject::ReadXml(const XmlSection& element, int32_t, ItemPool*) {
    value = character_of(element.get<StrAttribute>(u"value"));
}

void double_stobject::WriteXmlContent(XmlStreamWriter& writer) const {
    WriteXmlHead(writer);
    writer.Section<DblAttribute>("value", value);
}

void double_stobject::ReadXml(const XmlSection& element, int32_t, ItemPool*) {
    value = element.get<DblAttribute>(u"value");
}

}  // namespace loomstore
