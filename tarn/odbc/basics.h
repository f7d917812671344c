#pragma once

#include "fields/date_time.h"
#include "odbc/odbcfun.h"

#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace basics_detail {

template <class T>
inline constexpr bool is_array = false;
template <class T, class A>
inline constexpr bool is_array<std::vector<T, A>> = true;

}  // namespace basics_detail

// List and text helpers with a console trace, shared by the library's programs.
class BASICS {
public:
    using Strings = std::vector<std::string>;

    // "ora.log" in the current folder, emptied and opened for reading and writing on first use;
    // the same stream afterwards. Failures to create it are the FileFailure of the safe writer.
    static std::fstream& the_trace_file();
    // Tracing into the trace file is off: nothing is written.
    static void ora_log() {}

    // The console stream the trace goes to.
    static std::ostream& win_io();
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

    // The library's own conversions (TARN_TYPE_CONVERTOR): a text that is no number is failure 10
    // naming s2i or s2w, one beyond the number's range failure 11.
    static std::string char_to_string(char c);
    static std::string integer_to_string(int i) { return std::to_string(i); }
    // The shortest text that reads back to the same number.
    static std::string double_to_string(double x);
    static int string_to_integer(const std::string& text);
    static double string_to_double(const std::string& text);
    static Date as_date(const DateTime& dt);

    // Array positions count from 1. Deleting or replacing at a position outside the array is a
    // programming error (std::out_of_range).
    template <class T>
    static bool proper_a_index(const std::vector<T>& array, int i) {
        return 1 <= i && static_cast<std::size_t>(i) <= array.size();
    }
    // Appends x after the last element, unless x is void.
    template <class T>
    static void add_a_element(std::vector<T>& array, const std::optional<T>& x) {
        if (x) array.push_back(*x);
    }
    // The array shrinks by one.
    template <class T>
    static void delete_a_element(std::vector<T>& array, int i) {
        array.erase(array.begin() + checked(array, i));
    }
    template <class T>
    static void replace_a_element(std::vector<T>& array, const T& x, int i) {
        array[static_cast<std::size_t>(checked(array, i))] = x;
    }
    // Not void, and not empty when it is an array.
    template <class T>
    static bool valid_object(const std::optional<T>& x) {
        if constexpr (basics_detail::is_array<T>) {
            return x && !x->empty();
        } else {
            return x.has_value();
        }
    }
    static bool not_zero(int i) { return i != 0; }
    static bool negated(bool b) { return !b; }
    BASICS& load_current() { return *this; }
    void select_tab_window(SQLHWND w) { selected_tab_window_ = w; }
    SQLHWND selected_tab_window() const { return selected_tab_window_; }

private:
    // The index of position i; out_of_range when i lies outside the array.
    template <class T>
    static std::ptrdiff_t checked(const std::vector<T>& array, int i) {
        if (!proper_a_index(array, i)) {
            throw std::out_of_range("position " + std::to_string(i) + " outside 1.." + std::to_string(array.size()));
        }
        return i - 1;
    }

    SQLHWND selected_tab_window_ = nullptr;
};
