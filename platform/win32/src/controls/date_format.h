#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace win32 {

enum class DateField { text, day, day_name, month, month_name, year, hour24, hour12, minute, second, am_pm };

// One element of a display format: a run of one format letter (its count tells the width or
// the name's length) or literal text.
struct FormatPart {
    DateField field = DateField::text;
    int count = 0;
    std::u16string text;
};

// Splits a format such as "dd.MM.yyyy" or "'Day' d": letters d, M, y, H, h, m, s, t make
// fields; text in single quotes ('' for a quote) and every other character is shown as it is.
std::vector<FormatPart> parse_format(std::u16string_view format);

std::u16string render_part(const FormatPart& part, const SYSTEMTIME& date);

std::u16string render_date(const std::vector<FormatPart>& parts, const SYSTEMTIME& date);

}  // namespace win32
