/*
 * Joins, splits and checks texts, finds positions in lists and writes a shortened trace to the
 * console. The yes and no checks rest on one membership test, and the number and date conversions
 * are handed to TARN_TYPE_CONVERTOR, so their failures come from there. Nothing is kept between
 * calls apart from the trace file, which is opened once and then shared.
 */
#include "odbc/basics.h"

#include "fields/tarn_type_convertor.h"
#include "files/safe_file_writer.h"
#include "sql/string_operations.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <iostream>

namespace {

// Halves round up, as the system's own rounding does.
double rounded(double x) { return std::floor(x + 0.5); }

// Without a number at that position std::stoi throws, so proper_date checks for digits before it
// calls this.
int two_digits(const std::string& text, std::size_t at) { return std::stoi(text.substr(at, 2)); }

}  // namespace

std::ostream& BASICS::win_io() { return std::cout; }

void BASICS::print_list(const Strings& list) {
    for (const std::string& text : list) win_io() << text;
}

void BASICS::trace_list(const Strings& list) {
    std::string line = "*";
    for (const std::string& text : list) line += text;
    // The leading "*" counts too, and 60 + 3 + 16 makes 79 again: a line of 80 loses its 4 middle
    // characters to the dots.
    if (line.size() > 79) line = line.substr(0, 60) + "..." + line.substr(line.size() - 16);
    win_io() << line;
}

void BASICS::sys_error(Strings list) {
    // The break goes in as one more text, so it counts towards the 79 characters and survives the
    // cut among the last 16.
    list.emplace_back("\n");
    trace_list(list);
}

std::string BASICS::conc(const std::vector<std::optional<std::string>>& parts) {
    std::string text;
    for (const auto& part : parts) text += part.value_or("");
    return text;
}

std::string BASICS::conc_nl(const Strings& lines) {
    std::string text;
    // The break stands only between lines, unlike the separator of combine_lines, which also
    // follows the last one.
    for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + lines[i];
    return text;
}

std::string BASICS::combine_lines(const Strings& lines, const std::optional<std::string>& separator) {
    std::string text;
    for (const std::string& line : lines) text += line + separator.value_or("");
    return text;
}

BASICS::Strings BASICS::split_lines(const std::optional<std::string>& text) {
    Strings lines;
    if (!text) return lines;
    std::size_t start = 0;
    while (start < text->size()) {
        // Without a further break find gives npos, which the minimum turns into the end of the
        // text. "a\r\n\r\nb" gives "a", "" and "b"; a lone "\n" stays inside its line.
        const std::size_t end = std::min(text->find("\r\n", start), text->size());
        lines.push_back(text->substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

void BASICS::replace_in_string(std::string& text, const std::string& old_text, const std::string& new_text) {
    // An empty text is found at every position, so the loop below would not end.
    if (old_text.empty()) return;
    // The search resumes behind the inserted text, so replacing "a" by "aa" does not meet its own
    // result again.
    for (std::size_t at = text.find(old_text); at != std::string::npos;
         at = text.find(old_text, at + new_text.size())) {
        text.replace(at, old_text.size(), new_text);
    }
}

bool BASICS::is_member(const std::optional<std::string>& text, const Strings& list) {
    // An absent or empty text is no member, even of a list that holds an empty one.
    return text && !text->empty() && std::ranges::find(list, *text) != list.end();
}

bool BASICS::proper_logical(const std::optional<std::string>& text) {
    return is_member(text, {"j", "J", "y", "Y", "n", "N"});
}

// False also covers an absent or unknown answer; proper_logical tells those from a real no.
bool BASICS::is_true(const std::optional<std::string>& text) { return is_member(text, {"j", "J", "y", "Y"}); }

const std::string& BASICS::answer_yes() {
    static const std::string yes = "J";
    return yes;
}

const std::string& BASICS::answer_no() {
    static const std::string no = "N";
    return no;
}

bool BASICS::proper_date(const std::string& text) {
    // Checking the digits first keeps the std::stoi calls below from throwing on other text.
    if (text.size() < 8 || !std::all_of(text.begin(), text.begin() + 8, is_digit)) return false;
    const int year = std::stoi(text.substr(0, 4));
    const int month = two_digits(text, 4);
    const int day = two_digits(text, 6);
    return year > 1900 && month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

bool BASICS::proper_length(std::string& text, std::size_t n) {
    // The caller's text stays trimmed even when the answer is false.
    text = STRING_OPERATIONS::trim(text);
    return text.size() == n;
}

long BASICS::round_5(double x) { return static_cast<long>(rounded(100000 * (std::fabs(x) - rounded(x)))); }

long BASICS::round_2(double x) { return static_cast<long>(rounded(100 * (std::fabs(x) - rounded(x)))); }

bool BASICS::is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool BASICS::is_digit(char c) { return c >= '0' && c <= '9'; }

int BASICS::array_index(const Strings& list, const std::string& x) {
    // Of equal entries the first counts: "b" in a, b, b gives 2.
    const auto found = std::ranges::find(list, x);
    return found == list.end() ? 0 : static_cast<int>(found - list.begin()) + 1;
}

std::fstream& BASICS::the_trace_file() {
    static std::fstream file = [] {
        const std::string name = "ora.log";
        // Opening for both reading and writing does not create a file, so an empty one is put in
        // place first. If a step throws, the static stays uninitialised and the next call tries
        // again.
        files::replace_file(name, "");
        std::fstream opened(name, std::ios::in | std::ios::out | std::ios::binary);
        if (!opened) throw files::FileFailure(files::Step::open, name, errno);
        return opened;
    }();
    return file;
}

std::string BASICS::char_to_string(char c) { return TARN_TYPE_CONVERTOR::c2s(c); }

Date BASICS::as_date(const DateTime& dt) { return TARN_TYPE_CONVERTOR::dt2d(dt); }

std::string BASICS::double_to_string(double x) { return TARN_TYPE_CONVERTOR::number_text(x); }

int BASICS::string_to_integer(const std::string& text) { return TARN_TYPE_CONVERTOR::s2i(text); }

double BASICS::string_to_double(const std::string& text) { return TARN_TYPE_CONVERTOR::s2w(text); }
