/*
 * Scans SQL and name texts one character at a time, without a full grammar. The non-static
 * operations overwrite last_string_, array_ or both, so a result must be read before the next call
 * on the same object; string_to_composed_name instead writes through its pointers and references.
 * Syntax problems end in syntax_error, which does not return.
 */
#include "sql/sql_parser.h"

#include "odbc/tarn_error_handler.h"
#include "sql/string_accumulator.h"
#include "sql/string_operations.h"

#include <algorithm>

namespace {

// States of a run of text in expose_parameters: ordinary text, a parameter name, an ODBC escape, a
// quoted literal.
constexpr int plain = 1;
constexpr int parameter = 2;
constexpr int escape = 3;
constexpr int literal = 999999;

[[noreturn]] void syntax_error(std::string_view feature, const std::string& message) {
    TARN_ERROR_HANDLER::fail("SQL_PARSER", feature, message, 10);
}

}  // namespace

const std::vector<std::string>& SQL_PARSER::odbc_extensions() {
    static const std::vector<std::string> words = {"d", "t", "ts", "call", "?=", "?=call", "fn", "oj", "escape"};
    return words;
}

bool SQL_PARSER::is_odbc_extension(std::string_view text, std::size_t position) {
    std::size_t i = position + 1;
    while (i < text.size() && text[i] == ' ') ++i;
    // The word ends at a blank, a closing brace or a quote, so "{ts '...'}" gives "ts". Case
    // counts: "{TS" is no escape.
    const std::size_t end = std::min(text.find_first_of(" }'", i), text.size());
    // Both limits keep substr in range when the text ends right after the open character; the word
    // is then empty and matches nothing.
    const std::string_view word = text.substr(std::min(i, text.size()), end - std::min(i, end));
    return std::ranges::find(odbc_extensions(), word) != odbc_extensions().end();
}

bool SQL_PARSER::valid_identifier(std::string_view s) {
    using S = STRING_OPERATIONS;
    if (s.empty() || !S::is_letter(s.front())) return false;
    return std::ranges::all_of(s, [](char c) { return S::is_alpha(c) || S::is_idaux(c); });
}

bool SQL_PARSER::valid_parameter_name(std::string_view s) { return s == "?" || valid_identifier(s); }

// Cuts the text into runs tagged with a state, then rebuilds it from them. With braces, "a={x}"
// becomes "a=?" and array_ holds "x".
void SQL_PARSER::expose_parameters(std::string_view text, char open, char close) {
    constexpr std::string_view feature = "expose_parameters";
    STRING_ACCUMULATOR acc;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        const int t = acc.current_state();
        if (ch == open && t != literal) {
            // Brackets do not nest, so a named parameter inside an escape fails as well; a "?" is
            // accepted there.
            if (t != plain) syntax_error(feature, "unexpected begin");
            acc.next();
            // A name and the close character need at least two more characters. "{}" at the end of
            // the text fails here, and further forward it fails at its close character.
            if (text.size() - i - 1 < 2) syntax_error(feature, "general syntax error");
            if (is_odbc_extension(text, i)) {
                acc.set_state(escape);
                // An escape keeps its brackets in the text for the driver, while those of a
                // parameter are dropped.
                acc.add(ch);
            } else {
                acc.set_state(parameter);
            }
        } else if (ch == close && t != literal) {
            if (i > 0 && text[i - 1] == open) syntax_error(feature, "empty parameter name");
            if (t == plain) syntax_error(feature, "unexpected end");
            if (t == escape) acc.add(ch);
            acc.next();
            acc.set_state(plain);
        } else if (ch == '\'' && t != escape) {
            if (t == parameter) syntax_error(feature, "unexpected quote");
            acc.next();
            // A doubled quote needs no case of its own: 'it''s' is read as two literals, and the
            // rebuilding below gives back the same text.
            acc.set_state(t == plain ? literal : plain);
        } else if (ch == ' ' && t == parameter) {
            continue;
        } else if (ch == '?' && t != literal) {
            // A ready "?" becomes a parameter run of its own, then the earlier state resumes, so
            // "{call p(?)}" stays an escape around it.
            acc.next();
            acc.set_state(parameter);
            acc.add('?');
            acc.next();
            acc.set_state(t);
        } else if (ch == ',' && t == parameter) {
            acc.next();
        } else {
            acc.add(ch);
        }
    }
    array_ = acc.having_state(parameter);
    for (const std::string& name : array_) {
        if (!valid_parameter_name(name)) syntax_error(feature, "bad parameter name");
    }
    last_string_.clear();
    for (int k = 1; k <= acc.count(); ++k) {
        switch (acc.state(k)) {
        case parameter:
            // The comma that splits a bracket is not stored, so it is put back between
            // neighbouring parameters: "{a,b}" gives "?,?".
            last_string_ += k > 1 && acc.state(k - 1) == parameter ? ",?" : "?";
            break;
        case literal:
            last_string_ += "'" + acc.item(k) + "'";
            break;
        default:
            last_string_ += acc.item(k);
        }
    }
}

