#pragma once

#include <xercesc/dom/DOMDocument.hpp>

namespace loomstore {

// The XML parser sits in a module of its own, libloomstore_xml, loaded when the first XML
// document is read or made: the parser's library brings in dozens of others that programs
// using binary bases never need. Both throw ResourceException, naming the module, when it
// cannot be loaded; the document returned is the caller's to release.

// The parsed file, or null when it cannot be read or the parser reports an error (both printed
// on stderr). External DTDs and entities are never loaded.
xercesc::DOMDocument* parse_xml_file(const char* file_name);

// A new document holding only its root element.
xercesc::DOMDocument* new_xml_document(const XMLCh* root_name);

}  // namespace loomstore
