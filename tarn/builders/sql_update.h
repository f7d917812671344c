#pragma once

#include "queries/query.h"

#include <optional>
#include <string>
#include <vector>

// The ODBC headers give an SQLSetPos operation this name; a caller of SQLSetPos that includes
// this header writes the operation by its number.
#undef SQL_UPDATE

// An UPDATE of columns to values given as parameters.
class SQL_UPDATE final : public QUERY {
public:
    std::string_view class_name() const override { return "SQL_UPDATE"; }

    void update(const std::string& table);
    // Column names are written as the query's connection writes names.
    void set_columns(const std::vector<std::string>& columns, const std::vector<Value>& values);
    void values(const std::vector<Value>& values);
    void where(const std::string& condition);
    void and_where(const std::string& condition);
    void or_where(const std::string& condition);
    void compose(const std::string& table, const std::vector<std::string>& columns, const std::vector<Value>& values,
                 const std::string& where);
    void reconstruct();
    bool is_ready_for_execution() const override {
        return !update_section_.empty() && !columns_section_.empty() && columns_section_.size() == values_section_.size();
    }
    const std::string& update_section() const { return update_section_; }
    const std::vector<std::string>& columns_section() const { return columns_section_; }
    const std::vector<Value>& values_section() const { return values_section_; }
    const std::optional<std::string>& where_section() const { return where_section_; }

private:
    std::string update_section_;
    std::vector<std::string> columns_section_;
    std::vector<Value> values_section_;
    std::optional<std::string> where_section_;
};
