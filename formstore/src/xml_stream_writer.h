#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "files/safe_file_writer.h"
#include "xml_markup.h"

namespace loomstore {

// Writes an XML document into a file as it is made, never holding more of it than one block:
// the bytes are those save_to_file writes for the same tree after indent_tree, so header
// lines, one element per line indented as indent_tree indents it, empty elements as "/>" and
// attribute values escaped alike. The file is replaced on Commit only; a writer dropped before
// leaves it as it was. Failures throw ResourceException with save_to_file's texts.
class XmlStreamWriter {
public:
    explicit XmlStreamWriter(const char* file_name);

    // An element, the last child of the element open now or the document's own element; it
    // stays open for its attributes and children until EndElement. Names are ASCII and must
    // last until their element ends, as literals do.
    void StartElement(std::string_view name);
    // An attribute of the element started last, before any child of it. Attributes appear in
    // the order written, so callers write them in the order of their names, as a document
    // tree keeps them.
    template <class Type>
    void Attribute(std::string_view name, typename Type::Write value) {
        WriteAttribute(name, Type::text(value));
    }
    void EndElement();
    // An element holding the type's attribute with the value, as XmlSection::add_section makes.
    template <class Type>
    void Section(std::string_view name, typename Type::Write value) {
        StartElement(name);
        Attribute<Type>(Type::written_name, value);
        EndElement();
    }
    // Ends the document and replaces the file with it.
    void Commit();

private:
    // Large: the system keeps larger writes in larger pages, which it copies and syncs faster.
    static constexpr std::size_t block_size = 1024 * 1024;

    void WriteAttribute(std::string_view name, std::string_view value);
    void StartLine(std::size_t depth);
    // Adds a piece to the block; only one that does not fit leaves the inline path.
    void Put(std::string_view piece) {
        if (piece.size() > static_cast<std::size_t>(block_end - at)) return PutAfterWritingOut(piece);
        std::memcpy(at, piece.data(), piece.size());
        at += piece.size();
    }
    void PutAfterWritingOut(std::string_view piece);
    void WriteOut(std::string_view bytes);

    std::string file_name;
    files::SafeFileWriter file;
    // What is written and not yet handed to the file: [block, at).
    std::unique_ptr<char[]> block = std::make_unique_for_overwrite<char[]>(block_size);
    char* at = block.get();
    char* const block_end = block.get() + block_size;
    // The line starts indent_tree makes, as a file holds them: the line break and then the
    // indentation unit once for each of the depths written in one piece.
    static constexpr std::size_t most_units = 32;
    const std::string line_starts;
    const std::size_t line_break_size;
    const std::size_t unit_size;
    // Names of the open elements, the document's own element first.
    std::vector<std::string_view> open;
    // The start tag of the innermost open element still lacks its ">" or "/>".
    bool start_tag_open = false;
};

}  // namespace loomstore
