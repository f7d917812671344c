/*
 * Reads the project's lines as a header of type declarations followed by messages. Each part is
 * read the same way: test the current character, step over it, set the separator that ends the
 * next token, take the token. The first error is reported with line and position and ends the
 * scan, but messages taken before it are still merged. Types are inserted as soon as they are read
 * because later messages look them up, whereas messages wait in taken_ until the scan is over.
 */
#include "msgproject/messages_builder.h"

#include "msgproject/scanner.h"

#include <string>
#include <utility>
#include <vector>

namespace {

// A token is missing when the separator comes at once, and empty when it held nothing but trimmed
// characters. Both count as not given.
bool is_token(const std::optional<std::string>& token) {
    return token && !token->empty();
}

}  // namespace

bool MESSAGES_BUILDER::scan() {
    const bool ok = scan_project();
    // What was read before an error stays.
    merge_taken();
    return ok;
}

bool MESSAGES_BUILDER::scan_project() {
    // The lines go to the scanner: load drops them after the scan anyway.
    SCANNER sc(std::move(msg_prj_).value_or(std::vector<std::string>{}));
    // True for a file without lines and for one with only empty lines, as the scanner passes over
    // those when it is made.
    if (sc.eof()) {
        expected("{' or '<", sc);
        return false;
    }
    if (!scan_header(sc)) return false;
    // The progress line is printed when its figure changes: the same figure again shows nothing
    // new on a screen, and a redirected output would fill with copies of it.
    long long shown = -1;
    for (int n = 1; !sc.eof(); ++n) {
        // n counts messages and is set against the number of lines. With 200 lines, n = 1 gives 0,
        // and n = 2 and 3 both give 1, so the third message prints nothing.
        const auto percent = static_cast<long long>(100.0 * n / static_cast<double>(sc.text().size()));
        if (percent != shown) po().xput(Parameters{"\r", percent, "% processed"});
        shown = percent;
        if (!scan_message(sc)) return false;
    }
    return true;
}

// The header ends at the first "{", which stays for the messages.
bool MESSAGES_BUILDER::scan_header(SCANNER& sc) {
    while (!sc.eof()) {
        const char c = sc.cur_char();
        if (c == '{') return true;
        if (c != '<') {
            expected("{' or '<", sc);
            return false;
        }
        if (!scan_type(sc)) return false;
    }
    // A file may end after its types; it then has no messages, which is no error.
    return true;
}

bool MESSAGES_BUILDER::scan_type(SCANNER& sc) {
    sc.next_pos();
    sc.set_sep(">");
    const auto name = sc.get_token();
    if (!is_token(name)) {
        // If the closing bracket is there, only the name is missing. Otherwise the bracket is
        // reported too, before the name.
        if (sc.cur_char() != '>') expected('>', sc);
        error("MT10", {sc.line(), sc.pos(), msg_project_});
        return false;
    }
    auto type = std::make_unique<MESSAGE_TYPE_DSC>();
    type->set_name(*name);
    sc.next_pos();
    if (sc.cur_char() != '(') {
        expected('(', sc);
        return false;
    }
    sc.next_pos();
    sc.set_sep(")");
    const auto text = sc.get_token();
    if (!is_token(text)) {
        if (sc.cur_char() != ')') expected(')', sc);
        error("MT9", {sc.line(), sc.pos(), msg_project_});
        return false;
    }
    type->set_text(*text);
    if (!scan_name(type->name())) {
        error("MT13", {type->name()});
        return false;
    }
    // Covers the predefined types as well as those declared earlier or held from a previous load.
    if (find_type(type->name())) {
        const bool fixed = type->name() == "fatal_error" || type->name() == "information" || type->name() == "error";
        error(fixed ? "MT14" : "MT8", {type->name()});
        return false;
    }
    // From here on, messages further down can name this type, and a second declaration of it is
    // refused.
    insert_type(std::move(type));
    sc.next_pos();
    return true;
}

bool MESSAGES_BUILDER::scan_message(SCANNER& sc) {
    // Filled step by step and handed on only when complete; an error on the way drops it.
    MESSAGE_DSC m;
    if (sc.cur_char() != '{') {
        expected("{", sc);
        return false;
    }
    sc.next_pos();
    sc.set_sep("}");
    const auto code = sc.get_token();
    if (!is_token(code)) {
        error("MT3", {sc.line(), sc.pos(), msg_project_});
        return false;
    }
    m.set_code(*code);
    sc.next_pos();
    if (sc.cur_char() != '<') {
        expected('<', sc);
        return false;
    }
    sc.next_pos();
    sc.set_sep(">");
    const auto name = sc.get_token();
    if (!is_token(name)) {
        if (sc.cur_char() != '>') expected('>', sc);
        error("MT4", {sc.line(), sc.pos(), msg_project_});
        return false;
    }
    m.set_name(*name);
    sc.next_pos();
    if (sc.cur_char() != '@') {
        expected('@', sc);
        return false;
    }
    sc.next_pos();
    sc.set_sep(":");
    const auto type_name = sc.get_token();
    if (!is_token(type_name)) {
        expected(':', sc);
        return false;
    }
    // The token is trimmed, so padding between type name and colon does no harm. The type has to
    // be held already.
    m.set_type(find_type(*type_name));
    if (!m.type()) {
        error("MT11", {*type_name, m.name()});
        return false;
    }
    // A token also ends with its line, so a colon is not yet certain here.
    if (sc.cur_char() != ':') {
        expected(':', sc);
        return false;
    }
    sc.next_pos();
    // get_string starts behind the current character, so the position has to be on the opening
    // quote.
    if (sc.cur_char() != '"') {
        expected('"', sc);
        return false;
    }
    const auto text = sc.get_string();
    if (!text) {
        expected('"', sc);
        return false;
    }
    // Passes over the character after the closing quote, or the line end that follows it.
    sc.next_pos();
    m.set_text(*text);
    // A refused message, such as one with a name or code already used, ends the scan like a syntax
    // error.
    return take_message(std::move(m));
}

void MESSAGES_BUILDER::expected(const std::string& what, const SCANNER& sc) {
    error("MT2", {what, sc.line(), sc.pos(), msg_project_});
}

void MESSAGES_BUILDER::expected(char what, const SCANNER& sc) {
    error("MT2", {what, sc.line(), sc.pos(), msg_project_});
}
