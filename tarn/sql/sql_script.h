#pragma once

#include "files/file_failure.h"
#include "odbc/odbc_status.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class DATABASE;

// An SQL script as lines, split into statements at one separator character and run statement by
// statement on an open connection, with a report of each statement's outcome.
class SQL_SCRIPT {
public:
    SQL_SCRIPT(DATABASE& database, char separator);
    virtual ~SQL_SCRIPT();
    SQL_SCRIPT(const SQL_SCRIPT&) = delete;
    SQL_SCRIPT& operator=(const SQL_SCRIPT&) = delete;

    // The name its failures give, that of the dynamic class.
    virtual std::string_view class_name() const { return "SQL_SCRIPT"; }
    // The report's words for a statement that ran and for one that failed.
    static const std::string& ok_str();
    static const std::string& error_str();

    // The connection the statements run on.
    DATABASE& database() const { return database_; }
    // The statement handle from allocate_handler to deallocate_handler, which execute runs
    // between; null outside, or when the driver gave none.
    SQLHSTMT handler() const { return handler_; }
    // What the last call on the handle gave; none outside allocate_handler and deallocate_handler.
    ODBC_STATUS* status() const { return status_.get(); }

    void set_sql_separator(char c) { sql_separator_ = c; }
    char sql_separator() const { return sql_separator_; }
    const std::vector<std::string>& script() const { return script_; }
    const std::optional<std::vector<std::string>>& exec_results() const { return exec_results_; }

    void add(const std::string& line);
    void add_with_sep(const std::string& statement);
    void add_array(const std::vector<std::string>& lines);
    void add_array_with_sep(const std::vector<std::string>& lines);
    void clear();
    bool valid_script() const { return !script_.empty(); }

    // Appends the file's lines; false when it cannot be read, and then load_failure tells why
    // (ENOENT for a file that does not exist, EISDIR for a folder, ENOMEM for one that does not
    // fit in memory) and the script is unchanged.
    bool load_from_file(const std::string& file_name);
    const std::optional<files::FileFailure>& load_failure() const { return load_failure_; }
    // Replaces the file (overwrite), or appends to it, with the lines, each ended by CR LF;
    // false when that failed, and then save_failure tells the step and the reason.
    bool save_to_file(const std::string& file_name, bool overwrite);
    bool save_results(const std::string& file_name, bool overwrite);
    bool save_array_to_file(const std::string& file_name, bool overwrite, const std::vector<std::string>& lines);
    // Why the last save failed; nothing after a save that succeeded.
    const std::optional<files::FileFailure>& save_failure() const { return save_failure_; }
    // Each line with CR LF after it and CR before each LF inside it; none for no lines.
    static std::optional<std::string> array_to_str(const std::vector<std::string>& lines);

    // A failing statement is reported and the next one still runs; text after the last
    // separator is not sent. A statement holding a NUL character is never sent: the drivers end
    // the text there, so a part of it would run. It is reported as failed.
    void execute();
    // The line, counted from 1, where text left after the last separator of the last execution
    // begins; none when no such text but blanks was left.
    const std::optional<int>& unsent_line() const { return unsent_line_; }

    // The steps of execute, for a program that sends statements itself. exec_sql and
    // after_exec_sql raise failure 12 naming themselves outside allocate_handler and
    // deallocate_handler.
    // A statement handle and the status watching it; failure 12 while they are there, since the
    // handle would be lost.
    void allocate_handler();
    // Drops the handle and its status; nothing when there are none.
    void deallocate_handler();
    // Sends one statement, unless it holds a NUL character, then calls after_exec_sql.
    void exec_sql(const std::string& statement);
    // Adds the statement and its outcome to the report: ok_str, or error_str and the errors.
    virtual void after_exec_sql(const std::string& statement);

protected:
    // The outcome of the statement just run, as after_exec_sql asks for it: whether it succeeded,
    // else the text of its diagnostic records, read once.
    bool statement_ok() const;
    std::string statement_errors();
    // The line, counted from 1, where the statement execute ran last begins.
    int statement_line() const { return statement_line_; }

private:
    // The status of the handle; failure 12 naming the feature when there is none.
    ODBC_STATUS& running_status(std::string_view feature) const;

    DATABASE& database_;
    char sql_separator_;
    std::vector<std::string> script_;
    std::optional<std::vector<std::string>> exec_results_;
    SQLHSTMT handler_ = SQL_NULL_HSTMT;
    std::unique_ptr<ODBC_STATUS> status_;
    // Why the statement just run was not sent; none when it was.
    std::optional<std::string> refusal_;
    int statement_line_ = 0;
    std::optional<int> unsent_line_;
    std::optional<files::FileFailure> load_failure_;
    std::optional<files::FileFailure> save_failure_;
};
