#pragma once

#include "fields/field_of_type.h"

class SIMPLE_QUERY;

// A long value, read from the current row of its statement on demand in 512-byte portions.
class BLOB_FIELD final : public FIELD_OF_TYPE<std::shared_ptr<BLOB>> {
public:
    using FIELD_OF_TYPE::FIELD_OF_TYPE;

    std::string_view class_name() const override { return "BLOB_FIELD"; }
    std::unique_ptr<FIELD> duplicate() const override;

    // A value still to be read is fetched first when the field has a statement.
    std::shared_ptr<BLOB> to_blob() override;
    // With a statement, reads the value into the caller's blob in its portions, from its offset
    // for a growing blob and from its start for a plain one, which grows to take them all.
    void get_blob(const std::shared_ptr<BLOB>& b) override;

    SIMPLE_QUERY* query() const { return query_; }
    int col_no() const { return col_no_; }
    void set_query(SIMPLE_QUERY* q) { query_ = q; }
    void set_col_no(int n) { col_no_ = n; }

private:
    // One SQLGetData into the blob at `at`, grown first to hold the portion there; false when the
    // value is complete or absent.
    bool read_portion(BLOB& b, std::size_t at, std::size_t portion, std::string_view feature);

    SIMPLE_QUERY* query_ = nullptr;
    int col_no_ = 0;
};
