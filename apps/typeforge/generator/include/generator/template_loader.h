#pragma once

#include "environment/qn_environment_common.h"
#include "files/file_system.h"

#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// Expanded lines of a template, line 1 first.
using TemplateLines = std::vector<std::string>;

// Why a template line cannot be expanded.
class TemplateFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads one template file and expands "%NAME%" references in each line against a table of
// variables, "%$NAME%" against the process environment and "%%" to one "%".
class TEMPLATE_LOADER {
public:
    void set_template_folder(std::optional<std::string> folder);
    void set_template_name(std::string name);
    // The name is compared upper-cased; a void value removes the variable.
    void set_variable(std::string name, std::optional<std::string> value);
    void reset_variables();

    // The current template can be opened for reading.
    bool is_available() const;
    // The expanded lines; void when the file cannot be read or a line is malformed, with the
    // reason in failure(). A template without lines gives an empty list.
    std::optional<TemplateLines> get_text();
    // The reason of the last void get_text.
    const std::string& failure() const;

    TemplateLines get_text_from_array(const TemplateLines& lines) const;
    // Throws TemplateFailure for a "%" that opens a reference nothing closes.
    std::string process_string(const std::string& line) const;
    // Empty text for an unknown variable or an unset environment variable.
    std::string get_variable_value(std::string name) const;

    // The template name alone without a folder, else joined to the folder.
    std::string template_path() const;
    // The current template opened for reading, or a stream that is not open.
    std::ifstream open_file() const;

    const std::optional<std::string>& template_folder() const;
    const std::string& template_name() const;
    // The variables' names, upper-cased in ascending order, and their values at the same
    // positions.
    const std::vector<std::string>& var_names() const;
    const std::vector<std::string>& var_values() const;

    static const files::FileSystem& file_sys();
    // The plain process environment, without the registry's settings.
    static const QN_ENVIRONMENT_COMMON& environment();

private:
    // Where the upper-cased name stands in var_names, or would stand; lookups are binary searches.
    std::size_t var_position(const std::string& name) const;
    bool has_var_at(std::size_t position, const std::string& name) const;

    std::optional<std::string> template_folder_;
    std::string template_name_;
    std::vector<std::string> var_names_;
    std::vector<std::string> var_values_;
    std::string failure_;
};
