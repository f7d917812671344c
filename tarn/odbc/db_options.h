/*
 * Gives names to the connection options the library sets and reads. The named accessors go through
 * from_integer and to_integer, while the overrides supply the range of codes and the driver calls.
 */
#pragma once

#include "odbc/odbc_constants.h"
#include "odbc/odbc_element_options.h"

// Connection options; attaching selects the cursor library.
class DB_OPTIONS final : public ODBC_ELEMENT_OPTIONS {
public:
    void set_odbc_cursors_use();
    SQLULEN odbc_cursors_use();
    // ODBC defines 0 (if needed), 1 (cursor library) and 2 (driver); the type is unsigned, so no
    // lower check is needed.
    static bool valid_odbc_cursors_use(SQLULEN v) { return v <= 2; }
    void set_autocommit_mode(bool on);
    bool autocommit_mode();
    void propagate_connections(bool on) { propagated_connections_ = on; }
    bool propagated_connections() const { return propagated_connections_; }

protected:
    int min_code() const override { return ODBC_CONSTANTS::sql_conn_opt_min; }
    int max_code() const override { return ODBC_CONSTANTS::sql_conn_opt_max; }
    void set_option(SQLHANDLE handle, int code, SQLULEN value) override;
    void get_option(SQLHANDLE handle, int code, SQLPOINTER value) override;
    // Failure 1 unless the driver manager answers exactly SQL_SUCCESS.
    void preset_options() override;

private:
    // Lives in this object alone: changing it calls no driver.
    bool propagated_connections_ = false;
};
