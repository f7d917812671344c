/*
 * Shows the person the session's data sources and connects with the string they give, without a
 * further driver prompt.
 */
#include <win32/prompt.h>

#include "odbc/database.h"
#include "odbc/session.h"

std::optional<std::string> DATABASE::prompt_connection() {
    return win32::prompt_user("Select Data Source", SESSION::default_session().data_sources());
}

void DATABASE::prompt_connect() {
    const std::optional<std::string> answer = prompt_connection();
    if (!answer) return;
    driver_connect(nullptr, answer, SQL_DRIVER_NOPROMPT);
}
