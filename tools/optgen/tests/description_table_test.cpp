/*
 * Checks the option descriptions of four programs against the switch tables expected for them.
 * Each description is loaded into a builder of its own, rows_of turns the resulting definitions
 * into plain Row values, and these are compared with the expected rows as a whole, order included.
 * The global options are compared separately, as flags.
 */
#include "optgen/cmd_line_bulder.h"

#include "recording_reporter.h"
#include "testing/tree_paths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One switch as a program's documentation states it.
struct Row {
    std::string name;
    std::string kind;
    std::string type;
    // The variable name from the description. The rows are expected in the order of this name, not
    // of the switch name.
    std::string attribute;
    // The texts of the initial values joined without a separator; empty if there are none.
    std::string initial;
    bool case_sensitive;
    std::string file_options;

    friend bool operator==(const Row&, const Row&) = default;
    // GoogleTest prints rows through this operator when a comparison fails.
    friend std::ostream& operator<<(std::ostream& os, const Row& r) {
        return os << r.name << ' ' << r.kind << ' ' << r.type << ' ' << r.attribute << " (" << r.initial << ") "
                  << r.case_sensitive << " <" << r.file_options << ">";
    }
};

std::string options_text(const OptionFlags& flags) {
    static const char* const words[] = {"case_sensitive",      "expand_wildcards",    "recursive_find",
                                        "include_directories", "name_with_directory", "file_access"};
    std::string text;
    // Index 0 is case_sensitive, which has a field of its own in Row, so the list starts at 1. The
    // words must stand in the order of the flags: flags 1 and 4 give "expand_wildcards,
    // name_with_directory".
    for (std::size_t i = 1; i < flags.size(); ++i) {
        if (!flags[i]) continue;
        if (!text.empty()) text += ", ";
        text += words[i];
    }
    return text;
}

std::vector<Row> rows_of(const CMD_LINE_BULDER& clb) {
    std::vector<Row> rows;
    for (const auto& d : clb.arguments()) {
        const ARG_TYPE& t = *d.arg_type();
        std::string initial;
        if (t.begin_value()) {
            // value_text keeps the quotes of a character value, so the separator of sqlbatch is
            // expected as ';' with its quotes.
            for (const auto& v : *t.begin_value()) initial += value_text(v);
        }
        rows.push_back({*t.arg_name(), std::string(t.kind()), t.inst().value_or(""), *d.var_name(), initial,
                        t.case_sensitive(), options_text(t.options())});
    }
    return rows;
}

TEST(ToolDescriptions, MatchTheSwitchTablesOfTheirPrograms) {
    const struct {
        std::string description;
        std::vector<Row> rows;
        // In the order of the words in options_text, case_sensitive first; {} means that no option
        // is set.
        OptionFlags global;
    } cases[] = {
        {qn::testing::source_path(DESCRIPTIONS_DIR) + "/sqlbatch/sqlbatch.opt",
         {
             {"DSN", "ONCE_SWITCH", "STRING", "dsn_key", "", false, ""},
             {"Echo", "SIMPLE_SWITCH", "", "echo_key", "", false, ""},
             {"Help", "SIMPLE_SWITCH", "", "help_key", "", false, ""},
             {"PWD", "ONCE_SWITCH", "STRING", "pwd_key", "", false, ""},
             {"Script", "LIST_SWITCH", "FILE", "script_key", "", false, "expand_wildcards, name_with_directory"},
             {"Sep", "ONCE_SWITCH", "CHARACTER", "separator_key", "';'", false, ""},
             {"UID", "ONCE_SWITCH", "STRING", "uid_key", "", false, ""},
         },
         {}},
        {qn::testing::source_path(DESCRIPTIONS_DIR) + "/optgen/optgen.opt",
         {
             {"fo", "SIMPLE_SWITCH", "", "fo", "", false, ""},
             {"help", "SIMPLE_SWITCH", "", "help", "", false, ""},
             {"nologo", "SIMPLE_SWITCH", "", "nologo", "", false, ""},
         },
         {false, true, false, false, true, true}},
        // Found names keep their folder, so a pattern with a folder part opens what it found.
        {qn::testing::source_path(DESCRIPTIONS_DIR) + "/catalogc/catalogc.opt",
         {
             {"fo", "SIMPLE_SWITCH", "", "fo", "", false, ""},
             {"nologo", "SIMPLE_SWITCH", "", "nologo", "", false, ""},
         },
         {false, true, false, false, true, false}},
        // No global options: the program expands its file words itself through files().
        {qn::testing::source_path(DESCRIPTIONS_DIR) + "/textsweep/textsweep.opt",
         {
             {"d", "SIMPLE_SWITCH", "", "del_files", "", false, ""},
             {"fo", "SIMPLE_SWITCH", "", "file_output", "", false, ""},
             {"f", "SIMPLE_SWITCH", "", "find_first", "", false, ""},
             {"no", "SIMPLE_SWITCH", "", "no_output", "", false, ""},
             {"p", "SIMPLE_SWITCH", "", "print_line", "", false, ""},
             {"rf", "SIMPLE_SWITCH", "", "recurs_find", "", false, ""},
             {"r", "ONCE_SWITCH", "STRING", "replace_with", "", false, ""},
             {"s", "LIST_SWITCH", "STRING", "search_for", "", true, ""},
             {"l", "SIMPLE_SWITCH", "", "show_list", "", true, ""},
             {"w", "SIMPLE_SWITCH", "", "whole_words", "", false, ""},
         },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        RecordingReporter reporter;
        // Each case needs a new builder, because definitions add up over several loads.
        CMD_LINE_BULDER clb(reporter);
        clb.load(c.description);
        // A load that succeeds reports one message, the count of definitions, so a second report
        // means an error. A file that cannot be opened also gives a single report, but then the
        // rows below differ.
        EXPECT_EQ(reporter.reports.size(), 1u);
        EXPECT_EQ(rows_of(clb), c.rows);
        EXPECT_EQ(clb.options(), c.global);
    }
}

}  // namespace
