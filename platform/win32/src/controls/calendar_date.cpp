/*
 * Works out month lengths, date validity and weekdays by Gregorian leap year rules. is_valid_date
 * bounds the month before days_in_month looks it up, while with_day_of_week needs a month from 1
 * to 12 from its caller.
 */
#include "calendar_date.h"

namespace win32 {
namespace {

bool is_leap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

}  // namespace

int days_in_month(int year, int month) {
    constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && is_leap(year) ? 29 : days[month - 1];
}

bool is_valid_date(const SYSTEMTIME& date) {
    return date.wYear >= first_year && date.wYear <= last_year && date.wMonth >= 1 && date.wMonth <= 12 &&
           date.wDay >= 1 && date.wDay <= days_in_month(date.wYear, date.wMonth) && date.wHour < 24 &&
           date.wMinute < 60 && date.wSecond < 60 && date.wMilliseconds < 1000;
}

SYSTEMTIME with_day_of_week(SYSTEMTIME date) {
    // Counting from March makes February the last month, so leap days need no special case.
    constexpr int month_offsets[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    int year = date.wYear;
    if (date.wMonth < 3) --year;
    // For 1 March 2024 this is 2024 + 506 - 20 + 5 + 2 + 1 = 2518, and 2518 % 7 = 5, a Friday.
    const int day = year + year / 4 - year / 100 + year / 400 + month_offsets[date.wMonth - 1] + date.wDay;
    date.wDayOfWeek = static_cast<WORD>(day % 7);
    return date;
}

}  // namespace win32
