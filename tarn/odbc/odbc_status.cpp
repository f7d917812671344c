/*
 * Interprets the return code held by the shared API object and collects diagnostics for the handle
 * attached here. The code is not stored per status, so another ODBC call, even on a different
 * handle, changes what the tests answer. Errors must therefore be read before further calls;
 * set_errors_list keeps them for the text methods.
 */
#include "odbc/odbc_status.h"

#include "odbc/tarn_error_handler.h"
#include "odbc/tarn_server.h"

#include <array>
#include <cstring>
#include <iostream>

namespace {

int retcode() { return TARN_SERVER::api().retcode(); }

}  // namespace

// The three public variants that name a handle pass null for the other two, so SQLError knows
// which one is meant.
void ODBC_STATUS::attach(SQLHENV env, SQLHDBC dbc, SQLHSTMT stmt) {
    henv_ = env;
    hdbc_ = dbc;
    hstmt_ = stmt;
    initialize();
}

void ODBC_STATUS::initialize() {
    sbuff_.assign(5, ' ');
    emsg_.assign(max_message_length, ' ');
}

void ODBC_STATUS::attach_to_session(SQLHENV env) { attach(env, SQL_NULL_HDBC, SQL_NULL_HSTMT); }
void ODBC_STATUS::attach_to_database(SQLHDBC dbc) { attach(SQL_NULL_HENV, dbc, SQL_NULL_HSTMT); }
void ODBC_STATUS::attach_to_query(SQLHSTMT stmt) { attach(SQL_NULL_HENV, SQL_NULL_HDBC, stmt); }
void ODBC_STATUS::attach_to_sql_script(SQLHSTMT stmt) { attach(SQL_NULL_HENV, SQL_NULL_HDBC, stmt); }

bool ODBC_STATUS::success() const { return retcode() == SQL_SUCCESS; }
bool ODBC_STATUS::success_with_info() const { return retcode() == SQL_SUCCESS_WITH_INFO; }
bool ODBC_STATUS::ok() const { return success() || success_with_info(); }
bool ODBC_STATUS::no_data_found() const { return retcode() == SQL_NO_DATA_FOUND; }
bool ODBC_STATUS::need_data() const { return retcode() == SQL_NEED_DATA; }
bool ODBC_STATUS::still_executing() const { return retcode() == SQL_STILL_EXECUTING; }
bool ODBC_STATUS::invalid_handler() const { return retcode() == SQL_INVALID_HANDLE; }
// An invalid handle has its own code, apart from SQL_ERROR, but counts as a failure too.
bool ODBC_STATUS::error() const { return retcode() == SQL_ERROR || invalid_handler(); }
void ODBC_STATUS::set_retcode(int code) { TARN_SERVER::api().set_retcode(code); }
void ODBC_STATUS::forget_errors() { set_retcode(SQL_SUCCESS); }

// Drains the records one by one until the driver reports no more. A code that is already
// SQL_NO_DATA_FOUND skips the loop and gives an empty list, not nullopt.
std::optional<std::vector<ODBC_ERROR_DESCRIPTION>> ODBC_STATUS::retrieve_errors() {
    if (success()) return std::nullopt;
    std::vector<ODBC_ERROR_DESCRIPTION> list;
    while (retcode() != SQL_NO_DATA_FOUND) {
        // Five characters of state and the closing zero.
        std::array<char, 6> state{};
        SQLINTEGER native = 0;
        SQLSMALLINT length = 0;
        TARN_SERVER::api().sql_error(henv_, hdbc_, hstmt_, reinterpret_cast<SQLCHAR*>(state.data()), &native,
                                     reinterpret_cast<SQLCHAR*>(emsg_.data()), max_message_length, &length);
        // Passes no status, as reading the records is itself what failed.
        if (error()) TARN_ERROR_HANDLER::fail_op("ODBC_STATUS", "retrieve_errors", std::nullopt, nullptr);
        if (!no_data_found()) {
            sbuff_.assign(state.data(), strnlen(state.data(), 5));
            ncode_ = native;
            emsgl_ = length;
            list.emplace_back(sbuff_, std::string(emsg_.data(), strnlen(emsg_.data(), emsg_.size())), native);
        }
    }
    // The loop ends on SQL_NO_DATA_FOUND, which later tests would otherwise take for the outcome
    // of a real call.
    set_retcode(SQL_SUCCESS);
    return list;
}

void ODBC_STATUS::set_errors_list() { errs_ = retrieve_errors(); }

std::string ODBC_STATUS::first_error() const {
    return errs_ && !errs_->empty() ? errs_->front().out() : std::string();
}

std::string ODBC_STATUS::first_error_code() const {
    return errs_ && !errs_->empty() ? errs_->front().sql_state() : std::string();
}

std::string ODBC_STATUS::errors_to_string() const {
    std::string text;
    if (errs_) {
        for (const auto& e : *errs_) text += e.out();
    }
    return text;
}

void ODBC_STATUS::print_errors() const { std::cout << errors_to_string(); }

bool ODBC_STATUS::is_attached() const {
    return henv_ != SQL_NULL_HENV || hdbc_ != SQL_NULL_HDBC || hstmt_ != SQL_NULL_HSTMT;
}
