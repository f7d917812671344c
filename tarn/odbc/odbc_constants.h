#pragma once

#include "odbc/odbcfun.h"

// The ODBC 2 code ranges and C types the library computes with.
class ODBC_CONSTANTS {
public:
    // SQL types: the standard ones reach up to SQL_VARCHAR, the extended ones down to SQL_GUID.
    static constexpr int sql_type_max = SQL_VARCHAR;
    static constexpr int sql_ext_type_min = SQL_GUID;
    // Statement options from SQL_QUERY_TIMEOUT to SQL_ROW_NUMBER.
    static constexpr int sql_stmt_opt_min = SQL_QUERY_TIMEOUT;
    static constexpr int sql_stmt_opt_max = SQL_ROW_NUMBER;
    // Connection options from SQL_ACCESS_MODE to SQL_PACKET_SIZE.
    static constexpr int sql_conn_opt_min = SQL_ACCESS_MODE;
    static constexpr int sql_conn_opt_max = SQL_PACKET_SIZE;
    // The last SQLGetInfo type and the last function number of ODBC 2.
    static constexpr int sql_info_last = SQL_QUALIFIER_LOCATION;
    static constexpr int sql_ext_api_last = SQL_API_SQLBINDPARAMETER;

    static constexpr int sql_c_char = SQL_C_CHAR;
    static constexpr int sql_c_long = SQL_C_LONG;
    static constexpr int sql_c_short = SQL_C_SHORT;
    static constexpr int sql_c_double = SQL_C_DOUBLE;
    static constexpr int sql_c_timestamp = SQL_C_TIMESTAMP;
    // The signed forms lie 20 below their plain ones.
    static constexpr int sql_c_slong = sql_c_long - 20;
    static constexpr int sql_c_sshort = sql_c_short - 20;
    static constexpr int sql_c_binary = SQL_C_BINARY;
};
