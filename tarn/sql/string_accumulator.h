#pragma once

#include <string>
#include <vector>

// A sequence of text pieces, each with an integer tag; starts with one empty piece tagged 1.
class STRING_ACCUMULATOR {
public:
    STRING_ACCUMULATOR() { next(); }

    // Moves to the following piece, making it empty with the tag of the one before when new.
    void next();
    void add(char c) { strings_[current()] += c; }
    void set_state(int s) { states_[current()] = s; }
    const std::string& current_string() const { return strings_[current()]; }
    int current_state() const { return states_[current()]; }
    // Pieces are numbered from 1.
    const std::string& item(int i) const { return strings_.at(static_cast<std::size_t>(i - 1)); }
    int state(int i) const { return states_.at(static_cast<std::size_t>(i - 1)); }
    int count() const { return static_cast<int>(strings_.size()); }
    // The pieces and their tags, in order.
    const std::vector<std::string>& strings() const { return strings_; }
    const std::vector<int>& states() const { return states_; }
    std::vector<std::string> having_state(int s) const;
    int count_state(int s) const;
    void reset() { index_ = 1; }
    int index() const { return index_; }

private:
    std::size_t current() const { return static_cast<std::size_t>(index_ - 1); }

    int index_ = 0;
    std::vector<std::string> strings_;
    std::vector<int> states_;
};
