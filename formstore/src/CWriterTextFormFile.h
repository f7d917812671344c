#pragma once

#include <cstdint>
#include <string>

namespace loomstore {

class ClassServer;
class sorted_stobjects;

namespace text_form {

class TextFormNames;

// The header values of a base as the text form writes them.
struct TextFormHeader {
    int32_t project_type;
    const char* project_name;  // null when absent
    int32_t custom_flags;
    int32_t first_form_sign;
};

// The whole text of a text form file, CR LF between lines and none after the last. Throws
// mexception UnexpectedCharacter for what a line cannot hold: a line break in a string, alias,
// class or project name, a character item holding one, a double that is not finite; and as
// check_nesting does for containers nesting too deep.
std::string text_form_text(const TextFormHeader& header, const ClassServer& classes,
                           const sorted_stobjects& form_root, const TextFormNames& names);

}  // namespace text_form

}  // namespace loomstore
