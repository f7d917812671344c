#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "CTextFormFile.h"
#include "files/safe_file_writer.h"

namespace loomstore {

class ClassServer;
class compound_stobject;
class sorted_stobjects;
class stobject;

namespace text_form {

// The header values of a base as the text form writes them.
struct TextFormHeader {
    int32_t project_type;
    const char* project_name;  // null when absent
    int32_t custom_flags;
    int32_t first_form_sign;
};

}  // namespace text_form

// Writes a text form base: CR LF between lines and none after the last. Throws mexception
// UnexpectedCharacter for what a line cannot hold: a line break in a string, alias, class or
// project name, a character item holding one, a double that is not finite; and as
// check_nesting does for containers nesting too deep.
class CWriterTextFormFile : public CTextFormFile {
public:
    // Opens the file's replacement, which takes the old file's place on Close.
    void Open(const char* file_name) override;
    void WriteHeader(const text_form::TextFormHeader& header);
    void WriteClasses(const ClassServer& classes, const sorted_stobjects& form_root);
    void Close();

    // What the items write through: a line at the current depth, the title of an item as the
    // container being written names it, and the lines of a container's children.
    void Line(const std::string& content);
    void ValueLine(const stobject& item, const std::string& value) { Line(Title(item) + " = " + value); }
    std::string Title(const stobject& item) const;
    void Indent() { ++depth; }
    void Outdent() { --depth; }
    void WriteChildren(const compound_stobject& container);

private:
    void Setting(std::string_view keyword, const std::string& value);
    void WriteItemsOf(const compound_stobject& container, bool of_widget_list);

    std::optional<files::SafeFileWriter> file;
    std::string text;
    std::string pending;
    bool started = false;
    int depth = 0;
    // Whether the children being written are those of a widget list, which widget names name.
    bool widget_list = false;
};

}  // namespace loomstore
