#pragma once

// Calendar values as the library moves them; a cleared value is all zeros.
struct Date {
    int year = 0;
    int month = 0;
    int day = 0;

    bool operator==(const Date&) const = default;
};

struct Time {
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    // The second with its milliseconds.
    double fine_second() const { return second + millisecond / 1000.0; }
    // Splits a fractional second, rounded to the millisecond.
    void set_fine_second(double s);
    bool operator==(const Time&) const = default;
};

struct DateTime {
    Date date;
    Time time;

    bool operator==(const DateTime&) const = default;
};
