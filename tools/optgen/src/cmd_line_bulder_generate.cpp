/*
 * Builds the text of the Eiffel class as CR LF lines in one string that the generating methods
 * append to in turn. A definition feeds several places: an attribute, an optional initial value in
 * make, the checks of cmd_line_checked and the extraction in init. The generated make calls init
 * only when the check succeeds. Each definition must have its variable name, switch and switch
 * name by then, since the code dereferences them.
 */
#include "optgen/cmd_line_bulder.h"

#include "optgen/tokens.h"

#include "files/text_lines.h"

#include <string_view>

namespace {

std::string option_list(const OptionFlags& options) {
    std::string text;
    for (const bool b : options) {
        if (!text.empty()) text += ", ";
        text += boolean_word(b);
    }
    return text;
}

// With case_sensitive alone switched on, the arguments after arg are True, False, False, False,
// False, False.
std::string set_opt_str(const OptionFlags& options) {
    return "      cmd_line.set_opt (arg, " + option_list(options) + ")";
}

bool is_simple(const ARG_TYPE& t) {
    return t.kind() == TOKENS::simple_switch;
}

// Uses the escaped text, since the result is Eiffel source; an empty list gives <<>>.
std::string values_text(const std::vector<ArgValue>& values) {
    std::string text;
    for (const auto& v : values) {
        if (!text.empty()) text += ", ";
        text += eiffel_text(v);
    }
    return "<<" + text + ">>";
}

// An integer switch becomes INTEGER when it takes one value and ARRAY [ INTEGER ] when it is a
// list; FILE is declared as STRING.
std::string declaration_suffix(const ARG_TYPE& t) {
    if (is_simple(t)) return " : BOOLEAN";
    if (t.kind() == TOKENS::once_switch) return " : " + t.inst_type().value_or("");
    return " : ARRAY [ " + t.inst_type().value_or("") + " ]";
}

// The caller makes sure there are initial values. A ONCE_SWITCH holds at most one, so the first is
// the whole value, written without expand_files even for FILE.
std::string initial_value_text(const ARG_TYPE& t) {
    const auto& values = *t.begin_value();
    if (t.kind() == TOKENS::once_switch) return eiffel_text(values.front());
    if (t.is_file_inst()) return "arg.expand_files(" + values_text(values) + ")";
    return values_text(values);
}

std::string pos_value_string(const ARG_TYPE& t) {
    return t.values() ? values_text(*t.values()) : "Void";
}

// Asks for inst, not inst_type, because FILE has to stay apart from STRING to get expand_files. A
// list of integers limited to 1 and 2 gives := cmd_line.int_value (arr, <<1, 2>>).
std::string value_string(const ARG_TYPE& t) {
    const std::string type = t.inst().value_or("");
    std::string text;
    if (type == TOKENS::file) {
        text = " := cmd_line.value (arg.expand_files(arr), ";
    } else if (type == TOKENS::integer) {
        text = " := cmd_line.int_value (arr, ";
    } else if (type == TOKENS::real) {
        text = " := cmd_line.real_value (arr, ";
    } else if (type == TOKENS::character) {
        text = " := cmd_line.char_value (arr, ";
    } else {
        text = " := cmd_line.value (arr, ";
    }
    return text + pos_value_string(t) + ")";
}

std::string once_value_string(const ARG_TYPE& t) {
    const std::string type = t.inst().value_or("");
    std::string text;
    if (type == TOKENS::file) {
        text = " := cmd_line.once_value (arg.expand_files(arr), ";
    } else if (type == TOKENS::integer) {
        text = " := cmd_line.once_int_value (arr, ";
    } else if (type == TOKENS::real) {
        text = " := cmd_line.once_real_value (arr, ";
    } else if (type == TOKENS::character) {
        text = " := cmd_line.once_char_value (arr, ";
    } else {
        text = " := cmd_line.once_value (arr, ";
    }
    // The single-value calls also take the switch name: an unrestricted integer n gives :=
    // cmd_line.once_int_value (arr, Void, "n").
    return text + pos_value_string(t) + ", \"" + *t.arg_name() + "\")";
}

// The class's lines end with CR LF.
class Lines {
public:
    // Holds a reference, so several writers on one string append in the order they are used.
    explicit Lines(std::string& text) : text_(text) {}

    Lines& operator<<(std::string_view line) {
        files::append_crlf_line(text_, line);
        return *this;
    }

private:
    std::string& text_;
};

}  // namespace

