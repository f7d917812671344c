/*
 * Builds a registry in memory from the text of REGEDIT4 files. read_registry_folder collects and
 * sorts the files and passes each text to read_reg_file, which checks the header and hands the
 * remaining lines to one RegFileReader in order. The order matters, since a key line sets the key
 * that the following value lines change. Faults in a line travel as MalformedLine up to the loop
 * over the lines, which reports them and goes on with the next line.
 */
#include "reg_file_reader.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <stdexcept>
#include <vector>

namespace win32 {
namespace {

// A line the reader cannot take; the text says why.
class MalformedLine : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

bool starts_with_ignoring_case(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && equal_ignoring_ascii_case(text.substr(0, prefix.size()), prefix);
}

// Reads a quoted string from the front of text, in which \\ and \" stand for \ and ".
std::string quoted_string(std::string_view& text) {
    // On return text starts just after the closing quote, so the caller can go on with what
    // follows.
    if (text.empty() || text.front() != '"') throw MalformedLine("a quoted string is expected");
    std::string result;
    for (std::size_t position = 1; position < text.size(); ++position) {
        const char c = text[position];
        if (c == '"') {
            text.remove_prefix(position + 1);
            return result;
        }
        if (c == '\\') {
            // The index moves on to the escaped character, which the line below appends, so a\\b
            // is read as a\b. A backslash at the very end of the text fails here before anything
            // past the end is read.
            if (++position == text.size() || (text[position] != '\\' && text[position] != '"'))
                throw MalformedLine("a backslash must be doubled or escape a quote");
        }
        result += text[position];
    }
    throw MalformedLine("the closing quote is missing");
}

DWORD dword_value(std::string_view digits) {
    DWORD value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    // The end check refuses trailing characters such as the g in "1g", which from_chars would
    // leave unread. "10" gives 16, and a "0x" prefix is refused because reading stops at the x.
    if (digits.empty() || digits.size() > 8 || error != std::errc() || end != digits.data() + digits.size())
        throw MalformedLine("dword: needs 1 to 8 hexadecimal digits");
    return value;
}

// Applies lines to the registry one at a time and remembers the current key between them. The
// registry must outlive the reader.
class RegFileReader {
public:
    explicit RegFileReader(Registry& registry) : registry_(registry) {}

    void read_line(std::string_view line) {
        line = trimmed(line);
        if (line.empty() || line.front() == ';') return;
        if (line.front() == '[') {
            read_key_line(line);
        } else {
            read_value_line(line);
        }
    }

private:
    RegistryKey& hive(std::string_view name) {
        if (equal_ignoring_ascii_case(name, std::string_view("HKEY_CLASSES_ROOT"))) return registry_.classes_root;
        if (equal_ignoring_ascii_case(name, std::string_view("HKEY_CURRENT_USER"))) return registry_.current_user;
        if (equal_ignoring_ascii_case(name, std::string_view("HKEY_LOCAL_MACHINE"))) return registry_.local_machine;
        throw MalformedLine("unknown hive \"" + std::string(name) + "\"");
    }

    static std::vector<std::string_view> key_path(std::string_view path) {
        std::vector<std::string_view> components;
        while (true) {
            const std::size_t backslash = path.find('\\');
            components.push_back(path.substr(0, backslash));
            // Refuses an empty path and a leading, trailing or doubled backslash, so no key with
            // an empty name is added.
            if (components.back().empty()) throw MalformedLine("empty key name");
            if (backslash == std::string_view::npos) return components;
            path.remove_prefix(backslash + 1);
        }
    }

    // "[path]" adds the key and its parents; "[-path]" removes the key with its subkeys.
    void read_key_line(std::string_view line) {
        // Cleared first, so that values after a bad or a removing key line are refused instead of
        // landing in the previous key, and no pointer to a removed key is kept.
        key_ = nullptr;
        if (line.back() != ']') throw MalformedLine("a key line must end with ']'");
        std::string_view path = line.substr(1, line.size() - 2);
        const bool removes = !path.empty() && path.front() == '-';
        if (removes) path.remove_prefix(1);
        const std::vector<std::string_view> components = key_path(path);
        RegistryKey* key = &hive(components.front());
        if (removes && components.size() == 1) throw MalformedLine("a hive cannot be removed");
        // For a removal the walk stops at the parent: HKEY_CURRENT_USER\A\B has three components,
        // so only A is entered and B is then removed from it. All checks are done by now, so a
        // refused line adds no keys.
        const std::size_t last = removes ? components.size() - 1 : components.size();
        for (std::size_t index = 1; index < last; ++index) key = &key->subkey(components[index]);
        if (removes) {
            key->remove_subkey(components.back());
        } else {
            key_ = key;
        }
    }

