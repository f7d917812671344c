#pragma once

#include <functional>

// Which value kind an SQL type holds and which SQL type stores a value kind. Failures name TYPES,
// the catalog these rules belong to.
class TYPE_MAPPING {
public:
    // On Microsoft SQL Server (kind 2) FLOAT is a double.
    static int sql2e_type(int sql_type, int dbms_code);
    // The first of the kind's candidates, then CHAR and VARCHAR, that the data source has.
    static int ppe2sql_type(int kind, const std::function<bool(int)>& has_sql_type);
    static int par_e2sql_type(int kind);
    static int sql2c_type(int sql_type);
    static int ppe2c_type(int kind);
};
