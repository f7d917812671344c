#pragma once

#include "sql/sql_script.h"

#include <string>

// A script that echoes each statement and its outcome instead of collecting a report, and tells
// every failure on standard error whether it echoes or not.
class SQL_SCRIPT_IO final : public SQL_SCRIPT {
public:
    SQL_SCRIPT_IO(DATABASE& database, char separator, bool echo) : SQL_SCRIPT(database, separator), echo_(echo) {}

    std::string_view class_name() const override { return "SQL_SCRIPT_IO"; }
    // Whether each statement and its outcome are printed.
    bool echo() const { return echo_; }
    // Loads the script file, runs it and clears the script. A file that does not exist is
    // skipped silently; one that cannot be read, a folder among them, is told and fails.
    void run_file(const std::string& name);
    // Whether a statement failed or a file could not be read.
    bool failed() const { return failed_; }
    void after_exec_sql(const std::string& statement) override;

private:
    // Text the script leaves unrun, told with the line it starts on.
    void tell_unsent_text() const;

    bool echo_;
    bool failed_ = false;
    std::string file_name_;
};
