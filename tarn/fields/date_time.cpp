/*
 * Turns 7.25 into second 7 and millisecond 250, through 7250 milliseconds.
 */
#include "fields/date_time.h"

#include <cmath>

void Time::set_fine_second(double s) {
    const long total = std::lround(s * 1000);
    second = static_cast<int>(total / 1000);
    millisecond = static_cast<int>(total % 1000);
}
