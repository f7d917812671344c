/*
 * Expands template lines against variables held in two parallel lists, the names sorted and each
 * value at its name's index. get_text opens the file anew on each call, passes every line through
 * process_string and turns a TemplateFailure into a stored reason and a void result, while
 * get_text_from_array lets the exception through. The binary search works only while names are
 * upper-cased before they are stored or looked up.
 */
#include "generator/template_loader.h"

#include "generator/text_case.h"

#include "files/text_lines.h"

#include <algorithm>
#include <utility>

void TEMPLATE_LOADER::set_template_folder(std::optional<std::string> folder) {
    template_folder_ = std::move(folder);
}

void TEMPLATE_LOADER::set_template_name(std::string name) {
    template_name_ = std::move(name);
}

void TEMPLATE_LOADER::set_variable(std::string name, std::optional<std::string> value) {
    name = upper_ascii(name);
    const std::size_t position = var_position(name);
    const auto at = [position](auto& list) { return list.begin() + static_cast<std::ptrdiff_t>(position); };
    // Both lists change together at the same position, or values would slip to other names. With A
    // and C stored, B finds position 1 and goes between them. A void value for an unknown name
    // changes nothing.
    if (has_var_at(position, name)) {
        if (value) {
            var_values_[position] = std::move(*value);
        } else {
            var_names_.erase(at(var_names_));
            var_values_.erase(at(var_values_));
        }
    } else if (value) {
        var_names_.insert(at(var_names_), std::move(name));
        var_values_.insert(at(var_values_), std::move(*value));
    }
}

void TEMPLATE_LOADER::reset_variables() {
    var_names_.clear();
    var_values_.clear();
}

std::string TEMPLATE_LOADER::template_path() const {
    return file_sys().concat(template_folder_.value_or(""), template_name_);
}

std::ifstream TEMPLATE_LOADER::open_file() const {
    return std::ifstream(template_path(), std::ios::binary);
}

bool TEMPLATE_LOADER::is_available() const {
    return open_file().is_open();
}

std::optional<TemplateLines> TEMPLATE_LOADER::get_text() {
    std::ifstream file = open_file();
    if (!file.is_open()) {
        failure_ = "Cannot open template \"" + template_path() + "\"";
        return std::nullopt;
    }
    // Lines gathered before a malformed one are dropped with this list, so a caller never sees
    // part of a template.
    TemplateLines lines;
    std::string line;
    try {
        while (files::read_line(file, line)) lines.push_back(process_string(line));
    } catch (const TemplateFailure& failure) {
        failure_ = failure.what();
        return std::nullopt;
    }
    // The loop ends alike at the end of the file and on a read error; only bad() tells them apart.
    if (file.bad()) {
        failure_ = "Cannot read template \"" + template_path() + "\"";
        return std::nullopt;
    }
    // Success leaves failure_ as it was, so it may still hold the reason of an earlier call.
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

// Copies the text between references and replaces each reference in one pass. For "a%X%b%%" with X
// set to "1", the first pair opens at 1 and closes at 3, giving "a1"; the second opens at 5 and
// closes at 6, adding "b%", and the result is "a1b%".
std::string TEMPLATE_LOADER::process_string(const std::string& line) const {
    std::size_t open = line.find('%');
    if (open == std::string::npos) return line;
    std::string result;
    std::size_t next = 0;  // first character after the last closing "%"
    while (open != std::string::npos) {
        result.append(line, next, open - next);
        // A "%" as the last character, as in "50%", has its own message; one with text but no
        // closing "%" after it gets the next.
        if (open + 1 == line.size()) throw TemplateFailure("Template scanning error");
        std::size_t close = line.find('%', open + 1);
        if (close == std::string::npos) throw TemplateFailure("Missing % in template string \"" + line + "\"");
        if (close == open + 1) {
            result += '%';
        } else {
            result += get_variable_value(line.substr(open + 1, close - open - 1));
        }
        next = close + 1;
        // The search goes on in the line, not in the result, so a "%" inside a variable's value is
        // never expanded.
        open = line.find('%', next);
    }
    result.append(line, next);
    return result;
}

std::string TEMPLATE_LOADER::get_variable_value(std::string name) const {
    name = upper_ascii(name);
    // The name is already upper-cased here, so "%$Path%" asks the environment for PATH. A lone "$"
    // is looked up as an ordinary variable.
    if (name.size() > 1 && name.front() == '$') return environment().variable(name.substr(1)).value_or("");
    const std::size_t position = var_position(name);
    return has_var_at(position, name) ? var_values_[position] : std::string();
}

const std::optional<std::string>& TEMPLATE_LOADER::template_folder() const {
    return template_folder_;
}

const std::string& TEMPLATE_LOADER::template_name() const {
    return template_name_;
}

const std::vector<std::string>& TEMPLATE_LOADER::var_names() const {
    return var_names_;
}

const std::vector<std::string>& TEMPLATE_LOADER::var_values() const {
    return var_values_;
}

const files::FileSystem& TEMPLATE_LOADER::file_sys() {
    return files::FileSystem::instance();
}

const QN_ENVIRONMENT_COMMON& TEMPLATE_LOADER::environment() {
    // Built on the first call and shared by all loaders.
    static const QN_ENVIRONMENT_COMMON process_environment;
    return process_environment;
}

std::size_t TEMPLATE_LOADER::var_position(const std::string& name) const {
    // Gives the list's size when every stored name sorts before this one, which is why has_var_at
    // checks the range before it compares.
    return static_cast<std::size_t>(std::ranges::lower_bound(var_names_, name) - var_names_.begin());
}

bool TEMPLATE_LOADER::has_var_at(std::size_t position, const std::string& name) const {
    return position < var_names_.size() && var_names_[position] == name;
}
