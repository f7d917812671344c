/*
 * Turns a date format string into parts and renders a date from them. parse_format splits the
 * string into runs of equal letters, which become fields through field_of, and literal text
 * gathered by add_text. render_part then writes one part and render_date joins them in order. With
 * "dd/MM/yyyy", 5 March 2024 gives five parts and the text 05/03/2024.
 */
#include "date_format.h"

#include <optional>

namespace win32 {
namespace {

constexpr const char16_t* day_names[] = {u"Sunday",   u"Monday", u"Tuesday", u"Wednesday",
                                         u"Thursday", u"Friday", u"Saturday"};
constexpr const char16_t* month_names[] = {u"January", u"February", u"March",     u"April",   u"May",      u"June",
                                           u"July",    u"August",   u"September", u"October", u"November", u"December"};

// Letters are case-sensitive: M is the month and m the minute, H the 24-hour and h the 12-hour
// clock.
std::optional<DateField> field_of(char16_t letter, int count) {
    switch (letter) {
        case u'd': return count >= 3 ? DateField::day_name : DateField::day;
        case u'M': return count >= 3 ? DateField::month_name : DateField::month;
        case u'y': return DateField::year;
        case u'H': return DateField::hour24;
        case u'h': return DateField::hour12;
        case u'm': return DateField::minute;
        case u's': return DateField::second;
        case u't': return DateField::am_pm;
        default: return std::nullopt;
    }
}

void add_text(std::vector<FormatPart>& parts, std::u16string_view text) {
    if (text.empty()) return;
    // Neighbouring pieces of text join into one part, so two text parts never follow each other.
    if (parts.empty() || parts.back().field != DateField::text) parts.push_back({DateField::text, 0, {}});
    parts.back().text += text;
}

std::u16string number(int value, int width) {
    std::u16string digits;
    // The loop runs at least once, so that 0 gives the digit 0 and not an empty string.
    do {
        digits.insert(digits.begin(), static_cast<char16_t>(u'0' + value % 10));
        value /= 10;
    } while (value);
    while (static_cast<int>(digits.size()) < width) digits.insert(digits.begin(), u'0');
    return digits;
}

// Names are cut to three letters for three format letters.
std::u16string name(const char16_t* full, int count) {
    const std::u16string text = full;
    return count == 3 ? text.substr(0, 3) : text;
}

// For 2024, one letter gives 4, two give 24, and three or more give 2024.
std::u16string year_text(int year, int count) {
    if (count == 1) return number(year % 10, 1);
    if (count == 2) return number(year % 100, 2);
    return number(year, 4);
}

}  // namespace

std::vector<FormatPart> parse_format(std::u16string_view format) {
    std::vector<FormatPart> parts;
    std::size_t at = 0;
    while (at < format.size()) {
        const char16_t letter = format[at];
        // Quoted text is taken literally, letters included. A quote left open runs to the end of
        // the format, and an empty pair adds nothing.
        if (letter == u'\'') {
            std::u16string quoted;
            ++at;
            while (at < format.size()) {
                if (format[at] != u'\'') {
                    quoted += format[at++];
                } else if (at + 1 < format.size() && format[at + 1] == u'\'') {
                    // Two quotes in a row inside quoted text stand for one, so h 'o''clock' gives
                    // an hour and the text " o'clock", its space joined on.
                    quoted += u'\'';
                    at += 2;
                } else {
                    ++at;
                    break;
                }
            }
            add_text(parts, quoted);
            continue;
        }
        std::size_t end = at;
        while (end < format.size() && format[end] == letter) ++end;
        const int count = static_cast<int>(end - at);
        if (const auto field = field_of(letter, count)) {
            parts.push_back({*field, count, {}});
        } else {
            // Separators and letters without a meaning stay in the output as they are.
            add_text(parts, format.substr(at, end - at));
        }
        at = end;
    }
    return parts;
}

std::u16string render_part(const FormatPart& part, const SYSTEMTIME& date) {
    // More than two letters do not widen a number further.
    const int width = part.count >= 2 ? 2 : 1;
    switch (part.field) {
        case DateField::text: return part.text;
        case DateField::day: return number(date.wDay, width);
        case DateField::day_name: return name(day_names[date.wDayOfWeek % 7], part.count);
        case DateField::month: return number(date.wMonth, width);
        // Adding 11 turns months 1 to 12 into indexes 0 to 11, and the remainder keeps even a
        // month of 0 inside the table.
        case DateField::month_name: return name(month_names[(date.wMonth + 11) % 12], part.count);
        case DateField::year: return year_text(date.wYear, part.count);
        case DateField::hour24: return number(date.wHour, width);
        // Hours 0 and 12 both show as 12, and 13 shows as 1.
        case DateField::hour12: return number(date.wHour % 12 == 0 ? 12 : date.wHour % 12, width);
        case DateField::minute: return number(date.wMinute, width);
        case DateField::second: return number(date.wSecond, width);
        // A single t keeps just the first letter, A or P.
        case DateField::am_pm: return std::u16string(date.wHour < 12 ? u"AM" : u"PM").substr(0, width);
    }
    return {};
}

std::u16string render_date(const std::vector<FormatPart>& parts, const SYSTEMTIME& date) {
    std::u16string text;
    for (const FormatPart& part : parts) text += render_part(part, date);
    return text;
}

}  // namespace win32
