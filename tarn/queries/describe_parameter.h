#pragma once

#include "odbc/odbcfun.h"

class SIMPLE_QUERY;

// What the driver tells of one parameter marker of a prepared statement.
class DESCRIBE_PARAMETER {
public:
    // Not described.
    DESCRIBE_PARAMETER() = default;
    // SQLDescribeParam of marker i; a driver that refuses leaves the description not valid.
    DESCRIBE_PARAMETER(SIMPLE_QUERY& query, int i);

    int number() const { return number_; }
    int sql_type() const { return sql_type_; }
    SQLULEN precision() const { return precision_; }
    int scale() const { return scale_; }
    int required() const { return required_; }
    bool is_valid() const { return number_ > 0; }
    // An unknown nullability counts as required.
    bool is_required() const { return required_ != SQL_NULLABLE; }

private:
    int number_ = 0;
    int sql_type_ = 0;
    SQLULEN precision_ = 0;
    int scale_ = 0;
    int required_ = 0;
};
