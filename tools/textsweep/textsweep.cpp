#include "textsweep.h"

#include "input_file.h"
#include "candidate_lines.h"

#include "files/safe_file_writer.h"

#include <sys/stat.h>
#include <unistd.h>

#include <exception>
#include <system_error>
#include <optional>

namespace {

constexpr const char* output_file_name = "textsweep.out";

const char* const usage_lines[] = {
    "\nUsage : ",
    "\ttextsweep <option(s)> file(s)",
    "\tOption :",
    "\t\t -l  - list files",
    "\t\t -no - disable output to standard output",
    "\t\t -fo - redirect output to 'textsweep.out'",
    "\t\t -rf - find files recursively",
    "\t\t -d  - delete files",
    "\t\t -p  - print matching lines",
    "\t\t -s:<text>  - search for <text>",
    "\t\t -r:<text>  - replace with <text>",
    "\t\t -f  - search for first occurrence of <text>",
    "\t\t -w  - search for whole words only",
};

Parameter optional_parameter(const std::optional<std::string>& s) {
    return s ? Parameter(*s) : Parameter();
}

}  // namespace

TEXTSWEEP::TEXTSWEEP(int argc, const char* const* argv) {
    OPTIONS_SERVER options(argc, argv);
    process(options);
}

void TEXTSWEEP::process(OPTIONS_SERVER& options) {
    pm().set_echo(true);
    if (options.has_error) {
        report_argument_error(options);
        pm().error(MESSAGE_CODE::command_line_error, {});
        disp_description();
    } else {
        // Names found through a pattern keep their folder, so the file worked on is the one found.
        const Words files = options.files(true, options.recurs_find, false, true, true).value_or(Words{});
        if (options.arguments.empty()) {
            disp_description();
        } else {
            set_output(options);
            act(options, files);
        }
    }
    if (pm().messages_count() > pm().errors_count()) pm().display(std::string(), std::string());
    if (report_failed_output(MESSAGE_CODE::cannot_close)) write_failed_ = true;
}

int TEXTSWEEP::exit_code() const {
    return write_failed_ ? 1 : 0;
}

void TEXTSWEEP::report_argument_error(const OPTIONS_SERVER& options) {
    if (!options.last_error()) return;
    const ARG_ERROR& e = *options.last_error();
    switch (e.code()) {
        case 1:
            pm().message(MESSAGE_CODE::unknown_switch, {optional_parameter(e.type()), optional_parameter(e.name())});
            break;
        case 2:
            pm().message(MESSAGE_CODE::invalid_value, {optional_parameter(e.type())});
            break;
        case 3:
            pm().message(MESSAGE_CODE::invalid_switch_value,
                         {e.param(), optional_parameter(e.name()), optional_parameter(e.type()), "<>"});
            break;
        case 4:
            pm().message(MESSAGE_CODE::number_of_values, {optional_parameter(e.name())});
            break;
        default:
            break;
    }
}

void TEXTSWEEP::set_output(const OPTIONS_SERVER& options) {
    if (options.file_output) {
        po().make(output_file_name, options.no_output ? PROJECT_OUTPUT::file_only : PROJECT_OUTPUT::screen_and_file);
    } else {
        po().make(std::nullopt, options.no_output ? PROJECT_OUTPUT::nowhere : PROJECT_OUTPUT::screen_only);
    }
}

void TEXTSWEEP::act(const OPTIONS_SERVER& options, const Words& files) {
    if (options.show_list) show_list(files);
    if (options.del_files) {
        pm().info(MESSAGE_CODE::deleting, {});
        if (files.empty()) {
            show_list(files);
        } else {
            delete_files(files);
        }
    }
    if (options.search_for) {
        search(options, *options.search_for, files);
    } else if (options.replace_with) {
        pm().error(MESSAGE_CODE::command_needs_search_text, {});
        disp_description();
    }
}

void TEXTSWEEP::search(const OPTIONS_SERVER& options, const Words& texts, const Words& files) {
    const bool several = texts.size() > 1;
    if (options.replace_with) {
        if (several) {
            pm().info(MESSAGE_CODE::to_replace_texts, {*options.replace_with});
        } else {
            pm().info(MESSAGE_CODE::to_replace_text, {texts.empty() ? "" : texts.front(), *options.replace_with});
        }
        if (files.empty()) {
            show_list(files);
        } else {
            replace(*options.replace_with, texts, files, options.whole_words);
        }
        return;
    }
    if (!options.print_line) {
        if (several) {
            pm().info(MESSAGE_CODE::finding_texts, {});
        } else {
            pm().info(MESSAGE_CODE::finding_text, Parameters(texts.begin(), texts.end()));
        }
    }
    if (files.empty()) {
        show_list(files);
    } else {
        find(texts, files, options.find_first, options.whole_words, options.print_line);
    }
}

void TEXTSWEEP::show_list(const Words& files) {
    if (files.empty()) {
        pm().info(MESSAGE_CODE::no_files, {});
        return;
    }
    for (std::size_t i = 0; i < files.size(); ++i) pm().info(MESSAGE_CODE::numbered_file, {i + 1, files[i]});
}

