#include "recordsets/records_track.h"

void RECORDS_TRACK::put(std::shared_ptr<RECORD> record, int n) {
    if (n > count()) rows_.resize(static_cast<std::size_t>(n));
    rows_[static_cast<std::size_t>(n - 1)] = std::move(record);
}

void RECORDS_TRACK::insert(std::shared_ptr<RECORD> record, int n) {
    rows_.insert(rows_.begin() + (n - 1), std::move(record));
}