void SQL_PARSER::string_to_item_list(std::string_view text) {
    constexpr std::string_view feature = "string_to_list";
    // There is one item more than there are commas outside braces, so empty text gives one empty
    // item. "a,{b,c},d" gives "a", "" and "d".
    array_.assign(1, std::string());
    bool in_braces = false;
    for (const char ch : text) {
        if (ch == '{') {
            if (in_braces) syntax_error(feature, "brackets enclosing is not supported");
            in_braces = true;
        } else if (ch == '}') {
            if (!in_braces) syntax_error(feature, "brackets enclosing is not supported");
            in_braces = false;
        } else if (!in_braces) {
            if (ch == '\'') syntax_error(feature, "?");
            if (ch == ',') {
                array_.emplace_back();
            } else {
                array_.back() += ch;
            }
        }
    }
    last_string_ = text;
    // Blanks take the place of the braces, so the text keeps its length and positions.
    std::ranges::replace_if(last_string_, [](char c) { return c == '{' || c == '}'; }, ' ');
}

void SQL_PARSER::item_list_to_string(const std::vector<std::string>& items) {
    last_string_.clear();
    for (std::size_t i = 0; i < items.size(); ++i) last_string_ += (i ? "," : "") + items[i];
}

void SQL_PARSER::string_to_composed_name(std::string_view text, int count, std::string* qualifier,
                                         std::string* owner, std::string* container, std::string& name,
                                         const std::optional<std::string>& separator, bool qualifier_at_end) {
    constexpr std::string_view feature = "string_to_composed_name";
    const bool has_sep = qualifier && separator && !separator->empty();
    // Only the first character of the separator counts, here and in composed_name_to_string.
    const char sep = has_sep ? separator->front() : '\0';
    std::string whole = STRING_OPERATIONS::trim(text);
    // The scan below expects the qualifier in front, so one written at the end is rotated there
    // first.
    if (has_sep && qualifier_at_end && whole.find(sep) != std::string::npos) whole = STRING_OPERATIONS::rotate(whole, sep);

    std::vector<std::string> pieces(1);
    std::size_t stop = whole.size();
    bool stopped = false;
    // Reads from the right, so pieces holds the name first, then the parts before it.
    while (stop > 0) {
        const char ch = whole[stop - 1];
        // The separator counts only once the pieces for all other parts have begun, which lets it
        // be a dot too. With count 3 and no container, "q.o.t" stops at the first dot with pieces
        // "t" and "o", and "q" is left as the qualifier.
        if (has_sep && ch == sep && static_cast<int>(pieces.size()) == count - 1) {
            stopped = true;
            break;
        }
        if (ch == '.') {
            pieces.emplace_back();
        } else {
            pieces.back().insert(pieces.back().begin(), ch);
        }
        --stop;
    }
    if (static_cast<int>(pieces.size()) >= count + 2) syntax_error(feature, "too many parts");
    if (stopped) *qualifier = whole.substr(0, stop - 1);
    if (pieces.front().empty()) syntax_error(feature, "name is empty");
    name = pieces.front();
    std::size_t next = 1;
    const auto take = [&] { return next < pieces.size() ? pieces[next++] : std::string(); };
    // Container comes before owner because pieces runs from right to left. Parts the text lacks
    // become empty.
    if (container) *container = take();
    if (owner) *owner = take();
}

void SQL_PARSER::composed_name_to_string(const std::optional<std::string>& qualifier,
                                         const std::optional<std::string>& owner,
                                         const std::optional<std::string>& container, const std::string& name,
                                         const std::optional<std::string>& separator, bool qualifier_at_end) {
    const bool has_qualifier = qualifier && !qualifier->empty();
    const char sep = separator && !separator->empty() ? separator->front() : '.';
    last_string_.clear();
    if (has_qualifier) last_string_ += *qualifier + sep;
    // An empty part still writes its dot when something stands before it, because the parts are
    // told apart by position on reading: owner "o" with an empty container gives "o..t".
    if (owner && (!owner->empty() || has_qualifier)) last_string_ += *owner + ".";
    if (container && (!container->empty() || (owner && !owner->empty()) || has_qualifier)) {
        last_string_ += *container + ".";
    }
    last_string_ += name;
    if (qualifier_at_end && has_qualifier) last_string_ = STRING_OPERATIONS::rotate(last_string_, sep);
}

std::optional<std::string> SQL_PARSER::expose_alias_name(std::string_view text) {
    // COMPOSED_NAME::from_string takes the text to parse from here.
    last_string_ = text;
    return std::nullopt;
}

std::string SQL_PARSER::without_quotes(std::string_view text) {
    std::string copy;
    bool in_literal = false;
    for (const char ch : text) {
        if (ch == '\'') {
            // The quoted text goes along with its quotes: "a'b'c" gives "ac", and an unclosed
            // quote drops the rest.
            in_literal = !in_literal;
        } else if (!in_literal) {
            copy += ch;
        }
    }
    return copy;
}

int SQL_PARSER::max_duplication_of_character(std::string_view text, char c) {
    const std::string plain_text = STRING_OPERATIONS::without_quoted_literals(text);
    int longest = 0;
    int run = 0;
    for (const char ch : plain_text) {
        if (ch == c) {
            ++run;
            continue;
        }
        // A run is recorded when another character follows it: for a comma, "a,,b" gives 2 and
        // "a,," gives 0.
        longest = std::max(longest, run);
        run = 0;
    }
    return longest;
}
