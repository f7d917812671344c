#pragma once

#include <optional>
#include <string>
#include <vector>

// List and text helpers with a console trace, shared by the library's programs.
class BASICS {
public:
    using Strings = std::vector<std::string>;

    static void print_list(const Strings& list);
    // "*" and the texts; longer than 79 characters it keeps the first 60, "..." and the last 16.
    static void trace_list(const Strings& list);
    static void sys_error(Strings list);
    static std::string conc(const std::vector<std::optional<std::string>>& parts);
    static std::string conc_nl(const Strings& lines);
    static std::string combine_lines(const Strings& lines, const std::optional<std::string>& separator);
    // Lines split at CR LF, with no empty line after a final break.
    static Strings split_lines(const std::optional<std::string>& text);
    static void replace_in_string(std::string& text, const std::string& old_text, const std::string& new_text);
    static bool is_member(const std::optional<std::string>& text, const Strings& list);
    static bool proper_logical(const std::optional<std::string>& text);
    static bool is_true(const std::optional<std::string>& text);
    static const std::string& answer_yes();
    static const std::string& answer_no();
    // "YYYYMMDD..." with a year after 1900, a month and a day of month.
    static bool proper_date(const std::string& text);
    // Trims the text in place.
    static bool proper_length(std::string& text, std::size_t n);
    static long round_5(double x);
    static long round_2(double x);
    static bool is_letter(char c);
    static bool is_digit(char c);
    // From 1; 0 when absent.
    static int array_index(const Strings& list, const std::string& x);
};
