/*
 * Asks the driver about one marker and stores the answer only on success, so a failed call leaves
 * number_ at 0 and is_valid() false.
 */
#include "queries/describe_parameter.h"

#include "odbc/simple_query.h"
#include "odbc/tarn_server.h"

DESCRIBE_PARAMETER::DESCRIBE_PARAMETER(SIMPLE_QUERY& query, int i) {
    SQLSMALLINT sql_type = 0;
    SQLSMALLINT scale = 0;
    SQLSMALLINT nullable = 0;
    SQLULEN precision = 0;
    // An error left from an earlier call would otherwise read as a failure of this one.
    query.status()->forget_errors();
    TARN_SERVER::api().sql_describe_param(query.handler(), static_cast<SQLUSMALLINT>(i), &sql_type, &precision, &scale,
                                          &nullable);
    if (!query.status()->ok()) return;
    number_ = i;
    sql_type_ = sql_type;
    precision_ = precision;
    scale_ = scale;
    required_ = nullable;
}
