#include "odbc/tarn_server.h"

#include "odbc/unix_odbc.h"

TARN_GENERAL_OPTIONS& TARN_SERVER::general_options() {
    static TARN_GENERAL_OPTIONS instance;
    return instance;
}

ODBC_API& TARN_SERVER::api() {
    static UnixOdbc driver_manager;
    static ODBC_API instance(driver_manager);
    return instance;
}
