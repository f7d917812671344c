#pragma once

#include "odbc/odbc_error_description.h"
#include "odbc/odbcfun.h"

#include <optional>
#include <string>
#include <vector>

// Classifies the program's last ODBC return code and reads the diagnostic records of one handle.
class ODBC_STATUS {
public:
    static constexpr int max_message_length = 512;

    void attach_to_session(SQLHENV env);
    void attach_to_database(SQLHDBC dbc);
    void attach_to_query(SQLHSTMT stmt);
    void attach_to_sql_script(SQLHSTMT stmt);

    bool success() const;
    bool success_with_info() const;
    bool ok() const;
    bool no_data_found() const;
    bool need_data() const;
    bool still_executing() const;
    bool invalid_handler() const;
    bool error() const;
    void set_retcode(int code);
    // Sets the return code to 0; the records stay.
    void forget_errors();

    // The records of the handle in the driver's order, none when the last call succeeded.
    // Leaves the return code at 0.
    std::optional<std::vector<ODBC_ERROR_DESCRIPTION>> retrieve_errors();
    void set_errors_list();
    const std::optional<std::vector<ODBC_ERROR_DESCRIPTION>>& errs() const { return errs_; }
    std::string first_error() const;
    std::string first_error_code() const;
    std::string errors_to_string() const;
    void print_errors() const;
    bool is_attached() const;
    static bool valid_sql_state(const std::string& state) { return ODBC_ERROR_DESCRIPTION::valid_sql_state(state); }

    // The handles SQLError is asked about; one of them is set.
    SQLHENV henv() const { return henv_; }
    SQLHDBC hdbc() const { return hdbc_; }
    SQLHSTMT hstmt() const { return hstmt_; }
    // The cells of the last record read: its state, native code, message buffer (the message up to
    // the first zero, blanks after it before any record) and the message length the driver gave.
    const std::string& sbuff() const { return sbuff_; }
    int ncode() const { return ncode_; }
    const std::string& emsg() const { return emsg_; }
    int emsgl() const { return emsgl_; }
    // Blanks into the state and message cells.
    void initialize();

private:
    void attach(SQLHENV env, SQLHDBC dbc, SQLHSTMT stmt);

    SQLHENV henv_ = SQL_NULL_HENV;
    SQLHDBC hdbc_ = SQL_NULL_HDBC;
    SQLHSTMT hstmt_ = SQL_NULL_HSTMT;
    std::optional<std::vector<ODBC_ERROR_DESCRIPTION>> errs_;
    std::string sbuff_ = std::string(5, ' ');
    int ncode_ = 0;
    std::string emsg_ = std::string(max_message_length, ' ');
    int emsgl_ = 0;
};
