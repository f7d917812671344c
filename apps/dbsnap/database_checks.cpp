#include "database_checks.h"

#include "connection_text.h"

#include "odbc/database.h"
#include "queries/query.h"

void connect_waiting_briefly(DATABASE& database, const std::optional<std::string>& connection) {
    const std::optional<std::string> given = connection ? connection : DATABASE::prompt_connection();
    if (!given) return;
    database.driver_connect(nullptr, with_lock_wait(*given, lock_wait_milliseconds), SQL_DRIVER_NOPROMPT);
}

void check_database_readable(DATABASE& database) {
    if (!database.info() || database.info()->to_string(SQL_DBMS_NAME) != "SQLite") return;
    // A statement of its own, dropped at once: an open cursor would keep the file locked.
    QUERY schema;
    schema.send(database, "select count(*) from sqlite_master");
}
