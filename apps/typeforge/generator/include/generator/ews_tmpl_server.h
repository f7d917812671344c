#pragma once

#include "generator/template_loader.h"

#include "files/file_failure.h"
#include "files/safe_file_writer.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

class MESSAGE_SERVER;

// One variable of an expansion, name first; a void value leaves the variable unset.
using TemplateVariable = std::pair<std::string, std::optional<std::string>>;
// Applied in order, so of two pairs with the same name the later one wins.
using TemplateVariables = std::vector<TemplateVariable>;

// The model's one door to its templates: expands a template of the template folder and hands
// the text back or writes it to a file with CR LF line ends. A template that is missing or
// malformed is reported as message 2, a file that cannot be replaced with the step that failed
// and the system's reason, a folder that cannot be made once, when a file needs it.
class EWS_TMPL_SERVER {
public:
    // The template folder lies below `qn_bin`, or below the current folder without it.
    // `messages` must outlive the service.
    EWS_TMPL_SERVER(const std::optional<std::string>& qn_bin, MESSAGE_SERVER& messages);

    const std::string& templ_dir() const;
    TEMPLATE_LOADER& tl();

    std::optional<TemplateLines> get_text(const std::string& name, const TemplateVariables& variables);
    // Every line followed by CR LF.
    std::optional<std::string> get_string(const std::string& name, const TemplateVariables& variables);
    // The first line without its end; void for a template without lines.
    std::optional<std::string> get_line(const std::string& name, const TemplateVariables& variables);
    // Writes the expanded lines to `path`; false, and the file untouched, after a report.
    bool write(const std::string& name, const TemplateVariables& variables, const std::string& path);
    // Replaces `path` with `text` byte for byte; false, and the old content kept, after a report
    // of the file, or of its folder when that could not be made.
    bool write_file(const std::string& path, const std::string& text);
    // The new content of `path`, which replaces the file once committed and goes out byte for
    // byte; null after a report of why it could not be created.
    std::unique_ptr<files::SafeFileWriter> get_file(const std::string& path);
    // Every line followed by CR LF.
    static void write_tmpl(files::SafeFileWriter& file, const TemplateLines& lines);
    // Makes the folder with its missing parents. A folder that cannot be made is reported only
    // when a file cannot be created in it: a later step may make it after all.
    void make_folder(const std::string& folder);

    // Every line followed by CR LF.
    static std::string crlf_text(const TemplateLines& lines);

private:
    void report_template(const std::string& name, const std::optional<std::string>& failure);
    void report_file(const std::string& path, const files::FileFailure& failure);
    // Creates the file, fills it and commits it; false after a report.
    bool fill_file(const std::string& path, const std::function<void(files::SafeFileWriter&)>& fill);

    // Folders that could not be made, by absolute path, with the error; cleared once reported.
    std::map<std::string, std::error_code> unmade_folders_;
    std::string templ_dir_;
    TEMPLATE_LOADER tl_;
    MESSAGE_SERVER& messages_;
};
