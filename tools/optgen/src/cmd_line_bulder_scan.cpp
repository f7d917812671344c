/*
 * Parses an option description, given as lines of text, into argument definitions kept in
 * arguments_. scan sets up a scanner over the lines; scan_text reads the opening word, the global
 * options if they come first, and then entry after entry until the text ends. scan_entry builds
 * one definition and hands it to the helpers for its type and name, allowed values, initial values
 * and option words. They share the scanner, so each must leave it where the next one starts. An
 * error is reported and ends the scan with false, while entries stored before it stay in
 * arguments_.
 */
#include "optgen/cmd_line_bulder.h"

#include "optgen/tokens.h"

#include "eiffel/reserved_words.h"
#include "msgproject/scanner.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

namespace {

// Names a variable cannot take in the generated class besides Eiffel's reserved words: the
// features it declares and the arguments and locals of its routines, lower-cased as variable
// names are.
constexpr std::string_view class_names[] = {
    "file_list", "files", "last_error", "has_error", "arg", "arguments", "make", "make_from_string", "cmd_line",
    "cmd_line_checked", "init", "arg_str", "arr", "wildcards", "recursive_find", "include_directories",
    "set_name_with_directory", "file_access",
};

std::string lower_case(std::string s) {
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return s;
}

bool is_letter_or_digit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Letters, digits and underscores, neither beginning with a digit or an underscore nor ending
// with an underscore.
bool is_name(const std::string& s) {
    // The empty check comes first because front and back need a character. Underscores inside a
    // name pass, even doubled: "a__b" is accepted, "a_" and "2a" are not.
    if (s.empty() || s.front() == '_' || s.back() == '_' || (s.front() >= '0' && s.front() <= '9')) return false;
    return std::ranges::all_of(s, [](char c) { return c == '_' || is_letter_or_digit(c); });
}

// Passes over a closing ")" and the character after it; a ")" that ends its line has the line
// end after it, so the next line is read whole.
void pass_closing(SCANNER& sc) {
    // Columns and lines count from 1, so the last character of a line stands at the column equal
    // to its length: in "x = (1)" the ")" is at column 7 of 7.
    const bool ends_line = sc.pos() == static_cast<int>(sc.text()[sc.line() - 1].size());
    sc.next_pos();
    if (!ends_line) sc.next_pos();
}

}  // namespace

bool CMD_LINE_BULDER::scan(const std::vector<std::string>& text) {
    // The scanner exists only while this call runs. The helpers use sc without a check, so they
    // must be reached through here.
    sc.emplace(text);
    const bool ok = scan_text();
    sc.reset();
    return ok;
}

bool CMD_LINE_BULDER::scan_text() {
    if (sc->eof()) {
        reporter_.error("OG11", {});
        return false;
    }
    sc->set_sep(" ");
    const std::string first = lower_case(sc->get_token().value_or(""));
    if (first == tokens.options) {
        if (!scan_options()) return false;
    } else if (first != tokens.arguments) {
        expected(std::string(tokens.options));
        expected(std::string(tokens.arguments));
        return false;
    }
    for (;;) {
        // cur_char steps over blanks and is called here for that effect alone, so that blanks
        // after the last entry count as the end of the text and not as another entry.
        sc->cur_char();
        if (sc->eof()) return true;
        if (!scan_entry()) return false;
    }
}

// Ends after "arguments" or at the end of the text.
bool CMD_LINE_BULDER::scan_options() {
    sc->set_sep(" =");
    for (;;) {
        sc->cur_char();
        if (sc->eof()) return true;
        const auto token = sc->get_token();
        const std::string word = lower_case(token.value_or(""));
        if (token && word == tokens.arguments) return true;
        const auto option = std::ranges::find(tokens.option_words, word);
        if (!token || option == tokens.option_words.end()) {
            expected(Parameters{std::string(tokens.expand_wildcards), std::string(tokens.case_sensitive),
                                std::string(tokens.arguments)});
            return false;
        }
        // The place of the word in option_words is the number of the option, so the order of that
        // table matters.
        set_option(option - tokens.option_words.begin());
    }
}

bool CMD_LINE_BULDER::scan_entry() {
    sc->set_sep(" :");
    sc->cur_char();
    const int line = sc->line();
    const auto token = sc->get_token();
    if (!token) {
        reporter_.error("OG12", {sc->pos(), sc->line()});
        return false;
    }
    const std::string var_name = lower_case(*token);
    if (!is_name(var_name)) {
        reporter_.error("OG3", {var_name});
        return false;
    }
    if (eiffel::is_reserved_word(var_name) || std::ranges::find(class_names, var_name) != std::end(class_names)) {
        reporter_.error("OG8", {var_name, line});
        return false;
    }
    if (sc->cur_char() != ':') {
        expected(':');
        return false;
    }
    sc->next_pos();
    ARG_TYPE_DEFINITION d;
    d.set_var_name(var_name);
    // With "[" and the quote as separators, the switch kind needs no blank after it, as in
    // once_switch[string]"S".
    sc->set_sep(" [\"");
    const auto kind = sc->get_token();
    if (!d.set_type(kind)) {
        reporter_.error("OG4", {kind ? Parameter(*kind) : Parameter(), var_name});
        return false;
    }
    if (!scan_switch_parts(d)) return false;
    ARG_TYPE& t = *d.arg_type();
    if (has_var_name(var_name)) {
        reporter_.error("OG5", {var_name});
        return false;
    }
    // The character after the closing quote belongs to the name.
    sc->next_pos();
    // The three parts are optional but their order is fixed. What follows them is left to
    // scan_text as the start of another entry, so an "=" after "<...>" is not read as initial
    // values.
    bool ok = true;
    if (sc->cur_char() == '{') ok = scan_values(d);
    if (ok && sc->cur_char() == '=') ok = scan_begin_values(d);
    if (ok && sc->cur_char() == '<') ok = scan_opts(d);
    // A value switch needs a value type to be declared and extracted in the generated class.
    if (ok && t.kind() != tokens.simple_switch && !t.inst()) {
        reporter_.error("OG7", {"", t.out(), var_name});
        ok = false;
    }
    // Asked after the option words, since one of them can make the switch case-sensitive, and
    // asked even if a part failed, so that no clashing switch is stored. After an earlier error
    // the clash is not reported as well.
    if (has_switch_name(t)) {
        if (ok) reporter_.error("OG6", {*t.arg_name()});
        return false;
    }
    // A definition whose values or options failed is stored with what was read before the error,
    // though the result is still false. Of {1, 4294967296} the 1 is kept.
    insert(std::move(d));
    return ok;
}

