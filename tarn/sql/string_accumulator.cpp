/*
 * Grows and queries the tagged pieces; both vectors gain their entry together, so one offset
 * serves a piece and its tag.
 */
#include "sql/string_accumulator.h"

#include <algorithm>

void STRING_ACCUMULATOR::next() {
    ++index_;
    if (index_ > count()) {
        strings_.emplace_back();
        // At index 2 the piece before is at offset 0, hence index_ - 2.
        states_.push_back(states_.empty() ? 1 : states_[static_cast<std::size_t>(index_ - 2)]);
    }
}

std::vector<std::string> STRING_ACCUMULATOR::having_state(int s) const {
    std::vector<std::string> pieces;
    for (std::size_t i = 0; i < strings_.size(); ++i) {
        if (states_[i] == s) pieces.push_back(strings_[i]);
    }
    return pieces;
}

int STRING_ACCUMULATOR::count_state(int s) const {
    return static_cast<int>(std::count(states_.begin(), states_.end(), s));
}
