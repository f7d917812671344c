#pragma once

#include "optgen/arg_type.h"
#include "optgen/arg_type_definition.h"
#include "optgen/option_reporter.h"

#include <optional>
#include <string>
#include <vector>

class SCANNER;

// Reads option descriptions into one list of switch definitions and writes the Eiffel class
// OPTIONS_SERVER from it. Errors and progress go to the reporter by code.
class CMD_LINE_BULDER {
public:
    // `reporter` must outlive the builder.
    explicit CMD_LINE_BULDER(OptionReporter& reporter);

    // Reads and parses a description file (OG1 when it cannot be read, also for want of memory),
    // then reports OGI01 with the number of definitions so far.
    void load(const std::string& file_name);
    // Parses the lines of one description and adds its definitions; stops at the first error,
    // keeping what was added. True without error.
    bool scan(const std::vector<std::string>& text);

    // Writes the class through a temporary file, so a failed write leaves no file behind (OG1);
    // reports OGI02.
    void generate(const std::string& file_name);
    // The text of the class, each line ended by CR LF.
    std::string generate_class() const;

    // In variable-name order.
    const std::vector<ARG_TYPE_DEFINITION>& arguments() const;
    // The options of the program's plain file words.
    const OptionFlags& options() const;

private:
    bool scan_options(SCANNER& sc);
    bool scan_entry(SCANNER& sc);
    bool scan_switch_parts(SCANNER& sc, ARG_TYPE_DEFINITION& d);
    bool scan_values(SCANNER& sc, ARG_TYPE_DEFINITION& d);
    bool scan_begin_values(SCANNER& sc, ARG_TYPE_DEFINITION& d);
    bool scan_opts(SCANNER& sc, ARG_TYPE_DEFINITION& d);
    bool has_var_name(const std::string& name) const;
    bool has_switch_name(const ARG_TYPE& t) const;
    void insert(ARG_TYPE_DEFINITION d);
    void expected(const Parameter& what, const SCANNER& sc);

    void generate_cmdline_parser(std::string& text) const;
    void generate_data(std::string& text) const;

    OptionReporter& reporter_;
    std::vector<ARG_TYPE_DEFINITION> arguments_;
    OptionFlags options_{};
};
