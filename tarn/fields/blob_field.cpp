#include "fields/blob_field.h"

#include "fields/blob_extensible.h"
#include "odbc/simple_query.h"
#include "odbc/tarn_error_handler.h"
#include "odbc/tarn_server.h"

#include <cstring>
#include <vector>

std::unique_ptr<FIELD> BLOB_FIELD::duplicate() const {
    auto copy = std::make_unique<BLOB_FIELD>(*this);
    // A copy never reads from the statement, which has moved on.
    copy->set_query(nullptr);
    copy->set_col_no(0);
    return copy;
}

bool BLOB_FIELD::read_portion(BLOB& b, std::size_t at, std::size_t portion, std::string_view feature) {
    if (b.size() < at + portion) b.resize(at + portion);
    area_ = 0;
    // Long text is asked for as characters: a driver handing text out as raw bytes in pieces may
    // lose bytes where the pieces meet. Each piece of characters ends in a 0 the blob does not keep.
    const bool text = type() == DATA_TYPE_CONSTANTS::blob_ascii_type;
    std::vector<unsigned char> piece(text ? portion + 1 : 0);
    TARN_SERVER::api().sql_get_data(query_->handler(), static_cast<SQLUSMALLINT>(col_no_),
                                    text ? SQL_C_CHAR : SQL_C_BINARY, text ? piece.data() : b.to_external() + at,
                                    static_cast<SQLLEN>(text ? portion + 1 : portion), &area_);
    ODBC_STATUS& status = *query_->status();
    if (status.no_data_found()) return false;
    if (status.error()) TARN_ERROR_HANDLER::fail_op(class_name(), feature, "sql_get_data", &status);
    const bool complete = status.success();
    if (area_ == SQL_NULL_DATA) {
        become_null();
        return false;
    }
    const bool last = area_ != SQL_NO_TOTAL && area_ < static_cast<SQLLEN>(portion);
    if (text) std::memcpy(b.to_external() + at, piece.data(), last ? static_cast<std::size_t>(area_) : portion);
    if (last) {
        b.resize(at + static_cast<std::size_t>(area_));
        b.more(true);
        b.set_end_of_data(true);
    }
    return !complete;
}

std::shared_ptr<BLOB> BLOB_FIELD::to_blob() {
    const std::shared_ptr<BLOB> held = FIELD::to_blob();
    auto* growing = dynamic_cast<BLOB_EXTENSIBLE*>(held.get());
    if (!growing || !query_ || growing->end_of_data()) return held;
    while (read_portion(*growing, growing->offset(), BLOB_EXTENSIBLE::portion, "to_blob")) growing->more(false);
    if (!is_null()) growing->set_end_of_data(true);
    return is_null() ? nullptr : held;
}

void BLOB_FIELD::get_blob(const std::shared_ptr<BLOB>& b) {
    if (is_null()) return;
    if (!query_) return FIELD::get_blob(b);
    auto* growing = dynamic_cast<BLOB_EXTENSIBLE*>(b.get());
    // An empty plain blob has no portion of its own.
    const std::size_t portion = b->portion_size() > 0 ? b->portion_size() : BLOB_EXTENSIBLE::portion;
    std::size_t at = growing ? growing->offset() : 0;
    while (read_portion(*b, at, portion, "load_record")) {
        b->more(false);
        at = growing ? growing->offset() : at + portion;
    }
    if (is_null()) return;
    b->set_end_of_data(true);
    hold(b);
}
