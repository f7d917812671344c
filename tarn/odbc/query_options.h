#pragma once

#include "odbc/odbc_constants.h"
#include "odbc/odbc_element_options.h"

// Statement options; attaching asks for a static cursor over values.
class QUERY_OPTIONS final : public ODBC_ELEMENT_OPTIONS {
public:
    // 0 forward only, 1 keyset-driven, 2 dynamic, 3 static.
    SQLULEN scroll_mode() { return to_integer(SQL_CURSOR_TYPE); }
    void set_scroll_mode(SQLULEN mode) { from_integer(SQL_CURSOR_TYPE, mode); }
    static bool valid_scroll_mode(SQLULEN mode) { return mode <= 3; }
    // 1 read only, 2 locking, 3 row versions, 4 values.
    SQLULEN concurrency() { return to_integer(SQL_CONCURRENCY); }
    void set_concurrency(SQLULEN c) { from_integer(SQL_CONCURRENCY, c); }
    static bool valid_concurrency(SQLULEN c) { return 1 <= c && c <= 4; }

protected:
    int min_code() const override { return ODBC_CONSTANTS::sql_stmt_opt_min; }
    int max_code() const override { return ODBC_CONSTANTS::sql_stmt_opt_max; }
    void set_option(SQLHANDLE handle, int code, SQLULEN value) override;
    void get_option(SQLHANDLE handle, int code, SQLPOINTER value) override;
    void preset_options() override;
};
