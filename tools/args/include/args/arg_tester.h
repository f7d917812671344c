#pragma once

#include <algorithm>
#include <vector>

// Tests of switch values against the values a switch allows.
template <class G>
class ARG_TESTER {
public:
    static bool test_once(const G& value, const std::vector<G>& allowed) {
        return std::ranges::find(allowed, value) != allowed.end();
    }

    static bool test(const std::vector<G>& values, const std::vector<G>& allowed) {
        return std::ranges::all_of(values, [&](const G& value) { return test_once(value, allowed); });
    }
};
