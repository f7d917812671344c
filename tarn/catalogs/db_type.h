#pragma once

#include "catalogs/db_catalog_item.h"

#include <string>

// One data type a data source offers, as its type catalog lists it.
class DB_TYPE : public DB_CATALOG_ITEM {
public:
    static std::string type_name() { return "DB_TYPE"; }

    const std::string& name() const { return name_; }
    // The name statements use for the type.
    std::string sql_name() const { return name_; }
    int sql_type() const { return sql_type_; }
    int precision() const { return precision_; }
    // The ODBC nullability code.
    int required() const { return required_; }
    int min_scale() const { return min_scale_; }
    int max_scale() const { return max_scale_; }

    void set_name(const std::string& s) { name_ = s; }
    void set_sql_type(int t) { sql_type_ = t; }
    void set_precision(int p) { precision_ = p; }
    void set_required(int r) { required_ = r; }
    void set_scales(int min, int max) {
        min_scale_ = min;
        max_scale_ = max;
    }
    void set_both_scales(int s) { set_scales(s, s); }

private:
    std::string name_;
    int sql_type_ = 0;
    int precision_ = 0;
    int required_ = 0;
    int min_scale_ = 0;
    int max_scale_ = 0;
};
