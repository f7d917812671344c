#pragma once

#include <windows.h>

#include <optional>

#include "date_format.h"

namespace win32 {

// Changes a person makes to one field of a valid date; each answers a valid date with its day
// of the week, the day cut to the month's length when month or year change.

// Up and down: fields wrap round within their range, the year stops at its ends and a day's
// name moves the day.
SYSTEMTIME step_field(SYSTEMTIME date, DateField field, int delta);

// Home and End.
SYSTEMTIME field_to_end(SYSTEMTIME date, DateField field, bool last);

// A typed number; nothing when the field does not take it.
std::optional<SYSTEMTIME> set_field(SYSTEMTIME date, DateField field, int value);

// How many digits a field takes when typed; 0 for fields without numbers.
int typed_digits_of(DateField field);

}  // namespace win32
