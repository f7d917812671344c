#pragma once

#include "recordsets/record.h"

#include <memory>
#include <vector>

// Copies of the rows fetched so far, by row number from 1.
class RECORDS_TRACK {
public:
    // Empty again, its end not seen.
    void wipe_out() {
        rows_.clear();
        is_reached_ = false;
    }
    bool is_reached() const { return is_reached_; }
    void set_reached() { is_reached_ = true; }
    int count() const { return static_cast<int>(rows_.size()); }
    const std::shared_ptr<RECORD>& item(int n) const { return rows_.at(static_cast<std::size_t>(n - 1)); }
    void put(std::shared_ptr<RECORD> record, int n);
    // The rows from n on move up by one.
    void insert(std::shared_ptr<RECORD> record, int n);
    // The rows after n move down by one.
    void remove(int n) { rows_.erase(rows_.begin() + (n - 1)); }
    // Row n is held, or -1 once the end is seen.
    bool was_here(int n) const { return (n > 0 && n <= count()) || (n == -1 && is_reached_); }

private:
    std::vector<std::shared_ptr<RECORD>> rows_;
    bool is_reached_ = false;
};
