#pragma once

#include <windows.h>

namespace win32 {

constexpr int first_year = 1601;
constexpr int last_year = 9999;

int days_in_month(int year, int month);

// Whether every part of the date and time lies in its range; the day of the week is not looked at.
bool is_valid_date(const SYSTEMTIME& date);

// The date with its day of the week worked out (0 for Sunday).
SYSTEMTIME with_day_of_week(SYSTEMTIME date);

}  // namespace win32
