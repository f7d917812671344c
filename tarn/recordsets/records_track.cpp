/*
 * Stores, shifts and removes rows in a vector, turning row numbers from 1 into indexes from 0
 * after a range check.
 */
#include "recordsets/records_track.h"

#include "odbc/tarn_error_handler.h"

#include <limits>

namespace {

void within(int n, int last, std::string_view feature) {
    if (n < 1 || n > last) TARN_ERROR_HANDLER::fail("RECORDS_TRACK", feature, std::nullopt, 11);
}

}  // namespace

void RECORDS_TRACK::put(std::shared_ptr<RECORD> record, int n) {
    within(n, std::numeric_limits<int>::max(), "put");
    // With 2 rows held, putting row 5 leaves rows 3 and 4 as null pointers; an n already held
    // replaces that row.
    if (n > count()) rows_.resize(static_cast<std::size_t>(n));
    rows_[static_cast<std::size_t>(n - 1)] = std::move(record);
}

void RECORDS_TRACK::insert(std::shared_ptr<RECORD> record, int n) {
    within(n, count() + 1, "insert");
    rows_.insert(rows_.begin() + (n - 1), std::move(record));
}

void RECORDS_TRACK::delete_(int n) {
    within(n, count(), "delete");
    rows_.erase(rows_.begin() + (n - 1));
}
