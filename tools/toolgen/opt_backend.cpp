/*
 * Turns an option description into the source of a class whose members are the switches of a
 * command line. opt_backend loads the description into a CMD_LINE_BULDER, stops on reported errors
 * or unusable names, and writes the text that options_server_header puts together. The small
 * functions before that one each give a fragment of C++ for one switch: its member type, its
 * initial value, or the call that reads it. A fragment has to fit the others, since a member's
 * type, initializer and extraction are chosen separately from the same ARG_TYPE.
 */
#include "opt_backend.h"

#include "cpp_names.h"
#include "generated_file.h"

#include "optgen/cmd_line_bulder.h"
#include "optgen/tokens.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>
#include <system_error>
#include <utility>
#include <variant>

namespace {

// Members of the generated class besides the switches; the description language reserves the
// others already.
const std::set<std::string> taken_names = {"std"};

// Counts the errors it prints; the count is how opt_backend learns that the load failed.
class StderrReporter : public OptionReporter {
public:
    void error(const std::string& code, Parameters parameters) override {
        std::cerr << "toolgen opt: " << code << " (" << Parameter(std::move(parameters)).out() << ")\n";
        ++count_;
    }

    // Messages that are not errors are dropped and do not count, so they cannot fail the build.
    void info(const std::string&, Parameters) override {}

