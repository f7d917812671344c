#pragma once

#include "odbc/odbcfun.h"

class SESSION;
class DATABASE;

// Commits and rolls back either every connection of the environment or one connection.
class TRANSACTION {
public:
    void attach_to_session(SESSION& s);
    // Reads the driver's default isolation level.
    void attach_to_database(DATABASE& d, int support);

    void commit();
    void rollback();
    void set_autocommit_mode(bool on);
    bool autocommit_mode();
    void set_isolation_level(SQLULEN mask);
    SQLULEN isolation_level() const { return level_; }
    bool valid_isolation_level(SQLULEN mask);
    static bool valid_language_support(int n) { return 1 <= n && n <= 4; }
    int language_support() const { return language_support_; }
    // Same language support, isolation level and autocommit mode, for connection transactions.
    bool is_equal(TRANSACTION& other);
    // Takes the other's language support, then sets its isolation level and autocommit mode here.
    void copy(TRANSACTION& other);

    // The driver's isolation level for new transactions of the connection.
    SQLULEN default_isolation_level() const;
    // The isolation level last set, at first the driver's default.
    SQLULEN level() const { return level_; }
    SESSION* session() const { return session_; }
    DATABASE* database() const { return database_; }

    bool is_attached_to_session() const { return session_ != nullptr; }
    bool is_attached_to_database() const { return database_ != nullptr; }
    bool is_attached() const { return is_attached_to_session() || is_attached_to_database(); }
    SQLHENV s_handler() const;
    SQLHDBC d_handler() const;

private:
    void transact(SQLUSMALLINT type);

    SESSION* session_ = nullptr;
    DATABASE* database_ = nullptr;
    int language_support_ = 0;
    SQLULEN level_ = 0;
};
