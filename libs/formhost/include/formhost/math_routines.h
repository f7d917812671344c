#pragma once

#include <cmath>

// The platform's mathematics routines as host objects reach them.
class MathRoutines {
public:
    double sqrt(double value) const { return std::sqrt(value); }
};
