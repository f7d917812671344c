/*
 * Translates value kinds to their words and back through one shared table, and recognises the line
 * that closes a container. The functions work on views, so no text is copied.
 */
#include "text_syntax.h"

#include <cctype>

#include "stobject.h"

namespace loomstore::text_form {

namespace {

struct KindWord {
    int32_t kind;
    std::string_view word;
};

constexpr KindWord kind_words[] = {
    {KindOrdered, "ordinary"}, {KindSorted, "sorted"},       {KindInteger, "integer"}, {KindString, "string"},
    {KindBoolean, "boolean"},  {KindCharacter, "character"}, {KindDouble, "double"},
};

}  // namespace

bool is_blank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string_view skip_blanks(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && is_blank(text[start])) ++start;
    return text.substr(start);
}

std::string_view kind_word(int32_t kind) {
    for (const KindWord& entry : kind_words)
        if (entry.kind == kind) return entry.word;
    return "bad_type";
}

int32_t kind_of_word(std::string_view text) {
    // The first matching prefix wins; no word in the table begins another, so the order of the
    // entries does not matter until such a word is added.
    for (const KindWord& entry : kind_words)
        if (text.starts_with(entry.word)) return entry.kind;
    return 0;
}

bool is_end_line(std::string_view line) {
    if (!line.starts_with(end_keyword)) return false;
    const std::string_view after = line.substr(end_keyword.size());
    const std::string_view rest = skip_blanks(after);
    // A comment needs a blank before it: "end --x" closes a container, "end--x" and "ending" do
    // not.
    return rest.empty() || (rest.size() < after.size() && rest.starts_with("--"));
}

}  // namespace loomstore::text_form
