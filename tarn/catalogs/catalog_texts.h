#pragma once

#include "catalogs/catalog_query.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The text columns of a catalog function's rows, each bound to a buffer of 128 bytes, so a row
// is read by its fetch alone. A text the driver reports longer than its buffer, a long name, is
// read whole with SQLGetData, which the drivers allow on a bound column; where a driver refuses,
// failure 6 names the reader's class and feature, so a name is never cut to another one.
class CatalogTexts {
public:
    // Binds the columns, which row() then gives in this order.
    CatalogTexts(CATALOG_QUERY& query, std::initializer_list<SQLUSMALLINT> columns, std::string_view class_name,
                 std::string_view feature);
    CatalogTexts(const CatalogTexts&) = delete;
    CatalogTexts& operator=(const CatalogTexts&) = delete;

    // The texts of the row just fetched, none for null; read once a row, since a long text is
    // read from the driver, which hands it out once.
    std::vector<std::optional<std::string>> row() const;

private:
    static constexpr SQLLEN buffer_size = 128;
    struct Column {
        SQLUSMALLINT number;
        std::array<char, buffer_size + 1> buffer{};
        SQLLEN length = 0;
    };

    std::string whole_text(const Column& column) const;

    CATALOG_QUERY& query_;
    // Bound cells stay where they are: the vector is never resized after binding.
    std::vector<Column> columns_;
    std::string_view class_name_;
    std::string_view feature_;
};
