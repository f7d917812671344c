#pragma once

#include <cstdint>

namespace loomstore {

class ClassServer;
class ItemPool;
class XmlSection;
class XmlStreamWriter;
class sorted_stobjects;

// One "class" element per class entry, holding one "form" element per form with its items.
// Throws ResourceException for a form entry whose form item is missing.
void write_xml_classes(const ClassServer& classes, const sorted_stobjects& form_root, XmlStreamWriter& writer);

// Registers the forms of the "class" elements in document order, each under the class
// server's next sign, and reads their items into new forms of the form root. A form number
// that repeats within a class fails the read. The items go into the pool.
void read_xml_forms(ClassServer& classes, sorted_stobjects& form_root, const XmlSection& root, int32_t version,
                    ItemPool* pool);

}  // namespace loomstore
