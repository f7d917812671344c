#pragma once

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

namespace loomstore::text_form {

// A line that holds more than white space, seen from its first other character on.
struct TextLine {
    std::string text;
    std::size_t indent = 0;
};

// How a search for a keyword ended.
enum class SearchEnd { Found, EndLine, EndOfFile };

struct SearchResult {
    SearchEnd end;
    std::string rest;  // the text after the keyword, when found
};

// The lines of a text form file, one at a time. Failures name the line they concern, so a bad
// file names its place.
class TextLineSource {
public:
    // Throws mexception ReadFailure with the errno when the file cannot be opened.
    explicit TextLineSource(const char* file_name);

    // The next line, or null at the end of the file; it stays next until taken.
    const TextLine* Peek();
    // The next line, taken; it stays valid until the next Peek or Take.
    const TextLine* Take();
    // Takes lines up to one that starts with the keyword; gives up at the end of the file or at
    // an end line, which is taken too.
    SearchResult Search(std::string_view keyword);
    // The text after the keyword when the next line starts with it; takes nothing otherwise.
    std::optional<std::string> TakeIf(std::string_view keyword);

    // The number of the line last taken.
    int32_t LineNumber() const { return line_number; }
    // Throw mexception ReadFailure, whose reason starts with the line.
    [[noreturn]] void Fail(const std::string& reason) const { FailAt(line_number, reason); }
    [[noreturn]] static void FailAt(int32_t line, const std::string& reason);

private:
    std::ifstream in;
    std::string raw;
    TextLine current;
    bool has_current = false;
    int32_t line_number = 0;
};

}  // namespace loomstore::text_form