void TEXTSWEEP::delete_files(const Words& files) {
    for (const auto& file : files) {
        pm().info(MESSAGE_CODE::to_delete, {file});
        if (delete_file(file)) {
            pm().info(MESSAGE_CODE::one_file_deleted, {});
        } else {
            pm().message(MESSAGE_CODE::cannot_delete, {file});
        }
    }
}

bool TEXTSWEEP::delete_file(const std::string& name) {
    struct stat st {};
    if (::lstat(name.c_str(), &st) != 0) return false;
    // A file without a write bit is kept, as on the system whose tools this follows.
    if (!S_ISLNK(st.st_mode) &&
        ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(name.c_str(), W_OK) != 0))
        return false;
    return ::unlink(name.c_str()) == 0;
}

void TEXTSWEEP::find(const Words& texts, const Words& files, bool first, bool whole_words, bool print_line) {
    LineMatcher matcher(texts, whole_words);
    for (const auto& file : files) {
        const std::optional<std::string> bytes = open_file(file, false);
        if (bytes) find_in(file, *bytes, texts, matcher, first, print_line);
    }
}

std::optional<std::string> TEXTSWEEP::open_file(const std::string& name, bool write) {
    std::optional<InputFile> input;
    try {
        input.emplace(name);
    } catch (const std::system_error&) {
        pm().message(MESSAGE_CODE::cannot_open, {name});
        return std::nullopt;
    }
    if (write && !input->is_writable()) {
        pm().message(MESSAGE_CODE::cannot_open, {name});
        return std::nullopt;
    }
    std::optional<std::string> bytes;
    try {
        bytes = input->read_all();
    } catch (const std::system_error&) {
        bytes.reset();
    }
    // A file that cannot be read and one that is not text both fail the work on it.
    if (!bytes || is_binary(*bytes)) {
        pm().message(MESSAGE_CODE::cannot_work_on, {name});
        return std::nullopt;
    }
    return bytes;
}

void TEXTSWEEP::find_in(const std::string& file, std::string_view bytes, const Words& texts, LineMatcher& matcher,
                        bool first, bool print_line) {
    const bool several = texts.size() > 1;
    bool matched = false;
    CandidateLines lines(bytes, texts);
    while (lines.next()) {
        const std::string_view line = lines.line();
        if (line.empty()) continue;
        std::size_t p = matcher.substrings_index(line, 1);
        if (p == 0) continue;
        if (!matched) {
            matched = true;
            ++files_found_;
            if (!print_line) pm().info(MESSAGE_CODE::numbered_file, {files_found_, file});
        }
        if (print_line) {
            if (several) {
                pm().info(MESSAGE_CODE::print_file_line, {file, std::string(line)});
            } else {
                pm().info(MESSAGE_CODE::print_line, {std::string(line)});
            }
        }
        if (first) {
            if (!print_line) pm().info(MESSAGE_CODE::position_found, {lines.number(), p});
            return;
        }
        if (print_line) continue;
        while (p > 0) {
            pm().info(MESSAGE_CODE::position_found, {lines.number(), p});
            p += matcher.found_text().size();
            p = p > line.size() ? 0 : matcher.substrings_index(line, p);
        }
    }
}

void TEXTSWEEP::replace(const std::string& replacement, const Words& texts, const Words& files, bool whole_words) {
    LineMatcher matcher(texts, whole_words);
    for (const auto& file : files) {
        std::optional<std::string> bytes = open_file(file, true);
        if (!bytes) continue;
        const int count = replace_in(file, *bytes, texts, matcher, replacement);
        if (count == 0) continue;
        if (write_back(file, *bytes)) {
            pm().info(MESSAGE_CODE::made_replacements, {count});
        } else {
            pm().message(MESSAGE_CODE::cannot_close, {file});
            write_failed_ = true;
        }
    }
}

int TEXTSWEEP::replace_in(const std::string& file, std::string& bytes, const Words& texts, LineMatcher& matcher,
                          const std::string& replacement) {
    int count = 0;
    std::string result;
    std::size_t copied = 0;
    CandidateLines lines(bytes, texts);
    while (lines.next()) {
        const std::string_view original = lines.line();
        if (original.empty()) continue;
        std::size_t p = matcher.substrings_index(original, 1);
        if (p == 0) continue;
        if (count == 0) pm().info(MESSAGE_CODE::replaced_in_file, {++files_changed_, file});
        std::string line(original);
        while (p > 0) {
            const std::string& found = matcher.found_text();
            const std::string inserted = LineMatcher::evaluate_replacement(found, replacement);
            line.replace(p - 1, found.size(), inserted);
            ++count;
            p += inserted.size();
            p = p > line.size() ? 0 : matcher.substrings_index(line, p);
        }
        result.append(bytes, copied, lines.offset() - copied);
        result += line;
        copied = lines.offset() + original.size();
    }
    if (count > 0) {
        result.append(bytes, copied);
        bytes = std::move(result);
    }
    return count;
}

bool TEXTSWEEP::write_back(const std::string& file, const std::string& bytes) {
    try {
        // Like other tools that edit in place, a sweep over many files is not synced file by file.
        files::SafeFileWriter writer(file, files::Durability::unsynced);
        writer.write(bytes.data(), bytes.size());
        writer.commit();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void TEXTSWEEP::disp_description() {
    for (const char* line : usage_lines) po().putln(line);
}
