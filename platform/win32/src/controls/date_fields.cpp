/*
 * Changes single fields of a date for stepping, jumping to an end and typing. Each operation takes
 * the date by value, finds the field's member with slot_of, bounds the new value and passes the
 * date through settled, which mends the day and the weekday. Dates must be valid on entry, since
 * month lengths and weekdays are looked up from them.
 */
#include "date_fields.h"

#include <algorithm>

#include "calendar_date.h"

namespace win32 {
namespace {

struct Range {
    int low;
    int high;
};

Range range_of(const SYSTEMTIME& date, DateField field) {
    switch (field) {
        case DateField::day:
        // The upper end follows the month and year the date holds now, so it must be read before
        // either changes.
        case DateField::day_name: return {1, days_in_month(date.wYear, date.wMonth)};
        case DateField::month:
        case DateField::month_name: return {1, 12};
        case DateField::year: return {first_year, last_year};
        case DateField::hour24: return {0, 23};
        // These are the numbers shown and typed, not the stored hour, which runs from 0 to 23.
        case DateField::hour12: return {1, 12};
        case DateField::minute:
        case DateField::second: return {0, 59};
        default: return {0, 0};
    }
}

// The pointer leads into the caller's own date, and null marks a field with nothing to change,
// such as literal text.
WORD* slot_of(SYSTEMTIME& date, DateField field) {
    switch (field) {
        case DateField::day:
        case DateField::day_name: return &date.wDay;
        case DateField::month:
        case DateField::month_name: return &date.wMonth;
        case DateField::year: return &date.wYear;
        case DateField::hour24:
        case DateField::hour12:
        case DateField::am_pm: return &date.wHour;
        case DateField::minute: return &date.wMinute;
        case DateField::second: return &date.wSecond;
        default: return nullptr;
    }
}

int wrapped(int value, int low, int high) {
    const int span = high - low + 1;
    // The remainder of a negative number is negative in C++, hence the added span: 0 in 1 to 12
    // gives (-1 + 12) % 12 = 11, so 12.
    return low + ((value - low) % span + span) % span;
}

SYSTEMTIME settled(SYSTEMTIME date) {
    // Moving 31 January to February 2023 would leave a day that does not exist; it becomes 28.
    date.wDay = static_cast<WORD>(std::min<int>(date.wDay, days_in_month(date.wYear, date.wMonth)));
    return with_day_of_week(date);
}

}  // namespace

SYSTEMTIME step_field(SYSTEMTIME date, DateField field, int delta) {
    WORD* slot = slot_of(date, field);
    if (!slot || delta == 0) return date;
    int value = *slot + delta;
    switch (field) {
        case DateField::year: value = std::clamp(value, first_year, last_year); break;
        case DateField::hour24:
        // Both hour fields step through the whole day, so 11 AM goes on to 12 PM and 11 PM to 12
        // AM.
        case DateField::hour12: value = wrapped(value, 0, 23); break;
        // Whatever the size or sign of delta, the half of the day flips: 15 becomes 3, and 3
        // becomes 15.
        case DateField::am_pm: value = (*slot + 12) % 24; break;
        default: {
            const Range range = range_of(date, field);
            value = wrapped(value, range.low, range.high);
            break;
        }
    }
    *slot = static_cast<WORD>(value);
    return settled(date);
}

SYSTEMTIME field_to_end(SYSTEMTIME date, DateField field, bool last) {
    WORD* slot = slot_of(date, field);
    if (!slot) return date;
    if (field == DateField::am_pm) {
        *slot = static_cast<WORD>(*slot % 12 + (last ? 12 : 0));
    } else if (field == DateField::hour12) {
        *slot = static_cast<WORD>(last ? 23 : 0);
    } else {
        const Range range = range_of(date, field);
        *slot = static_cast<WORD>(last ? range.high : range.low);
    }
    return settled(date);
}

std::optional<SYSTEMTIME> set_field(SYSTEMTIME date, DateField field, int value) {
    WORD* slot = slot_of(date, field);
    const Range range = range_of(date, field);
    // The range test uses the shown hour, so 0 and 13 are refused on a 12-hour clock, while 12
    // typed in the afternoon is stored as 12 % 12 + 12 = 12.
    if (!slot || field == DateField::am_pm || value < range.low || value > range.high) return std::nullopt;
    // A 12-hour clock keeps the half of the day it shows.
    if (field == DateField::hour12) value = value % 12 + (date.wHour >= 12 ? 12 : 0);
    *slot = static_cast<WORD>(value);
    return settled(date);
}

int typed_digits_of(DateField field) {
    switch (field) {
        case DateField::year: return 4;
        case DateField::text:
        case DateField::day_name:
        case DateField::am_pm: return 0;
        default: return 2;
    }
}

}  // namespace win32
