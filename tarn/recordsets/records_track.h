#pragma once

#include "recordsets/record.h"

#include <memory>
#include <vector>

// Copies of the rows fetched so far, by row number from 1, beside the record set's current row.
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
    // Row n stands at n - 1.
    const std::vector<std::shared_ptr<RECORD>>& array() const { return rows_; }
    const std::shared_ptr<RECORD>& item(int n) const { return rows_.at(static_cast<std::size_t>(n - 1)); }
    // Rows up to n that were never put stay empty. Positions outside the rows raise failure 11
    // naming the feature.
    void put(std::shared_ptr<RECORD> record, int n);
    // The rows from n on move up by one; n may be one past the last row.
    void insert(std::shared_ptr<RECORD> record, int n);
    // The rows after n move down by one.
    void delete_(int n);
    // Row n is held, or -1 once the end is seen.
    bool was_here(int n) const { return (n > 0 && n <= count()) || (n == -1 && is_reached_); }
    // The record set's current row, which the copies are made from.
    const std::shared_ptr<RECORD>& record() const { return record_; }
    void set_record(std::shared_ptr<RECORD> record) { record_ = std::move(record); }
    // Holds nothing outside itself: its rows go with it.
    void close() {}

private:
    std::vector<std::shared_ptr<RECORD>> rows_;
    std::shared_ptr<RECORD> record_;
    bool is_reached_ = false;
};
