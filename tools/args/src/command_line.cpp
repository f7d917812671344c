/*
 * Checks parsed switches against the names a program knows and turns their values into typed ones.
 * Apart from once_char_value, the getters go through two templates: list_of converts a whole list,
 * once_of insists on a single distinct value; both then test against the allowed values, if given.
 * Failures do not throw: fail records them and the getter returns nothing. A void list result also
 * stands for a switch that was not given, so a caller needs has_error to tell the two apart.
 */
#include "args/command_line.h"

#include "args/arg_tester.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <limits>

namespace {

// Only A to Z change; the bytes of other letters stay, so those compare exactly even without case.
std::string lower_case(std::string s) {
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return s;
}

// A whole decimal number in 32 bits; anything else does not convert.
std::optional<std::int32_t> to_int(const std::string& s) {
    if (s.empty()) return std::nullopt;
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would
    // reject a good number.
    errno = 0;
    const long value = std::strtol(s.c_str(), &end, 10);
    // Where long has 64 bits, 3000000000 parses without ERANGE and only the 32-bit limits turn it
    // down. In 12x the end pointer stops at the x, not at the terminator.
    if (*end != '\0' || errno == ERANGE || value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::optional<double> to_real(const std::string& s) {
    if (s.empty()) return std::nullopt;
    char* end = nullptr;
    // A number too large, such as 1e999, comes back as infinity; what fails is text left over
    // after the number.
    const double value = std::strtod(s.c_str(), &end);
    if (*end != '\0') return std::nullopt;
    return value;
}

std::optional<char> to_char(const std::string& s) {
    if (s.size() != 1) return std::nullopt;
    return s.front();
}

std::optional<std::string> to_string(const std::string& s) {
    return s;
}

}  // namespace

void COMMAND_LINE::set_opt(ADVANCED_ARGUMENTS& args, bool case_sensitive, bool wildcards, bool recursive_find,
                           bool include_directories, bool name_with_directory, bool file_access) {
    args.case_sensitive(case_sensitive);
    args.wildcards(wildcards);
    args.recursive_find(recursive_find);
    args.include_directories(include_directories);
    args.set_name_with_directory(name_with_directory);
    args.file_access(file_access);
}

bool COMMAND_LINE::check_simple_sw(ADVANCED_ARGUMENTS& args, const Words& names, const std::vector<bool>& case_flags) {
    return check_switches(args.simple_switches(), names, case_flags, ARG_ERROR::simple);
}

bool COMMAND_LINE::check_list_sw(ADVANCED_ARGUMENTS& args, const Words& names, const std::vector<bool>& case_flags) {
    return check_switches(args.list_switches(), names, case_flags, ARG_ERROR::list);
}

// Gives the position counted from 1, or 0 for an unknown name. case_flags runs parallel to names
// and needs a flag for each of them. The first match wins.
int COMMAND_LINE::find(const std::string& name, const Words& names, const std::vector<bool>& case_flags) {
    const std::string lower = lower_case(name);
    for (std::size_t p = 0; p < names.size(); ++p) {
        const bool equal = case_flags[p] ? names[p] == name : lower_case(names[p]) == lower;
        if (equal) return static_cast<int>(p) + 1;
    }
    return 0;
}

// A switch repeated with the same text still counts as given once: a, a passes, while a, b and an
// empty list do not. The comparison is on text, so 1 and 01 differ even for once_int_value.
bool COMMAND_LINE::singleton(const std::optional<Words>& values) {
    return values && !values->empty() &&
           std::ranges::all_of(*values, [&](const std::string& v) { return v == values->front(); });
}

std::optional<Words> COMMAND_LINE::value(const std::optional<Words>& values, const std::optional<Words>& allowed) {
    return list_of<std::string>(values, allowed, to_string);
}

std::optional<std::vector<std::int32_t>> COMMAND_LINE::int_value(
    const std::optional<Words>& values, const std::optional<std::vector<std::int32_t>>& allowed) {
    return list_of<std::int32_t>(values, allowed, to_int);
}

std::optional<std::vector<double>> COMMAND_LINE::real_value(const std::optional<Words>& values,
                                                            const std::optional<std::vector<double>>& allowed) {
    return list_of<double>(values, allowed, to_real);
}

std::optional<std::vector<char>> COMMAND_LINE::char_value(const std::optional<Words>& values,
                                                          const std::optional<std::vector<char>>& allowed) {
    return list_of<char>(values, allowed, to_char);
}

std::optional<std::string> COMMAND_LINE::once_value(const std::optional<Words>& values,
                                                    const std::optional<Words>& allowed, const std::string& name) {
    return once_of<std::string>(values, allowed, name, to_string);
}

std::optional<std::int32_t> COMMAND_LINE::once_int_value(const std::optional<Words>& values,
                                                         const std::optional<std::vector<std::int32_t>>& allowed,
                                                         const std::string& name) {
    return once_of<std::int32_t>(values, allowed, name, to_int);
}

std::optional<double> COMMAND_LINE::once_real_value(const std::optional<Words>& values,
                                                    const std::optional<std::vector<double>>& allowed,
                                                    const std::string& name) {
    return once_of<double>(values, allowed, name, to_real);
}

// A value of more than one character names the value, not the switch, and is parameter 1.
char COMMAND_LINE::once_char_value(const std::optional<Words>& values, const std::optional<std::vector<char>>& allowed,
                                   const std::string& name) {
    // This check has to come first: it makes sure that there is a front element to read.
    if (!singleton(values)) {
        fail(4, name, ARG_ERROR::once_str, 0);
        return '\0';
    }
    const std::string& first = values->front();
    if (first.size() != 1) {
        fail(3, first, ARG_ERROR::once_str, 1);
        return '\0';
    }
    if (allowed && !ARG_TESTER<char>::test_once(first.front(), *allowed)) {
        fail(2, name, ARG_ERROR::once_str, 0);
        return '\0';
    }
    return first.front();
}

bool COMMAND_LINE::has_error() const {
    return has_error_;
}

const std::optional<ARG_ERROR>& COMMAND_LINE::last_error() const {
    return last_error_;
}

// Goes on after an unknown name, so with several of them last_error names the last one. Having no
// switches at all passes.
bool COMMAND_LINE::check_switches(const std::optional<Words>& present, const Words& names,
                                  const std::vector<bool>& case_flags, const char* type) {
    if (!present) return true;
    bool known = true;
    for (const auto& name : *present) {
        if (find(name, names, case_flags) != 0) continue;
        known = false;
        fail(1, name, type, 0);
    }
    return known;
}

// Replaces the error before it, so last_error tells of the latest failure, while has_error_ stays
// set: nothing here clears it.
void COMMAND_LINE::fail(int code, std::optional<std::string> name, std::optional<std::string> type, int param) {
    has_error_ = true;
    last_error_.emplace(code, std::move(name), std::move(type), param);
}

template <class G, class Convert>
std::optional<std::vector<G>> COMMAND_LINE::list_of(const std::optional<Words>& values,
                                                    const std::optional<std::vector<G>>& allowed, Convert convert) {
    // Having no values is no failure here, unlike in once_of, where singleton turns it into code
    // 4.
    if (!values) return std::nullopt;
    std::vector<G> converted;
    for (const auto& v : *values) {
        auto c = convert(v);
        if (!c) {
            // The list getters take no switch name, so the error carries none. One bad value drops
            // those already converted.
            fail(2, std::nullopt, std::nullopt, 0);
            return std::nullopt;
        }
        converted.push_back(std::move(*c));
    }
    if (allowed && !ARG_TESTER<G>::test(converted, *allowed)) {
        fail(2, std::nullopt, std::nullopt, 0);
        return std::nullopt;
    }
    return converted;
}

template <class G, class Convert>
std::optional<G> COMMAND_LINE::once_of(const std::optional<Words>& values, const std::optional<std::vector<G>>& allowed,
                                       const std::string& name, Convert convert) {
    if (!singleton(values)) {
        fail(4, name, ARG_ERROR::once_str, 0);
        return std::nullopt;
    }
    auto c = convert(values->front());
    // c is tested first, since *c needs a value. A failed conversion and a value outside allowed
    // give the same code 2.
    if (!c || (allowed && !ARG_TESTER<G>::test_once(*c, *allowed))) {
        fail(2, name, ARG_ERROR::once_str, 0);
        return std::nullopt;
    }
    return c;
}
