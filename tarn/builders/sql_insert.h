/*
 * Keeps the table, column list and values of an INSERT and turns them into a QUERY whose values
 * are parameters. The stored sections are the source and the text is derived from them.
 */
#pragma once

#include "queries/query.h"

#include <string>
#include <vector>

// An INSERT of values given as parameters.
class SQL_INSERT final : public QUERY {
public:
    std::string_view class_name() const override { return "SQL_INSERT"; }

    void insert_into(const std::string& table);
    void insert(const std::string& table) { insert_into(table); }
    // The list is written between parentheses as given, so it comes without its own: "a,b" gives "
    // (a,b)".
    void columns(const std::string& text);
    void values(const std::vector<Value>& values);
    void compose(const std::string& table, const std::string& columns, const std::vector<Value>& values);
    void reconstruct();
    // The column list may be empty, since an INSERT without one fills the table's columns in their
    // declared order.
    bool is_ready_for_execution() const override { return !insert_section_.empty() && !values_section_.empty(); }
    const std::string& insert_section() const { return insert_section_; }
    const std::string& columns_section() const { return columns_section_; }
    const std::vector<Value>& values_section() const { return values_section_; }

private:
    std::string insert_section_;
    std::string columns_section_;
    std::vector<Value> values_section_;
};
