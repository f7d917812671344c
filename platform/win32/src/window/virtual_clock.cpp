/*
 * Keeps one clock that moves only when set_clock_now is called, and derives both the tick count
 * and the calendar date from it. The start tick and start date are offsets, so moving the clock
 * shifts both readings by the same amount. set_clock_start works the offsets out backwards, and
 * GetTickCount and GetSystemTime add the current time again.
 */
#include "virtual_clock.h"

#include "../exported_call.h"
#include "../lasting_state.h"

namespace win32 {
namespace {

struct Clock {
    std::uint64_t now = 0;
    DWORD start_ticks = 0;
    // Milliseconds since 1970-01-01 at the start; 2001-01-01 00:00 unless set.
    std::int64_t start_date = 978'307'200'000;
};

Clock& clock() {
    static Clock& virtual_clock = lasting_state<Clock>();
    return virtual_clock;
}

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar.
std::int64_t days_from_civil(std::int64_t year, unsigned month, unsigned day) {
    // Years run from March here, so the leap day falls at a year's end and January and February
    // count to the year before. For 1970-01-01 the year becomes 1969, era 4, day_of_year 306 and
    // day_of_era 135080; 4 * 146097 + 135080 - 719468 gives 0.
    year -= month <= 2;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const auto year_of_era = static_cast<unsigned>(year - era * 400);
    const unsigned day_of_year = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const unsigned day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
    return era * 146097 + static_cast<std::int64_t>(day_of_era) - 719468;
}

SYSTEMTIME civil_from_milliseconds(std::int64_t milliseconds) {
    const std::int64_t per_day = 86'400'000;
    std::int64_t days = milliseconds / per_day;
    std::int64_t rest = milliseconds % per_day;
    // Division truncates towards zero, so a time before 1970 leaves a negative rest: -1 ms becomes
    // day -1 with 86399999 ms.
    if (rest < 0) {
        rest += per_day;
        --days;
    }
    const std::int64_t z = days + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto day_of_era = static_cast<unsigned>(z - era * 146097);
    const unsigned year_of_era = (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
    const unsigned day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
    const unsigned month_index = (5 * day_of_year + 2) / 153;
    const unsigned day = day_of_year - (153 * month_index + 2) / 5 + 1;
    const unsigned month = month_index < 10 ? month_index + 3 : month_index - 9;
    const std::int64_t year = static_cast<std::int64_t>(year_of_era) + era * 400 + (month <= 2);
    SYSTEMTIME time{};
    time.wYear = static_cast<WORD>(year);
    time.wMonth = static_cast<WORD>(month);
    // 1970-01-01 was a Thursday.
    time.wDayOfWeek = static_cast<WORD>(((days % 7) + 11) % 7);
    time.wDay = static_cast<WORD>(day);
    time.wHour = static_cast<WORD>(rest / 3'600'000);
    time.wMinute = static_cast<WORD>(rest / 60'000 % 60);
    time.wSecond = static_cast<WORD>(rest / 1000 % 60);
    time.wMilliseconds = static_cast<WORD>(rest % 1000);
    return time;
}

}  // namespace

std::uint64_t clock_now() { return clock().now; }

void set_clock_now(std::uint64_t milliseconds) { clock().now = milliseconds; }

// The cast wraps the count at 2^32 milliseconds, after about 49.7 days, as the 32-bit tick count
// does.
DWORD tick_count() { return static_cast<DWORD>(clock().start_ticks + clock().now); }

void set_clock_start(DWORD tick_count, const SYSTEMTIME& date) {
    Clock& virtual_clock = clock();
    // Taking off the time already passed makes tick_count() answer exactly the given count now.
    // The subtraction may wrap: with now at 5000 and a count of 1000, the later addition wraps
    // back to 1000.
    virtual_clock.start_ticks = static_cast<DWORD>(tick_count - virtual_clock.now);
    const std::int64_t milliseconds =
        days_from_civil(date.wYear, date.wMonth, date.wDay) * 86'400'000 + date.wHour * 3'600'000LL +
        date.wMinute * 60'000LL + date.wSecond * 1000LL + date.wMilliseconds;
    virtual_clock.start_date = milliseconds - static_cast<std::int64_t>(virtual_clock.now);
}

}  // namespace win32

extern "C" DWORD GetTickCount(void) { return win32::tick_count(); }

extern "C" void GetSystemTime(LPSYSTEMTIME time) {
    if (!time) return;
    const win32::Clock& clock = win32::clock();
    *time = win32::civil_from_milliseconds(clock.start_date + static_cast<std::int64_t>(clock.now));
}