std::string CMD_LINE_BULDER::generate_class() const {
    std::string text;
    Lines out(text);
    out << "class OPTIONS_SERVER" << "" << "creation" << "" << "   make, make_from_string" << "" << "feature {ANY}" << "";
    for (const auto& d : arguments_) out << "   " + *d.var_name() + declaration_suffix(*d.arg_type());
    out << "   file_list : ARRAY [STRING]" << "   has_error : BOOLEAN" << "   arguments : ARRAY [STRING]" << "";

    out << "   make is" << "   do";
    // Initial values come ahead of init, so a value that init assigns from the command line
    // replaces them.
    for (const auto& d : arguments_) {
        const ARG_TYPE& t = *d.arg_type();
        if (!t.begin_value()) continue;
        // The options line goes ahead of the assignment, which may call expand_files on the same
        // arg.
        if (t.is_file_inst()) out << set_opt_str(t.options());
        out << "      " + *d.var_name() + " := " + initial_value_text(t);
    }
    out << "      if cmd_line_checked then" << "         init" << "      end" << "      if cmd_line.has_error then"
        << "         has_error := True" << "      end" << "   end" << "";

    // The string is handed to arg before make runs, because make works from that same object.
    out << "   make_from_string (arg_str : STRING) is" << "   do" << "      arg.make_from_string (arg_str)"
        << "      arguments := arg.arguments" << "      make" << "   end" << "";

    // The order is that of OptionFlags: case_sensitive is fixed at False and the caller supplies
    // the other five.
    out << "   files  (" << "            wildcards,               " << "            recursive_find,          "
        << "            include_directories,     " << "            set_name_with_directory, "
        << "            file_access     : BOOLEAN" << "          ) " << "          : ARRAY [STRING] is" << "   do"
        << "      cmd_line.set_opt  (" << "                           arg,               "
        << "                           False,               " << "                           wildcards,               "
        << "                           recursive_find,          "
        << "                           include_directories,     "
        << "                           set_name_with_directory,"
        << "                           file_access             "
        << "                        )                        " << "      Result := arg.files" << "   end" << "";

    out << "   last_error : ARG_ERROR is" << "   do" << "      Result := cmd_line.last_error" << "   end" << "";

    // A once function runs its body on the first call and returns the same object afterwards, so
    // the routines share one arg and one cmd_line.
    out << "feature {NONE}" << "" << "   arg : ADVANCED_ARGUMENTS is" << "   once" << "      !!Result.make"
        << "      arguments := Result.arguments" << "   end" << "" << "   cmd_line : COMMAND_LINE is" << "   once"
        << "      !!Result" << "   end" << "";

    generate_cmdline_parser(text);
    generate_data(text);
    out << "end -- class OPTIONS_SERVER";
    return text;
}

void CMD_LINE_BULDER::generate_cmdline_parser(std::string& text) const {
    Lines out(text);
    const std::string indent(47, ' ');
    const std::string item_indent(49, ' ');
    // Names and case flags go out as two parallel lists matched by position, so both loops must
    // walk the same group. With three switches, the first two entries get a comma.
    const auto groups = [&](bool simple) {
        std::vector<const ARG_TYPE*> group;
        for (const auto& d : arguments_) {
            if (is_simple(*d.arg_type()) == simple) group.push_back(d.arg_type());
        }
        out << indent + "arg," << indent + "<<";
        for (std::size_t i = 0; i < group.size(); ++i)
            out << item_indent + "\"" + *group[i]->arg_name() + "\"" + (i + 1 < group.size() ? "," : "");
        out << indent + ">>," << indent + "<<";
        for (std::size_t i = 0; i < group.size(); ++i)
            out << item_indent + boolean_word(group[i]->case_sensitive()) + (i + 1 < group.size() ? "," : "");
        out << indent + ">>";
    };
    out << "   cmd_line_checked : BOOLEAN is" << "   do" << "      Result := (cmd_line.check_simple_sw (";
    groups(true);
    // ONCE_SWITCH and LIST_SWITCH names share this second check.
    out << std::string(43, ' ') + ") and" << std::string(18, ' ') + "cmd_line.check_list_sw   (";
    groups(false);
    out << std::string(43, ' ') + ")" << std::string(16, ' ') + ")" << "   end" << "";
}

std::string CMD_LINE_BULDER::set_file_opt_str() const {
    return set_opt_str(options());
}

void CMD_LINE_BULDER::generate_data(std::string& text) const {
    Lines out(text);
    // The plain file words get the builder's own options, set before arg.files is called.
    out << "   init is" << "   local" << "      arr : ARRAY [STRING]" << "   do" << set_file_opt_str()
        << "      arr := arg.files" << "      if arr /= Void then" << "         file_list := arr" << "      end";
    for (const auto& d : arguments_) {
        const ARG_TYPE& t = *d.arg_type();
        if (!is_simple(t)) continue;
        out << set_opt_str(t.options()) << "      if arg.has_simple_switch (\"" + *t.arg_name() + "\") then"
            << "         " + *d.var_name() + " := True" << "      end";
    }
    for (const auto& d : arguments_) {
        const ARG_TYPE& t = *d.arg_type();
        if (is_simple(t)) continue;
        const std::string extraction = t.kind() == TOKENS::once_switch ? once_value_string(t) : value_string(t);
        // The assignment is written under a Void test, so a Void result leaves the initial value
        // from make in place.
        out << set_opt_str(t.options()) << "      arr := arg.list_switch_values(\"" + *t.arg_name() + "\")"
            << "      if arr /= Void then" << "         " + *d.var_name() + extraction << "      end";
    }
    out << "   end" << "";
}
