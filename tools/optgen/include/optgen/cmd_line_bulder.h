#pragma once

#include "optgen/arg_type.h"
#include "optgen/arg_type_definition.h"
#include "optgen/option_reporter.h"
#include "optgen/switch_options.h"
#include "optgen/tokens.h"

#include "msgproject/scanner.h"

#include <optional>
#include <string>
#include <vector>

// Reads option descriptions into one list of switch definitions and writes the Eiffel class
// OPTIONS_SERVER from it. Errors and progress go to the reporter by code. Its options are those
// of the program's plain file words, switched on by the "options" sections.
class CMD_LINE_BULDER : public SwitchOptions {
public:
    // `reporter` must outlive the builder.
    explicit CMD_LINE_BULDER(OptionReporter& reporter);

    // Reads and parses a description file (OG1 when it cannot be read, also for want of memory),
    // then reports OGI01 with the number of definitions so far.
    void load(const std::string& file_name);
    // The lines of a description file; none, with OG1 and the reason, when it cannot be read.
    std::optional<std::vector<std::string>> open(const std::string& file_name);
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
    // The keyword table.
    static constexpr TOKENS tokens{};

private:
    // OG1 for a file that does not fit in memory.
    void report_lack_of_memory(const std::string& file_name);
    // scan over sc.
    bool scan_text();
    bool scan_options();
    bool scan_entry();
    bool scan_switch_parts(ARG_TYPE_DEFINITION& d);
    bool scan_values(ARG_TYPE_DEFINITION& d);
    bool scan_begin_values(ARG_TYPE_DEFINITION& d);
    bool scan_opts(ARG_TYPE_DEFINITION& d);
    bool has_var_name(const std::string& name) const;
    bool has_switch_name(const ARG_TYPE& t) const;
    void insert(ARG_TYPE_DEFINITION d);
    void expected(const Parameter& what);

    void generate_cmdline_parser(std::string& text) const;
    void generate_data(std::string& text) const;
    // The set_opt line of the plain file words.
    std::string set_file_opt_str() const;

    OptionReporter& reporter_;
    std::vector<ARG_TYPE_DEFINITION> arguments_;
    // The scanner of the description being read.
    std::optional<SCANNER> sc;
};
