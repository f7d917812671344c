/*
 * Grows an owned blob for reading in portions, moving the offset to the start of each new portion.
 */
#include "fields/blob_extensible.h"

#include "odbc/tarn_error_handler.h"

void BLOB_EXTENSIBLE::make_t(std::size_t n, int kind) {
    BLOB::make_t(n, kind);
    offset_ = 0;
}

void BLOB_EXTENSIBLE::make_external_t(unsigned char* address, std::size_t n, int kind) {
    BLOB::make_external_t(address, n, kind);
    offset_ = 0;
}

void BLOB_EXTENSIBLE::close() {
    BLOB::close();
    offset_ = 0;
}

void BLOB_EXTENSIBLE::more(bool finished) {
    if (!finished && !is_allocated()) {
        TARN_ERROR_HANDLER::fail(class_name(), "more", "memory is not allocated", 4);
    }
    if (!finished && !end_of_data()) {
        // Taken before the resize, so a blob of 512 bytes gets offset 512 and then size 1024.
        offset_ = size();
        resize(size() + portion);
    } else {
        set_end_of_data(true);
    }
}
