#pragma once

#include <string>

#include <xercesc/util/XercesDefs.hpp>

namespace loomstore {

// The DOM string of a UTF-8 text of any length; no text gives the empty string.
std::u16string to_dom_string(const char* text);

// The UTF-8 text of a DOM string of any length; no text gives the empty text.
std::string utf8_text(const XMLCh* text);

// For a value that goes into a file: throws ResourceException for a text that is not UTF-8 or
// holds a character an XML document cannot carry.
void check_xml_value(const char* text);

}  // namespace loomstore