    // @=... or "name"=..., with a quoted string, dword:hex, or - to remove the value.
    void read_value_line(std::string_view line) {
        if (!key_) throw MalformedLine("a value outside a key");
        std::string name;
        if (line.front() == '@') {
            line.remove_prefix(1);
        } else {
            name = quoted_string(line);
        }
        line = trimmed(line);
        if (line.empty() || line.front() != '=') throw MalformedLine("'=' is expected after the value name");
        line = trimmed(line.substr(1));
        // Only an unquoted - removes the value; one in quotes reaches the string branch and is
        // stored as text.
        if (line == "-") {
            key_->remove_value(name);
        } else if (starts_with_ignoring_case(line, "dword:")) {
            key_->set_value(name, dword_value(line.substr(6)));
        } else if (!line.empty() && line.front() == '"') {
            std::string text = quoted_string(line);
            // Tested before the value is stored, so a line with trailing text changes nothing.
            if (!trimmed(line).empty()) throw MalformedLine("text after the closing quote");
            key_->set_value(name, std::move(text));
        } else {
            throw MalformedLine("only strings and dword: values are read");
        }
    }

    Registry& registry_;
    // Where value lines go; null before the first key and after a key line that failed.
    RegistryKey* key_ = nullptr;
};

// The files are read again for every hive a program opens; what is wrong in them is told once
// a process, as long as the line says the same.
void report_once(const std::string& report, std::string_view line) {
    // Never deleted, so it can still be used while static objects are destroyed at exit.
    static auto* told = new std::set<std::string>;
    // The line's text is part of the entry, so a line edited into a different mistake at the same
    // place is told again.
    if (told->insert(report + '\n' + std::string(line)).second) std::fprintf(stderr, "%s\n", report.c_str());
}

void report(const std::string& file, std::size_t line_number, std::string_view line, const char* why) {
    report_once("win32: " + file + ":" + std::to_string(line_number) + ": " + why + "; line skipped", line);
}

// The views point into text, which must outlive them. A final newline adds no empty line, and the
// \r of a \r\n ending is dropped.
std::vector<std::string_view> lines_of(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

}  // namespace

void read_reg_file(std::string_view text, const std::string& file, Registry& registry) {
    constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
    if (text.starts_with(byte_order_mark)) text.remove_prefix(byte_order_mark.size());
    const std::vector<std::string_view> lines = lines_of(text);
    if (lines.empty() || trimmed(lines.front()) != "REGEDIT4") {
        report_once("win32: " + file + ":1: the file does not start with REGEDIT4; file skipped",
                    lines.empty() ? std::string_view() : lines.front());
        return;
    }
    RegFileReader reader(registry);
    // Index 0 is the header; reports count lines from 1, hence index + 1 below.
    for (std::size_t index = 1; index < lines.size(); ++index) {
        try {
            reader.read_line(lines[index]);
        } catch (const MalformedLine& error) {
            report(file, index + 1, lines[index], error.what());
        }
    }
}

std::shared_ptr<const Registry> read_registry_folder(const std::string& folder) {
    auto registry = std::make_shared<Registry>();
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // With an error code the constructor gives an empty range for a folder it cannot open.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string extension = entry.path().extension().string();
        if (equal_ignoring_ascii_case<char>(extension, ".reg") && entry.is_regular_file(error))
            files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting settles which file wins.
    std::ranges::sort(files);
    for (const auto& path : files) {
        std::ifstream file(path, std::ios::binary);
        if (!file) {
            report_once("win32: " + path.string() + ": cannot be read; file skipped", {});
            continue;
        }
        const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        read_reg_file(text, path.string(), *registry);
    }
    return registry;
}

}  // namespace win32
