#pragma once

#include "queries/query.h"

#include <optional>
#include <string>

// The ODBC headers give an SQLSetPos operation this name; a caller of SQLSetPos that includes
// this header writes the operation by its number.
#undef SQL_DELETE

// A DELETE of the rows a condition selects.
class SQL_DELETE final : public QUERY {
public:
    std::string_view class_name() const override { return "SQL_DELETE"; }

    void delete_from(const std::string& table);
    // `delete` itself is a keyword.
    void delete_(const std::string& table) { delete_from(table); }
    void from_(const std::string& table) { delete_from(table); }
    void where(const std::string& condition);
    void and_where(const std::string& condition);
    void or_where(const std::string& condition);
    void compose(const std::string& table, const std::string& where);
    void reconstruct();
    const std::string& delete_section() const { return delete_section_; }
    const std::optional<std::string>& where_section() const { return where_section_; }

private:
    std::string delete_section_;
    std::optional<std::string> where_section_;
};
