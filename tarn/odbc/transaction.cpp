/*
 * Ends transactions through one driver call that takes an environment and a connection handle.
 * Attaching to a session or to a database clears the other pointer, so just one of the two handles
 * is real, and that decides how far a commit or rollback reaches. The isolation level is cached
 * here, while the autocommit mode lives in the connection's options.
 */
#include "odbc/transaction.h"

#include "odbc/tarn_server.h"
#include "odbc/database.h"
#include "odbc/session.h"

void TRANSACTION::attach_to_session(SESSION& s) {
    session_ = &s;
    database_ = nullptr;
}

void TRANSACTION::attach_to_database(DATABASE& d, int support) {
    database_ = &d;
    session_ = nullptr;
    language_support_ = support;
    // Has to follow the assignment of database_, through which the default level is read.
    level_ = default_isolation_level();
}

SQLULEN TRANSACTION::default_isolation_level() const {
    return static_cast<SQLULEN>(database_->info()->to_integer(SQL_DEFAULT_TXN_ISOLATION));
}

SQLHENV TRANSACTION::s_handler() const { return session_ ? session_->handler() : SQL_NULL_HENV; }
// A null connection handle beside a real environment makes the driver manager act on every
// connection of that environment.
SQLHDBC TRANSACTION::d_handler() const { return database_ ? database_->handler() : SQL_NULL_HDBC; }

void TRANSACTION::transact(SQLUSMALLINT type) { TARN_SERVER::api().sql_transact(s_handler(), d_handler(), type); }
void TRANSACTION::commit() { transact(SQL_COMMIT); }
void TRANSACTION::rollback() { transact(SQL_ROLLBACK); }

void TRANSACTION::set_autocommit_mode(bool on) { database_->options().set_autocommit_mode(on); }
bool TRANSACTION::autocommit_mode() { return database_->options().autocommit_mode(); }

void TRANSACTION::set_isolation_level(SQLULEN mask) {
    TARN_SERVER::api().sql_set_connect_option(d_handler(), SQL_TXN_ISOLATION, mask);
    level_ = mask;
}

bool TRANSACTION::is_equal(TRANSACTION& other) {
    // The two stored values are compared first, so the connections' options are consulted only
    // when those match.
    return language_support_ == other.language_support_ && level_ == other.level_ &&
           autocommit_mode() == other.autocommit_mode();
}

void TRANSACTION::copy(TRANSACTION& other) {
    language_support_ = other.language_support_;
    set_isolation_level(other.isolation_level());
    set_autocommit_mode(other.autocommit_mode());
}

bool TRANSACTION::valid_isolation_level(SQLULEN mask) {
    // Tests for a shared bit within the lowest five. If the driver reports 10, which is 2 + 8,
    // then 2 and 8 pass, 1 and 0 share no bit and fail, and 32 is stopped by the bound.
    return mask < 32 && (mask & static_cast<SQLULEN>(database_->info()->to_integer(SQL_TXN_ISOLATION_OPTION))) != 0;
}