    int count() const { return count_; }

private:
    int count_ = 0;
};

// Goes through all switches before it answers, so one run names every bad one. It dereferences
// var_name(), so it may run only after a load without errors.
bool check_cpp_names(const CMD_LINE_BULDER& clb) {
    bool ok = true;
    for (const auto& d : clb.arguments()) {
        const std::string& name = *d.var_name();
        if (!is_cpp_identifier(name) || taken_names.contains(name)) {
            std::cerr << "toolgen opt: '" << name << "' cannot name a member of the class\n";
            ok = false;
        }
    }
    return ok;
}

bool is_simple(const ARG_TYPE& t) {
    return t.kind() == TOKENS::simple_switch;
}

bool is_once(const ARG_TYPE& t) {
    return t.kind() == TOKENS::once_switch;
}

// Types other than character, integer and real become std::string.
std::string element_type(const ARG_TYPE& t) {
    const std::string type = *t.inst_type();
    if (type == TOKENS::character) return "char";
    if (type == TOKENS::integer) return "std::int32_t";
    if (type == TOKENS::real) return "double";
    return "std::string";
}

// A simple switch gives bool. A switch allowed once gives an optional value, for example
// std::optional<std::int32_t>, except that a character is a plain char. The rest give an optional
// list, such as std::optional<std::vector<double>>.
std::string member_type(const ARG_TYPE& t) {
    if (is_simple(t)) return "bool";
    if (is_once(t)) return *t.inst_type() == TOKENS::character ? "char" : "std::optional<" + element_type(t) + ">";
    return "std::optional<std::vector<" + element_type(t) + ">>";
}

// Covers just the two types of member_type() that would otherwise start with an indeterminate
// value, bool and char; an optional starts empty by itself.
std::string member_initializer(const ARG_TYPE& t) {
    if (is_simple(t)) return " = false";
    if (is_once(t) && *t.inst_type() == TOKENS::character) return " = '\\0'";
    return "";
}

// Takes the escapes from cpp_string_literal and swaps the outer quotes, so a newline becomes
// '\012'. The two quote characters need their own cases: a string escapes the double quote, which
// a character literal need not, and leaves the single quote bare, which would end the literal
// early.
std::string cpp_char_literal(char c) {
    const std::string literal = cpp_string_literal(std::string_view(&c, 1));
    const std::string inner = literal.substr(1, literal.size() - 2);
    if (inner == "\\\"") return "'\"'";
    if (inner == "'") return "'\\''";
    return "'" + inner + "'";
}

// NaN and the infinities have no literal in C++, so they are written as std::numeric_limits calls,
// for which the generated header includes <limits>.
std::string cpp_real_literal(double value) {
    if (std::isnan(value)) return "std::numeric_limits<double>::quiet_NaN()";
    if (std::isinf(value)) return value < 0 ? "-std::numeric_limits<double>::infinity()"
                                            : "std::numeric_limits<double>::infinity()";
    char text[40];
    // Seventeen significant digits bring back the same double when compiled: 0.1 is written as
    // 0.10000000000000001. A whole value such as 2.0 comes out as 2, which still converts to
    // double without loss.
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// Characters and strings are kept with their quotes, which the C++ literal makes anew.
std::string cpp_value(const ARG_TYPE& t, const ArgValue& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) return std::to_string(*i);
    if (const auto* r = std::get_if<double>(&value)) return cpp_real_literal(*r);
    const std::string& quoted = std::get<std::string>(value);
    // Drops the first and last character, so "abc" with its quotes becomes abc. For a character,
    // something must stand between the quotes, as front() is taken from it.
    const std::string inner = quoted.substr(1, quoted.size() - 2);
    if (*t.inst_type() == TOKENS::character) return cpp_char_literal(inner.front());
    return cpp_string_literal(inner);
}

// Gives, for example, std::vector<std::int32_t>{1, 2}. The element type is spelt out, so an empty
// list still makes a vector of the right type.
std::string cpp_values(const ARG_TYPE& t, const std::vector<ArgValue>& values) {
    std::string text;
    for (const auto& v : values) {
        if (!text.empty()) text += ", ";
        text += cpp_value(t, v);
    }
    return "std::vector<" + element_type(t) + ">{" + text + "}";
}

// The flags are written in the order in which `options` holds them, and that order must be the one
// of the parameters of set_opt after arg_. The same call is written by hand in files() and
// for_each_file() of the generated class, where case comes first and file access last.
std::string set_opt_call(const OptionFlags& options) {
    std::string text = "        cmd_line_.set_opt(arg_";
    for (const bool b : options) text += b ? ", true" : ", false";
    return text + ");\n";
}

// Gives the lines of make_() that set a switch's starting value. A switch allowed once takes the
// first value alone, as in "n = 5;", so the list must not be empty; other switches take the whole
// list.
std::string initial_assignment(const std::string& var_name, const ARG_TYPE& t) {
    const auto& values = *t.begin_value();
    std::string text;
    // The options must be set before the expand_files() call that follows in the generated code,
    // as they rule how file names are expanded.
    if (t.is_file_inst()) text += set_opt_call(t.options());
    if (is_once(t)) return text + "        " + var_name + " = " + cpp_value(t, values.front()) + ";\n";
    const std::string list = cpp_values(t, values);
    return text + "        " + var_name + " = " + (t.is_file_inst() ? "arg_.expand_files(" + list + ")" : list) + ";\n";
}

// Gives the expression that turns the words in `arr`, a local of the generated init_(), into the
// member's value. An integer list without given values yields cmd_line_.int_value(arr,
// std::nullopt); the form for a single value is once_int_value and takes the switch's name as
// well.
std::string extraction(const ARG_TYPE& t) {
    const std::string type = *t.inst();
    const std::string values = t.is_file_inst() ? "arg_.expand_files(arr)" : "arr";
    const std::string allowed = t.values() ? cpp_values(t, *t.values()) : "std::nullopt";
    std::string function = "value";
    if (type == TOKENS::integer) function = "int_value";
    if (type == TOKENS::real) function = "real_value";
    if (type == TOKENS::character) function = "char_value";
    if (!is_once(t)) return "cmd_line_." + function + "(" + values + ", " + allowed + ")";
    return "cmd_line_.once_" + function + "(" + values + ", " + allowed + ", " + cpp_string_literal(*t.arg_name()) + ")";
}

// Gives two parallel lists, as in Words{"a", "b"}, std::vector<bool>{true, false}: the flag at an
// index tells whether the name at that index is compared with case. An empty group gives two empty
// lists.
std::string name_list(const std::vector<const ARG_TYPE*>& group) {
    std::string names;
    std::string flags;
    for (const auto* t : group) {
        // One test serves both lists, as they grow together and a quoted name is never empty.
        if (!names.empty()) {
            names += ", ";
            flags += ", ";
        }
        names += cpp_string_literal(*t->arg_name());
        flags += t->case_sensitive() ? "true" : "false";
    }
    return "Words{" + names + "}, std::vector<bool>{" + flags + "}";
}

std::string options_server_header(const CMD_LINE_BULDER& clb, const std::string& description_name) {
    std::vector<const ARG_TYPE*> simple;
    std::vector<const ARG_TYPE*> valued;
    // The two groups are checked by different calls in cmd_line_checked_(), and a switch is in
    // exactly one of them. The pointers are borrowed, not owned.
    for (const auto& d : clb.arguments()) (is_simple(*d.arg_type()) ? simple : valued).push_back(d.arg_type());

    std::string h;
    h += "// Made by toolgen opt from " + description_name + "; edits are lost at the next build.\n";
    h += "#pragma once\n"
         "\n"
         "#include \"args/advanced_arguments.h\"\n"
         "#include \"args/arg_error.h\"\n"
         "#include \"args/command_line.h\"\n"
         "\n"
         "#include <cstdint>\n"
         "#include <limits>\n"
         "#include <optional>\n"
         "#include <string>\n"
         "#include <string_view>\n"
         "#include <vector>\n"
         "\n"
         "// The program's switches, one member each, read from its command line when made. An unknown\n"
         "// switch leaves every member at its initial value; a bad value voids its member.\n"
         "class OPTIONS_SERVER {\n"
         "public:\n";
    for (const auto& d : clb.arguments())
        h += "    " + member_type(*d.arg_type()) + " " + *d.var_name() + member_initializer(*d.arg_type()) + ";\n";
    h += "    std::optional<Words> file_list;\n"
         "    bool has_error = false;\n"
         "    Words arguments;\n"
         "\n"
         "    // The words after the program name.\n"
         "    OPTIONS_SERVER(int argc, const char* const* argv) {\n"
         "        arg_.make(argc, argv);\n"
         "        arguments = arg_.arguments();\n"
         "        make_();\n"
         "    }\n"
         "\n"
         "    // The words of a command-line text.\n"
         "    explicit OPTIONS_SERVER(std::string_view arg_str) {\n"
         "        arg_.make_from_string(arg_str);\n"
         "        arguments = arg_.arguments();\n"
         "        make_();\n"
         "    }\n"
         "\n"
         "    OPTIONS_SERVER(const OPTIONS_SERVER&) = delete;\n"
         "    OPTIONS_SERVER& operator=(const OPTIONS_SERVER&) = delete;\n"
         "\n"
         "    // The plain file words read anew under these options, names compared without case.\n"
         "    std::optional<Words> files(bool wildcards, bool recursive_find, bool include_directories,\n"
         "                               bool set_name_with_directory, bool file_access) {\n"
         "        cmd_line_.set_opt(arg_, false, wildcards, recursive_find, include_directories, set_name_with_directory,\n"
         "                          file_access);\n"
         "        return arg_.files();\n"
         "    }\n"
         "\n"
         "    // The names files() gives, each handed to `take` as the folders are read.\n"
         "    void for_each_file(bool wildcards, bool recursive_find, bool include_directories, bool set_name_with_directory,\n"
         "                       bool file_access, const FIND_FILES::Take& take) {\n"
         "        cmd_line_.set_opt(arg_, false, wildcards, recursive_find, include_directories, set_name_with_directory,\n"
         "                          file_access);\n"
         "        arg_.for_each_file(take);\n"
         "    }\n"
         "\n"
         "    const std::optional<ARG_ERROR>& last_error() const { return cmd_line_.last_error(); }\n"
         "\n"
         "private:\n"
         "    void make_() {\n";
    // Initial values come first in make_(), ahead of the check and init_(), so a switch on the
    // command line overwrites its initial value and an absent one keeps it.
    for (const auto& d : clb.arguments()) {
        if (d.arg_type()->begin_value()) h += initial_assignment(*d.var_name(), *d.arg_type());
    }
    // has_error is taken over after init_() has run, so it covers bad values as well as unknown
    // switches.
    h += "        if (cmd_line_checked_()) init_();\n"
         "        if (cmd_line_.has_error()) has_error = true;\n"
         "    }\n"
         "\n"
         "    // Both checks run, so the last unknown switch of either kind is the one reported.\n"
         "    bool cmd_line_checked_() {\n"
         "        const bool simple = cmd_line_.check_simple_sw(arg_, " + name_list(simple) + ");\n"
         "        const bool list = cmd_line_.check_list_sw(arg_, " + name_list(valued) + ");\n"
         "        return simple && list;\n"
         "    }\n"
         "\n"
         "    // Each switch is read under its own options.\n"
         "    void init_() {\n";
    // The plain file words are read under the options of the description as a whole, before the
    // first switch puts its own in their place.
    h += set_opt_call(clb.options());
    h += "        std::optional<Words> arr = arg_.files();\n"
         "        if (arr) file_list = arr;\n";
    for (const auto& d : clb.arguments()) {
        const ARG_TYPE& t = *d.arg_type();
        if (!is_simple(t)) continue;
        // Each lookup is preceded by its own set_opt call, which replaces the flags left by the
        // switch before it.
        h += set_opt_call(t.options());
        h += "        if (arg_.has_simple_switch(" + cpp_string_literal(*t.arg_name()) + ")) " + *d.var_name() +
             " = true;\n";
    }
    for (const auto& d : clb.arguments()) {
        const ARG_TYPE& t = *d.arg_type();
        if (is_simple(t)) continue;
        h += set_opt_call(t.options());
        // `arr` is used again for each switch. When it comes back empty the assignment is skipped
        // and the member keeps its initial value.
        h += "        arr = arg_.list_switch_values(" + cpp_string_literal(*t.arg_name()) + ");\n";
        h += "        if (arr) " + *d.var_name() + " = " + extraction(t) + ";\n";
    }
    h += "    }\n"
         "\n"
         "    ADVANCED_ARGUMENTS arg_;\n"
         "    COMMAND_LINE cmd_line_;\n"
         "};\n";
    return h;
}

}  // namespace

int opt_backend(const std::vector<std::string>& args) {
    if (args.size() != 2) {
        std::cerr << "usage: " << opt_usage << "\n";
        return 2;
    }
    const std::string& description = args[0];
    const std::string& header = args[1];
    StderrReporter reporter;
    CMD_LINE_BULDER clb(reporter);
    clb.load(description);
    // The count is tested first, as check_cpp_names relies on a good load. The header is not
    // touched before both pass.
    if (reporter.count() > 0 || !check_cpp_names(clb)) return 1;
    if (!write_generated_file(header, options_server_header(clb, std::filesystem::path(description).filename().string()))) {
        reporter.error("OG1", {header});
        return 1;
    }
    return 0;
}
