#pragma once

#include <cstdint>

namespace loomstore {

class XmlSection;
class compound_stobject;
class stobject;

// Sets "tag" (the kind) and "type" (the sign) on the element and writes the item's content:
// an element per child of a container, a "value" element for a value.
void write_xml_item_content(const stobject& item, XmlSection& element);

// Adds to the container one item per child element, whatever its name, the kind taken from
// "tag" and the sign from "type"; other nodes are skipped. Anchors and references read are
// registered with the current base. Version is the file's version word.
void read_xml_children(compound_stobject& container, const XmlSection& element, int32_t version);

}  // namespace loomstore
