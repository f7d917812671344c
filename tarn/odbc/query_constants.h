#pragma once

// The kinds of statement, as SIMPLE_QUERY.type tells them: a catalog statement is the number of
// its catalog function's kind, a query 100, a plain statement 0.
class QUERY_CONSTANTS {
public:
    static constexpr int simple_query = 0;
    static constexpr int types_catalog_query = 1;
    static constexpr int tables_catalog_query = 2;
    static constexpr int procedures_catalog_query = 3;
    static constexpr int table_fields_catalog_query = 5;
    static constexpr int procedure_parameters_catalog_query = 8;
    static constexpr int table_primary_key_catalog_query = 9;
    static constexpr int query = 100;
};
