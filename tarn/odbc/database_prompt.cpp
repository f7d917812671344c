#include <win32/prompt.h>

#include "odbc/database.h"
#include "odbc/session.h"

void DATABASE::prompt_connect() {
    const std::optional<std::string> answer =
        win32::prompt_user("Select Data Source", SESSION::default_session().data_sources());
    if (!answer) return;
    driver_connect(nullptr, answer, SQL_DRIVER_NOPROMPT);
}
