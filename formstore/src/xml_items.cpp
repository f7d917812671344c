#include "xml_items.h"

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
    const auto byte = static_cast<unsigned char>(value);
    return text::utf16_to_utf8(std::u16string(1, static_cast<char16_t>(byte)));
}

// No text is the zero character; a character above U+00FF gives the first byte of its UTF-8.
char character_of(const std::optional<std::string>& text) {
    if (!text) return 0;
    const char16_t first = to_dom_string(text->c_str()).front();
    return first <= 0xFF ? static_cast<char>(first) : text->front();
}

// The item's element, named by its kind, with the item written into it.
void write_item(const stobject& item, XmlStreamWriter& writer, int32_t level) {
    writer.StartElement(element_name(item));
    write_xml_item_content(item, writer, level);
    writer.EndElement();
}

void write_value(const stobject& item, XmlStreamWriter& writer) {
    switch (item.Tag()) {
        case KindInteger:
            writer.Section<IntAttribute>("value", static_cast<const integer_stobject&>(item).Value());
            break;
        case KindString:
            writer.Section<StrAttribute>("value", static_cast<const string_stobject&>(item).Value());
            break;
        case KindBoolean:
            writer.Section<BoolAttribute>("value", static_cast<const boolean_stobject&>(item).Value() != 0);
            break;
        case KindCharacter: {
            const char value = static_cast<const character_stobject&>(item).Value();
            writer.Section<StrAttribute>("value", value ? character_text(value).c_str() : nullptr);
            break;
        }
        case KindDouble:
            writer.Section<DblAttribute>("value", static_cast<const double_stobject&>(item).Value());
            break;
    }
}

void read_value(stobject& item, const XmlSection& element, int32_t version, ItemPool* pool) {
    switch (item.Tag()) {
        case KindInteger:
            static_cast<integer_stobject&>(item).SetValueRead(element.get<IntAttribute>(u"value"), version);
            break;
        case KindString:
            if (const auto text = element.get<StrAttribute>(u"value"))
                static_cast<string_stobject&>(item).SetValue(text->c_str(), pool);
            break;
        case KindBoolean:
            static_cast<boolean_stobject&>(item).SetValue(element.get<BoolAttribute>(u"value") ? 1 : 0);
            break;
        case KindCharacter:
            static_cast<character_stobject&>(item).SetValue(character_of(element.get<StrAttribute>(u"value")));
            break;
        case KindDouble: static_cast<double_stobject&>(item).SetValue(element.get<DblAttribute>(u"value")); break;
    }
}

void read_children(compound_stobject& container, const XmlSection& element, int32_t version, ItemPool* pool,
                   int depth) {
    check_nesting(depth);
    for (const XmlSection& child : element.child_elements()) {
        const int32_t kind = child.get_attr<IntAttribute>(u"tag");
        std::unique_ptr<stobject> item(MakeItem(kind, child.get_attr<IntAttribute>(u"type"), pool));
        if (item->IsContainer())
            read_children(static_cast<compound_stobject&>(*item), child, version, pool, depth + 1);
        else
            read_value(*item, child, version, pool);
        if (container.Tag() == KindSorted && container.HasChild(item->Sign()))
            throw repeated_sign(item->Sign());
        stobject* added = item.release();
        container.AddChild(added);
        register_read_item(added);
    }
}

}  // namespace

void write_xml_item_content(const stobject& item, XmlStreamWriter& writer, int32_t level) {
    writer.Attribute<IntAttribute>("tag", item.Tag());
    writer.Attribute<IntAttribute>("type", item.Sign());
    if (!item.IsContainer()) {
        write_value(item, writer);
        return;
    }
    check_nesting(level);
    const auto& container = static_cast<const compound_stobject&>(item);
    for (int32_t position = container.FirstPosition(); position; position = container.NextPosition(position))
        write_item(*container.ItemAt(position), writer, level + 1);
}

void read_xml_children(compound_stobject& container, const XmlSection& element, int32_t version, ItemPool* pool) {
    read_children(container, element, version, pool, 1);
}

}  // namespace loomstore
