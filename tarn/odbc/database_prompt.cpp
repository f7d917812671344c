#include <win32/prompt.h>

#include "odbc/database.h"
#include "odbc/session.h"
#include "odbc/tarn_server.h"

#include <array>

namespace {

std::vector<std::string> data_sources() {
    std::vector<std::string> names;
    ODBC_API& api = TARN_SERVER::api();
    const SQLHENV env = SESSION::default_session().handler();
    std::array<char, SQL_MAX_DSN_LENGTH + 1> name{};
    std::array<char, 256> description{};
    SQLSMALLINT name_length = 0;
    SQLSMALLINT description_length = 0;
    for (SQLUSMALLINT direction = SQL_FETCH_FIRST;; direction = SQL_FETCH_NEXT) {
        api.sql_data_sources(env, direction, name.data(), name.size(), &name_length, description.data(),
                             description.size(), &description_length);
        if (api.retcode() != SQL_SUCCESS && api.retcode() != SQL_SUCCESS_WITH_INFO) break;
        names.emplace_back(name.data());
    }
    return names;
}

}  // namespace

void DATABASE::prompt_connect() {
    const std::optional<std::string> answer = win32::prompt_user("Select Data Source", data_sources());
    if (!answer) return;
    driver_connect(nullptr, answer, SQL_DRIVER_NOPROMPT);
}
