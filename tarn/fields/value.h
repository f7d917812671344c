#pragma once

#include "fields/blob.h"
#include "fields/date_time.h"

#include <memory>
#include <string>
#include <variant>

// One value a field holds or a statement takes; the monostate is the null mark. REAL values are
// floats, so they stay apart from doubles.
using Value = std::variant<std::monostate, bool, char, int, float, double, std::string, Date, Time, DateTime,
                           std::shared_ptr<BLOB>>;
