#include "xml_stream_writer.h"

#include <algorithm>
#include <system_error>

#include "xml_markup.h"
#include "xml_resource_exception.h"

namespace loomstore {

namespace {

constexpr std::size_t block_size = 64 * 1024;

const char* required(const char* file_name) {
    if (!file_name) throw ResourceException("save_to_file failed: precondition violation: fileName is null");
    return file_name;
}

files::SafeFileWriter replacement_of(const char* file_name) {
    try {
        return files::SafeFileWriter(file_name);
    } catch (const std::system_error& failure) {
        throw_save_failure(file_name, failure);
    }
}

}  // namespace

XmlStreamWriter::XmlStreamWriter(const char* name) : file_name(required(name)), file(replacement_of(name)) {
    text.reserve(block_size + block_size / 4);
    for (const std::string_view line : xml_header_lines) {
        text += line;
        text += xml_line_break;
    }
}

void XmlStreamWriter::StartElement(std::string_view name) {
    if (!open.empty()) {
        if (start_tag_open) text += '>';
        StartLine(open.size());
    }
    text += '<';
    text += name;
    open.push_back(name);
    start_tag_open = true;
}

void XmlStreamWriter::EndElement() {
    const std::string_view name = open.back();
    open.pop_back();
    if (start_tag_open) {
        text += "/>";
        start_tag_open = false;
    } else {
        StartLine(open.size());
        text += "</";
        text += name;
        text += '>';
    }
    if (text.size() >= block_size) WriteOut();
}

// The document's own element is followed by a line break, and the document by another.
void XmlStreamWriter::Commit() {
    text += xml_line_break;
    text += xml_line_break;
    WriteOut();
    try {
        file.commit();
    } catch (const std::system_error& failure) {
        throw_save_failure(file_name.c_str(), failure);
    }
}

void XmlStreamWriter::WriteAttribute(std::string_view name, std::string_view value) {
    text += ' ';
    text += name;
    text += "=\"";
    append_escaped(text, value, Escape::AttributeValue);
    text += '"';
}

// A line break and one tab per level of depth, in one piece for the depths forms reach.
void XmlStreamWriter::StartLine(std::size_t depth) {
    constexpr std::string_view line_starts = "\r\n\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t";
    constexpr std::size_t most_tabs = line_starts.size() - xml_line_break.size();
    text += line_starts.substr(0, xml_line_break.size() + std::min(depth, most_tabs));
    if (depth > most_tabs) text.append(depth - most_tabs, '\t');
}

void XmlStreamWriter::WriteOut() {
    try {
        file.write(text.data(), text.size());
    } catch (const std::system_error& failure) {
        throw_save_failure(file_name.c_str(), failure);
    }
    text.clear();
}

}  // namespace loomstore
