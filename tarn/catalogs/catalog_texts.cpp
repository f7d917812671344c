/*
 * Reads text columns of catalog rows through bound buffers, which each fetch fills. row() takes a
 * text from its buffer when it fitted and otherwise asks the driver for the whole of it, so it
 * must be called between one fetch and the next.
 */
#include "catalogs/catalog_texts.h"

#include "fields/tarn_miscellaneous.h"
#include "odbc/tarn_error_handler.h"
#include "odbc/tarn_server.h"

#include <algorithm>

CatalogTexts::CatalogTexts(CATALOG_QUERY& query, std::initializer_list<SQLUSMALLINT> columns,
                           std::string_view class_name, std::string_view feature)
    : query_(query), columns_(columns.size()), class_name_(class_name), feature_(feature) {
    std::size_t i = 0;
    for (const SQLUSMALLINT number : columns) {
        Column& column = columns_[i++];
        column.number = number;
        // The driver keeps these two addresses and writes to them at each fetch, so the object
        // must live as long as the binding.
        TARN_SERVER::api().sql_bind_col(query_.handler(), number, SQL_C_CHAR, column.buffer.data(), buffer_size,
                                        &column.length);
    }
}

std::vector<std::optional<std::string>> CatalogTexts::row() const {
    std::vector<std::optional<std::string>> texts;
    texts.reserve(columns_.size());
    for (const Column& column : columns_) {
        // The buffer holds at most buffer_size - 1 characters and their terminating zero.
        const bool cut = column.length == SQL_NO_TOTAL || column.length >= buffer_size;
        // A length of 127 still fits beside the terminating zero; 128 does not and is read again
        // in whole.
        texts.push_back(cut ? whole_text(column) : TARN_MISCELLANEOUS::pstr(column.buffer.data(), column.length));
    }
    return texts;
}

std::string CatalogTexts::whole_text(const Column& column) const {
    ODBC_API& api = TARN_SERVER::api();
    std::string text;
    std::array<char, 4096> chunk;
    for (;;) {
        SQLLEN left = 0;
        // Read as binary, a chunk carries no terminating zero, so all its 4096 bytes are text.
        api.sql_get_data(query_.handler(), column.number, SQL_C_BINARY, chunk.data(), chunk.size(), &left);
        if (api.retcode() == SQL_NO_DATA_FOUND) return text;
        if (!query_.status()->ok()) TARN_ERROR_HANDLER::fail_op(class_name_, feature_, "sql_get_data", query_.status());
        // A chunk that did not hold the rest is full; the length then tells what was left before it.
        const bool full = left == SQL_NO_TOTAL || left > static_cast<SQLLEN>(chunk.size());
        // For 5000 bytes the first call reports 5000 and gives 4096, the second reports 904 and
        // gives the rest. The lower bound of 0 keeps a negative length, such as that of a null,
        // from becoming a huge size.
        text.append(chunk.data(), full ? chunk.size() : static_cast<std::size_t>(std::max<SQLLEN>(left, 0)));
        // Plain success means that nothing was cut off; success with information means that more
        // is to come.
        if (api.retcode() == SQL_SUCCESS) return text;
    }
}
