#include "generator/template_loader.h"

#include "environment/qn_environment.h"
#include "generator/text_case.h"

#include "files/text_lines.h"

#include <fstream>
#include <utility>

void TEMPLATE_LOADER::set_template_folder(std::optional<std::string> folder) {
    template_folder_ = std::move(folder);
}

void TEMPLATE_LOADER::set_template_name(std::string name) {
    template_name_ = std::move(name);
}

void TEMPLATE_LOADER::set_variable(std::string name, std::optional<std::string> value) {
    name = upper_ascii(name);
    if (value) {
        variables_[name] = std::move(*value);
    } else {
        variables_.erase(name);
    }
}

void TEMPLATE_LOADER::reset_variables() {
    variables_.clear();
}

std::string TEMPLATE_LOADER::template_path() const {
    if (!template_folder_ || template_folder_->empty()) return template_name_;
    if (template_folder_->back() == '/') return *template_folder_ + template_name_;
    return *template_folder_ + "/" + template_name_;
}

bool TEMPLATE_LOADER::is_available() const {
    std::ifstream file(template_path(), std::ios::binary);
    return file.is_open();
}

std::optional<TemplateLines> TEMPLATE_LOADER::get_text() {
    std::ifstream file(template_path(), std::ios::binary);
    if (!file.is_open()) {
        failure_ = "Cannot open template \"" + template_path() + "\"";
        return std::nullopt;
    }
    TemplateLines lines;
    std::string line;
    try {
        while (files::read_line(file, line)) lines.push_back(process_string(line));
    } catch (const TemplateFailure& failure) {
        failure_ = failure.what();
        return std::nullopt;
    }
    if (file.bad()) {
        failure_ = "Cannot read template \"" + template_path() + "\"";
        return std::nullopt;
    }
    return lines;
}

const std::string& TEMPLATE_LOADER::failure() const {
    return failure_;
}

TemplateLines TEMPLATE_LOADER::get_text_from_array(const TemplateLines& lines) const {
    TemplateLines result;
    result.reserve(lines.size());
    for (const auto& line : lines) result.push_back(process_string(line));
    return result;
}

std::string TEMPLATE_LOADER::process_string(const std::string& line) const {
    std::size_t open = line.find('%');
    if (open == std::string::npos) return line;
    std::string result;
    std::size_t next = 0;  // first character after the last closing "%"
    while (open != std::string::npos) {
        result.append(line, next, open - next);
        if (open + 1 == line.size()) throw TemplateFailure("Template scanning error");
        std::size_t close = line.find('%', open + 1);
        if (close == std::string::npos) throw TemplateFailure("Missing % in template string \"" + line + "\"");
        if (close == open + 1) {
            result += '%';
        } else {
            result += get_variable_value(line.substr(open + 1, close - open - 1));
        }
        next = close + 1;
        open = line.find('%', next);
    }
    result.append(line, next);
    return result;
}

std::string TEMPLATE_LOADER::get_variable_value(std::string name) const {
    name = upper_ascii(name);
    if (name.size() > 1 && name.front() == '$') return QN_ENVIRONMENT().variable(name.substr(1)).value_or("");
    auto found = variables_.find(name);
    return found == variables_.end() ? std::string() : found->second;
}

const std::optional<std::string>& TEMPLATE_LOADER::template_folder() const {
    return template_folder_;
}

const std::string& TEMPLATE_LOADER::template_name() const {
    return template_name_;
}

const std::map<std::string, std::string>& TEMPLATE_LOADER::variables() const {
    return variables_;
}
