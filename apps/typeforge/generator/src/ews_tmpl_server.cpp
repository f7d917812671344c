#include "generator/ews_tmpl_server.h"

#include "typeforge_messages/message_server.h"

#include "files/safe_file_writer.h"
#include "files/text_lines.h"

#include <exception>

namespace {

const char* const template_subfolder = "template/platform/win32/com";

std::string template_folder(const std::optional<std::string>& qn_bin) {
    if (!qn_bin) return template_subfolder;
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
    if (!lines || lines->empty()) return std::nullopt;
    return lines->front();
}

bool EWS_TMPL_SERVER::write(const std::string& name, const TemplateVariables& variables, const std::string& path) {
    auto lines = get_text(name, variables);
    if (!lines) return false;
    return write_file(path, crlf_text(*lines));
}

bool EWS_TMPL_SERVER::write_file(const std::string& path, const std::string& text) {
    try {
        files::SafeFileWriter file(path);
        file.write(text.data(), text.size());
        file.commit();
        return true;
    } catch (const std::exception&) {
        messages_.pm().error(MESSAGE_CODE::cannot_open_file, {path});
        return false;
    }
}

std::string EWS_TMPL_SERVER::crlf_text(const TemplateLines& lines) {
    std::string text;
    for (const auto& line : lines) files::append_crlf_line(text, line);
    return text;
}

void EWS_TMPL_SERVER::report_template(const std::string& name, const std::optional<std::string>& failure) {
    Parameters parameters{templ_dir_, name};
    if (failure) parameters.emplace_back(*failure);
    messages_.pm().error(MESSAGE_CODE::cannot_find_template, std::move(parameters));
}
