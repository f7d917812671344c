#pragma once

#include <xercesc/dom/DOMDocument.hpp>

// The entry points of libloomstore_xml, looked up by name once the module is loaded; both
// return null on failure, having printed why on stderr.
extern "C" {
using loomstore_xml_parse_function = xercesc::DOMDocument*(const char* file_name);
using loomstore_xml_new_document_function = xercesc::DOMDocument*(const XMLCh* root_name);
__attribute__((visibility("default"))) loomstore_xml_parse_function loomstore_xml_parse;
__attribute__((visibility("default"))) loomstore_xml_new_document_function loomstore_xml_new_document;
}
