/*
 * Expands templates through one shared loader and writes text through writers that replace their
 * target only on commit. The calls that take a template name build on get_text, which clears the
 * loader's variables and sets them anew, so nothing carries over from an earlier expansion. Both
 * write and write_file end in fill_file, which gets its writer from get_file and reports whatever
 * fails after that. make_folder only records an error, and report_file looks it up when a file
 * cannot be created.
 */
#include "generator/ews_tmpl_server.h"

#include "typeforge_messages/message_server.h"

#include "messages/file_failure_parameters.h"
#include "files/file_system.h"
#include "files/text_lines.h"

#include <filesystem>

namespace {

// One spelling per file or folder, whether named relative or absolute, with or without a
// trailing separator.
std::filesystem::path absolute_path(const std::filesystem::path& path) {
    std::error_code failure;
    const std::filesystem::path absolute = std::filesystem::absolute(path, failure);
    const std::filesystem::path normal = (failure ? path : absolute).lexically_normal();
    // A trailing separator leaves the path without a file name, and parent_path then drops just
    // that separator: "/w/out/./gen/" normalises to "/w/out/gen/" and ends as "/w/out/gen". The
    // unmade folders are keyed by this spelling, so recording and lookup must both go through
    // here.
    return normal.has_filename() ? normal : normal.parent_path();
}

const char* const template_subfolder = "template/platform/win32/com";

std::string template_folder(const std::optional<std::string>& qn_bin) {
    if (!qn_bin) return template_subfolder;
    // Both "C:/qn" and "C:/qn/" give "C:/qn/template/platform/win32/com".
    if (!qn_bin->empty() && qn_bin->back() == '/') return *qn_bin + template_subfolder;
    return *qn_bin + "/" + template_subfolder;
}

}  // namespace

EWS_TMPL_SERVER::EWS_TMPL_SERVER(const std::optional<std::string>& qn_bin, MESSAGE_SERVER& messages)
    : templ_dir_(template_folder(qn_bin)), messages_(messages) {
    tl_.set_template_folder(templ_dir_);
}

const std::string& EWS_TMPL_SERVER::templ_dir() const {
    return templ_dir_;
}

TEMPLATE_LOADER& EWS_TMPL_SERVER::tl() {
    return tl_;
}

std::optional<TemplateLines> EWS_TMPL_SERVER::get_text(const std::string& name, const TemplateVariables& variables) {
    tl_.set_template_name(name);
    // Checked ahead of the expansion so that a template that cannot be opened is reported without
    // a reason, while a failure in get_text below carries the loader's text.
    if (!tl_.is_available()) {
        report_template(name, std::nullopt);
        return std::nullopt;
    }
    tl_.reset_variables();
    for (const auto& [variable, value] : variables) tl_.set_variable(variable, value);
    auto lines = tl_.get_text();
    if (!lines) report_template(name, tl_.failure());
    return lines;
}

std::optional<std::string> EWS_TMPL_SERVER::get_string(const std::string& name, const TemplateVariables& variables) {
    auto lines = get_text(name, variables);
    if (!lines) return std::nullopt;
    return crlf_text(*lines);
}

std::optional<std::string> EWS_TMPL_SERVER::get_line(const std::string& name, const TemplateVariables& variables) {
    auto lines = get_text(name, variables);
    // An empty template gives void without any report; only a failed expansion has been reported
    // by get_text.
    if (!lines || lines->empty()) return std::nullopt;
    return lines->front();
}

bool EWS_TMPL_SERVER::write(const std::string& name, const TemplateVariables& variables, const std::string& path) {
    auto lines = get_text(name, variables);
    // The expansion is complete before the file is created, so a malformed template never gets as
    // far as the target.
    if (!lines) return false;
    return fill_file(path, [&lines](files::SafeFileWriter& file) { write_tmpl(file, *lines); });
}

bool EWS_TMPL_SERVER::write_file(const std::string& path, const std::string& text) {
    return fill_file(path, [&text](files::SafeFileWriter& file) { file.write(text.data(), text.size()); });
}

std::unique_ptr<files::SafeFileWriter> EWS_TMPL_SERVER::get_file(const std::string& path) {
    try {
        return std::make_unique<files::SafeFileWriter>(path);
    } catch (const files::FileFailure& failure) {
        report_file(path, failure);
        return nullptr;
    }
}

void EWS_TMPL_SERVER::write_tmpl(files::SafeFileWriter& file, const TemplateLines& lines) {
    const std::string text = crlf_text(lines);
    file.write(text.data(), text.size());
}

bool EWS_TMPL_SERVER::fill_file(const std::string& path, const std::function<void(files::SafeFileWriter&)>& fill) {
    auto file = get_file(path);
    if (!file) return false;
    try {
        fill(*file);
        // The commit comes last: if fill throws, it is skipped and the writer is destroyed
        // uncommitted.
        file->commit();
        return true;
    } catch (const files::FileFailure& failure) {
        report_file(path, failure);
        return false;
    }
}

void EWS_TMPL_SERVER::make_folder(const std::string& folder) {
    // A new failure overwrites an entry that was already reported and cleared, so the folder can
    // be reported again.
    if (const std::error_code failure = files::FileSystem::instance().make_folders(folder))
        unmade_folders_.insert_or_assign(absolute_path(folder).string(), failure);
}

void EWS_TMPL_SERVER::report_file(const std::string& path, const files::FileFailure& failure) {
    // Only a failed create can be the folder's fault; later steps already had a file to work on.
    if (failure.step() == files::Step::create) {
        const std::filesystem::path folder = absolute_path(path).parent_path();
        std::error_code missing;
        const auto unmade = unmade_folders_.find(folder.string());
        // The folder may have been made since the failure was recorded, and then the file's own
        // failure is reported below. Only the direct parent is looked up, not folders further up.
        if (unmade != unmade_folders_.end() && !std::filesystem::is_directory(folder, missing)) {
            // The folder's own failure is the one to tell, once for all the files it holds.
            if (unmade->second) messages_.pm().error(MESSAGE_CODE::unmade_folder, {unmade->first, unmade->second.message()});
            // The entry stays with a cleared code. Of three files in one unmade folder, the first
            // reports the folder and the other two return here silently, though their callers
            // still learn of the failure.
            unmade->second.clear();
            return;
        }
    }
    messages_.pm().error(MESSAGE_CODE::step_failed, file_failure_parameters(path, failure));
}

std::string EWS_TMPL_SERVER::crlf_text(const TemplateLines& lines) {
    std::string text;
    for (const auto& line : lines) files::append_crlf_line(text, line);
    return text;
}

void EWS_TMPL_SERVER::report_template(const std::string& name, const std::optional<std::string>& failure) {
    Parameters parameters{templ_dir_, name};
    // The message has a third parameter only when the loader gave a reason.
    if (failure) parameters.emplace_back(*failure);
    messages_.pm().error(MESSAGE_CODE::cannot_find_template, std::move(parameters));
}
