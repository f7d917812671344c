#pragma once

#include "odbc/odbcfun.h"

#include <optional>

// What field descriptions ask of the type catalog of their data source.
class TypeCatalog {
public:
    struct Entry {
        int precision = 0;
        int max_scale = 0;
    };

    virtual ~TypeCatalog() = default;
    // The data source's type of the SQL type with the largest precision, if any.
    virtual std::optional<Entry> item_by_sql_type(int sql_type) const = 0;
    bool has_sql_type(int sql_type) const { return item_by_sql_type(sql_type).has_value(); }
    virtual int dbms_code() const = 0;
};