// The value type and the quoted switch name.
bool CMD_LINE_BULDER::scan_switch_parts(ARG_TYPE_DEFINITION& d) {
    ARG_TYPE& t = *d.arg_type();
    const char c = sc->cur_char();
    if (c == '[') {
        sc->next_pos();
        sc->set_sep("]");
        const auto type = sc->get_token();
        if (!type || !t.set_component_type(*type)) {
            reporter_.error("OG7", {type ? Parameter(*type) : Parameter(), t.out(), *d.var_name()});
            return false;
        }
        if (sc->cur_char() != ']') {
            expected(']');
            return false;
        }
        sc->next_pos();
        if (sc->cur_char() != '"') {
            expected('"');
            return false;
        }
    } else if (c != '"') {
        expected("\" or [");
        return false;
    }
    const auto name = sc->get_string();
    if (!name || !t.set_name(*name)) {
        expected('"');
        return false;
    }
    return true;
}

bool CMD_LINE_BULDER::scan_values(ARG_TYPE_DEFINITION& d) {
    sc->next_pos();
    sc->set_sep(",}");
    for (;;) {
        const auto item = sc->get_token();
        // A missing item is passed on too, which leaves the decision about it to add_value. Only
        // "," and "}" end an item, so a quote can be part of a value.
        if (!d.arg_type()->add_value(item)) {
            reporter_.error("OG9", {sc->pos(), sc->line(), item ? Parameter(*item) : Parameter()});
            return false;
        }
        const char c = sc->cur_char();
        if (c != ',' && c != '}') {
            expected(",'or'}");
            return false;
        }
        sc->next_pos();
        if (c == '}') return true;
    }
}

bool CMD_LINE_BULDER::scan_begin_values(ARG_TYPE_DEFINITION& d) {
    sc->next_pos();
    if (sc->cur_char() != '(') {
        expected('(');
        return false;
    }
    sc->next_pos();
    sc->set_sep(",)");
    for (;;) {
        const auto item = sc->get_token();
        if (!d.arg_type()->add_begin_value(item)) {
            reporter_.error("OG10", {sc->pos(), sc->line(), item ? Parameter(*item) : Parameter()});
            return false;
        }
        const char c = sc->cur_char();
        if (c == ')') {
            pass_closing(*sc);
            return true;
        }
        if (c != ',') {
            expected(",'or')");
            return false;
        }
        sc->next_pos();
    }
}

// Option words are compared as written.
bool CMD_LINE_BULDER::scan_opts(ARG_TYPE_DEFINITION& d) {
    ARG_TYPE& t = *d.arg_type();
    sc->next_pos();
    sc->set_sep(",>");
    for (;;) {
        const auto word = sc->get_token();
        if (!t.add_opt(word)) {
            reporter_.error("OG13", {sc->pos(), sc->line(), word ? Parameter(*word) : Parameter(), *d.var_name(),
                                     t.type_for_print()});
            return false;
        }
        const char c = sc->cur_char();
        if (c != ',' && c != '>') {
            expected(",'or'>");
            return false;
        }
        sc->next_pos();
        if (c == '>') return true;
    }
}

// Stored names are lower-cased like the one asked for, so Sep and sep collide, also when they come
// from different scans into the same object.
bool CMD_LINE_BULDER::has_var_name(const std::string& name) const {
    return std::ranges::any_of(arguments_, [&](const ARG_TYPE_DEFINITION& d) { return d.var_name() == name; });
}

// Two names are the same exactly when both switches are case-sensitive, else without case.
bool CMD_LINE_BULDER::has_switch_name(const ARG_TYPE& t) const {
    return std::ranges::any_of(arguments_, [&](const ARG_TYPE_DEFINITION& d) {
        const ARG_TYPE& other = *d.arg_type();
        // If only one of the two is case-sensitive, the other still matches both spellings, so L
        // and l clash. They can stand together when both are case-sensitive.
        if (t.case_sensitive() && other.case_sensitive()) return other.arg_name() == t.arg_name();
        return lower_case(*other.arg_name()) == lower_case(*t.arg_name());
    });
}

// Keeps arguments_ sorted by variable name, whatever the order in the description: pwd_key goes
// between dsn_key and uid_key.
void CMD_LINE_BULDER::insert(ARG_TYPE_DEFINITION d) {
    const auto at = std::ranges::upper_bound(arguments_, *d.var_name(), {},
                                             [](const ARG_TYPE_DEFINITION& x) { return *x.var_name(); });
    arguments_.insert(at, std::move(d));
}

// The position is where the scanner stands now: at an unexpected character, or just after a wrong
// word, which is column 10 for "argumentz x".
void CMD_LINE_BULDER::expected(const Parameter& what) {
    reporter_.error("OG2", {what, sc->pos(), sc->line()});
}
