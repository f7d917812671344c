/*
 * Streams an XML document into a file through one block of memory. Tags, attributes and line
 * starts pass through Put, which empties the block into the SafeFileWriter when a piece no longer
 * fits; Commit hands over the rest and replaces the file. The stack of open names gives the
 * indentation depth, and start_tag_open decides between "/>" and an end tag. Calls nest as the
 * elements do, with Commit after the last EndElement.
 */
#include "xml_stream_writer.h"

#include <system_error>

#include "text/utf.h"
#include "xml_resource_exception.h"
#include "xml_writer.h"

namespace loomstore {

namespace {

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

// The indentation settings are read once, here, so a later change does not reach this writer. With
// a tab as the unit and a line break of two bytes in the file, line_starts holds 2 + 32 bytes and
// unit_size is (34 - 2) / 32 = 1.
XmlStreamWriter::XmlStreamWriter(const char* name)
    : file_name(required(name)),
      file(replacement_of(name)),
      line_starts(as_text_file(text::utf16_to_utf8(indent_text(static_cast<int>(most_units))))),
      line_break_size(as_text_file(text::utf16_to_utf8(indent_text(0))).size()),
      unit_size((line_starts.size() - line_break_size) / most_units) {
    for (const std::string_view line : xml_header_lines) {
        Put(line);
        Put(xml_file_line_break);
    }
}

void XmlStreamWriter::StartElement(std::string_view name) {
    // The document's own element needs no line start, since the last header line already ended
    // with a line break.
    if (!open.empty()) {
        if (start_tag_open) Put(">");
        StartLine(open.size());
    }
    Put("<");
    Put(name);
    open.push_back(name);
    start_tag_open = true;
}

void XmlStreamWriter::EndElement() {
    const std::string_view name = open.back();
    open.pop_back();
    if (start_tag_open) {
        Put("/>");
        start_tag_open = false;
        return;
    }
    // The name is popped by now, so the end tag gets the same depth as its start tag.
    StartLine(open.size());
    Put("</");
    Put(name);
    Put(">");
}

// The document's own element is followed by a line break, and the document by another.
void XmlStreamWriter::Commit() {
    Put(xml_file_line_break);
    Put(xml_file_line_break);
    // What is left in the block must reach the file before commit puts the file in place.
    WriteOut({block.get(), static_cast<std::size_t>(at - block.get())});
    at = block.get();
    try {
        file.commit();
    } catch (const std::system_error& failure) {
        throw_save_failure(file_name.c_str(), failure);
    }
}

void XmlStreamWriter::WriteAttribute(std::string_view name, std::string_view value) {
    Put(" ");
    Put(name);
    Put("=\"");
    escape_text(value, Escape::AttributeValue, [this](std::string_view piece) { Put(piece); });
    Put("\"");
}

// A line break and one indentation unit per level of depth, in one piece for the depths forms
// reach.
void XmlStreamWriter::StartLine(std::size_t depth) {
    // Depth 40 takes 32 units in one piece and the other 8 one by one.
    const std::size_t units = depth < most_units ? depth : most_units;
    Put({line_starts.data(), line_break_size + units * unit_size});
    for (std::size_t unit = most_units; unit < depth; ++unit) Put({line_starts.data() + line_break_size, unit_size});
}

// The block goes out whole; a piece larger than a block follows it straight to the file.
void XmlStreamWriter::PutAfterWritingOut(std::string_view piece) {
    WriteOut({block.get(), static_cast<std::size_t>(at - block.get())});
    at = block.get();
    if (piece.size() > block_size) {
        WriteOut(piece);
        return;
    }
    std::memcpy(at, piece.data(), piece.size());
    at += piece.size();
}

void XmlStreamWriter::WriteOut(std::string_view bytes) {
    try {
        file.write(bytes.data(), bytes.size());
    } catch (const std::system_error& failure) {
        throw_save_failure(file_name.c_str(), failure);
    }
}

}  // namespace loomstore
