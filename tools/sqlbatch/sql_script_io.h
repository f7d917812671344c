#pragma once

#include "sql/sql_script.h"

// A script that echoes each statement and its outcome instead of collecting a report.
class SQL_SCRIPT_IO final : public SQL_SCRIPT {
public:
    SQL_SCRIPT_IO(DATABASE& database, char separator, bool echo) : SQL_SCRIPT(database, separator), echo_(echo) {}

protected:
    void after_exec_sql(const std::string& statement) override;

private:
    bool echo_;
};
