#pragma once

#include <corerun/corerun.hpp>

#include "tables/index_tbl.h"

#include <memory>
#include <string>
#include <vector>

class DB_TABLE;
class FIELD;

// The tarn objects the forms show, as host objects; libtarn itself knows nothing of the host
// table. A row keeps its tarn object alive, so a row still shown after its catalog was dropped
// or its connection closed reads what it read before.

// A table of the main list, registered as DB_TABLE.
class TableRow : public corerun::Object {
public:
    explicit TableRow(std::shared_ptr<DB_TABLE> table) : table_(std::move(table)) {}

    DB_TABLE& table() const { return *table_; }
    const std::shared_ptr<DB_TABLE>& shared_table() const { return table_; }
    std::string name() const;
    std::string type() const;

private:
    std::shared_ptr<DB_TABLE> table_;
};

// A column of the Fields page, registered as FIELD.
class FieldRow : public corerun::Object {
public:
    explicit FieldRow(std::shared_ptr<FIELD> field) : field_(std::move(field)) {}

    const FIELD& field() const { return *field_; }
    std::string name() const;
    // The value kind's text and the SQL type's text.
    std::string field_type() const;
    std::string field_sql_type() const;
    std::int32_t precision() const;
    std::int32_t scale() const;
    bool is_required() const;

private:
    std::shared_ptr<FIELD> field_;
};

// A line of the Indexes page, registered as INDEX_TBL; an empty cell reads as "".
class IndexRow : public corerun::Object {
public:
    explicit IndexRow(INDEX_TBL row) : row_(std::move(row)) {}

    const INDEX_TBL& row() const { return row_; }

private:
    INDEX_TBL row_;
};

// Rows and the host array that lists them, in one owner: the array holds plain pointers.
template <class Row>
class RowList {
public:
    // The array's first index is 1, as the forms count rows.
    RowList() = default;
    RowList(const RowList&) = delete;
    RowList& operator=(const RowList&) = delete;

    void add(std::unique_ptr<Row> row) {
        array_.items().push_back(row.get());
        rows_.push_back(std::move(row));
    }
    corerun::Array<Row*>& array() { return array_; }
    std::int32_t count() const { return array_.count(); }
    // From 1.
    Row& row(std::int32_t n) const { return *rows_.at(static_cast<std::size_t>(n - 1)); }

private:
    corerun::Array<Row*> array_;
    std::vector<std::unique_ptr<Row>> rows_;
};

using TableList = RowList<TableRow>;
using FieldList = RowList<FieldRow>;
using IndexList = RowList<IndexRow>;
