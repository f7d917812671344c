#pragma once

#include <cstdint>

namespace loomstore {

class ItemPool;
class XmlSection;
class XmlStreamWriter;
class compound_stobject;
class stobject;

// Writes "tag" (the kind) and "type" (the sign) on the element started last and the item's
// content into it: an element per child of a container, a "value" element for a value. The
// level is the item's below the form root; a container nesting too deep throws as
// check_nesting does.
void write_xml_item_content(const stobject& item, XmlStreamWriter& writer, int32_t level);

// Adds to the container one item per child element, whatever its name, the kind taken from
// "tag" and the sign from "type"; other nodes are skipped. Anchors and references read are
// registered with the current base. Version is the file's version word; the items and their
// texts go into the pool.
void read_xml_children(compound_stobject& container, const XmlSection& element, int32_t version, ItemPool* pool);

}  // namespace loomstore
