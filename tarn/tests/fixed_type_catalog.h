/*
 * Answers questions about SQL types from a map given at construction, so tests need no database to
 * describe a field. Nothing changes the entries later, which lets many descriptions share one
 * catalog.
 */
#pragma once

#include "fields/type_catalog.h"

#include <map>

// A type catalog of fixed entries, by SQL type: the precision and the largest scale.
class FixedTypeCatalog final : public TypeCatalog {
public:
    explicit FixedTypeCatalog(std::map<int, Entry> entries, int dbms = 6) : entries_(std::move(entries)), dbms_(dbms) {}

    // What the SQLite driver reports.
    static FixedTypeCatalog sqlite() {
        // SQL_DECIMAL, SQL_TINYINT and SQL_BINARY have no entry here, so a lookup of them finds
        // nothing.
        return FixedTypeCatalog({{SQL_VARCHAR, {255, 0}},
                                 {SQL_CHAR, {255, 0}},
                                 {SQL_LONGVARCHAR, {65536, 0}},
                                 {SQL_INTEGER, {9, 0}},
                                 {SQL_SMALLINT, {5, 0}},
                                 {SQL_BIGINT, {19, 0}},
                                 {SQL_DOUBLE, {54, 0}},
                                 {SQL_FLOAT, {54, 0}},
                                 {SQL_REAL, {54, 0}},
                                 {SQL_NUMERIC, {8, 0}},
                                 {SQL_DATE, {10, 0}},
                                 {SQL_TIME, {8, 0}},
                                 {SQL_TIMESTAMP, {32, 3}},
                                 {SQL_BIT, {1, 0}},
                                 {SQL_LONGVARBINARY, {65536, 0}}});
    }

    // A type that is not listed gives an empty result, not a failure; the caller picks the
    // substitute. The entry is returned as a copy.
    std::optional<Entry> item_by_sql_type(int sql_type) const override {
        const auto found = entries_.find(sql_type);
        if (found == entries_.end()) return std::nullopt;
        return found->second;
    }
    int dbms_code() const override { return dbms_; }

private:
    std::map<int, Entry> entries_;
    int dbms_;
};
