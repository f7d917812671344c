#pragma once

#include "odbc/connection_attribute.h"
#include "odbc/db_information.h"
#include "odbc/db_options.h"
#include "odbc/transaction.h"
#include "odbc/odbc_element.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TYPES;
class TABLES;
class PROCEDURES;
class DB_PROCEDURE;
class DB_TABLE;
class QUERY;
class RECORDSET;

// One ODBC connection of the default session.
class DATABASE final : public ODBC_ELEMENT {
public:
    static constexpr int buffer_size = 512;

    DATABASE();
    ~DATABASE() override;

    std::string_view class_name() const override { return "DATABASE"; }

    // Attaches to the default session.
    void make();
    // Failure 6 when SQLConnect fails. The default data source, when the driver manager lists
    // none of its name, is the database file of the program's own tree (default_data_source.h).
    void connect(const std::string& data_source, const std::string& user, const std::string& password);
    // Failure 6 when SQLDriverConnect fails; a cancelled prompt leaves the database unconnected.
    void driver_connect(SQLHWND window, const std::optional<std::string>& connection, SQLUSMALLINT completion);
    static bool valid_driver_completion(int c) { return 0 <= c && c <= 3; }
    // Connects with the string the person gives for the data sources the driver manager lists; a
    // cancel leaves the database unconnected, without failure.
    void prompt_connect();
    // The string the person gives for the data sources the driver manager lists; none when the
    // person cancels.
    static std::optional<std::string> prompt_connection();
    // Drops the statements of the connection first, since the driver manager frees their handles.
    void disconnect();
    // A new connection to the same data source, without prompting.
    std::unique_ptr<DATABASE> duplicate();
    // A duplicate kept by this database for statements that find no room here.
    DATABASE& add_auxiliary();
    void drop_auxiliary(const DATABASE& auxiliary);
    bool is_disconnecting() const { return is_disconnecting_; }

    // The type catalog, read on first use and kept across reconnections; an auxiliary connection
    // answers with its primary's. Failure 6 when the driver cannot list its types.
    TYPES& types();
    void drop_database_types();
    // The catalogs as far as they were read; null before.
    TYPES* database_types() const { return database_types_.get(); }
    TABLES* database_tables() const { return database_tables_.get(); }
    PROCEDURES* database_procedures() const { return database_procedures_.get(); }

    // The table catalog, read on first use and kept; an auxiliary connection answers with its
    // primary's.
    TABLES& tables();
    void drop_database_tables();
    // The table opened on this database; none when it cannot be opened.
    std::unique_ptr<DB_TABLE> table(const std::string& name);
    // The data source says it has stored procedures; false while not connected.
    bool procedures_supported();
    // It has them and the driver lists them; an Access database never counts.
    bool procedures_available();
    // The procedure catalog, kept like the table catalog.
    PROCEDURES& procedures();
    void drop_database_procedures();
    // The procedure opened on this database; none when it cannot be opened.
    std::unique_ptr<DB_PROCEDURE> procedure(const std::string& name);
    // Runs one statement on the connection's own query, discarding the results of the last one.
    QUERY& execute(const std::string& sql);
    // The record set of that query.
    RECORDSET& recordset();
    // That query; null before the first `execute`.
    QUERY* query() const { return query_.get(); }

    // One attribute per non-empty part between ";" separators.
    void parse_connect_attributes(const std::string& text);
    const std::vector<CONNECTION_ATTRIBUTE>& connect_attributes() const { return connect_attributes_; }
    // "keyword=value;" of every attribute that has a value.
    std::string ca2s() const;

    // The name as statements for a database kind write it: bare when it is an identifier, else
    // in brackets for kind 1 and in double quotes for the others, the closing mark doubled.
    static std::string str_terminator(const std::string& name, int kind);
    std::string sql_str_terminator(const std::string& name) const { return str_terminator(name, dbms_code_); }

    void begin_transaction();
    void end_transaction();
    void break_transaction();

    bool is_connected() const { return is_connected_; }
    const std::optional<std::string>& name() const { return name_; }
    const std::string& connect_string() const { return connect_string_; }
    int dbms_code() const { return dbms_code_; }
    bool it_is_ms_access() const { return dbms_code_ == 1; }
    bool it_is_ms_sql_server() const { return dbms_code_ == 2; }
    bool it_is_informix() const { return dbms_code_ == 3; }
    bool it_is_oracle() const { return dbms_code_ == 4; }
    bool it_is_db2() const { return dbms_code_ == 5; }
    DB_INFORMATION* info() const { return info_.get(); }
    TRANSACTION* transact() const { return transact_.get(); }
    DB_OPTIONS& options() { return options_; }
    bool is_transact_open() const { return is_transact_open_; }
    // The autocommit mode `begin_transaction` found and the transaction's end brings back.
    bool was_autocommit() const { return was_autocommit_; }
    // The cells of the last SQLDriverConnect: the completed connection string and its length.
    const std::array<char, buffer_size + 1>& str_buff() const { return str_buff_; }
    SQLSMALLINT int_buff() const { return int_buff_; }
    bool is_aux() const { return is_aux_; }
    void set_aux(bool aux) { is_aux_ = aux; }
    DATABASE* primary_database() const { return primary_database_; }
    void set_primary_database(DATABASE* d) { primary_database_ = d; }
    const std::vector<ODBC_ELEMENT*>& queries() const { return children(); }

protected:
    void allocate_handler() override;
    void deallocate_handler() override;
    void on_attach() override;
    void on_close() override;

private:
    void before_connecting();
    void when_connected();
    bool enough_capabilities();
    int calc_dbms_code();

    std::array<char, buffer_size + 1> str_buff_{};
    SQLSMALLINT int_buff_ = 0;
    bool is_connected_ = false;
    std::optional<std::string> name_;
    std::string connect_string_;
    std::vector<CONNECTION_ATTRIBUTE> connect_attributes_;
    int dbms_code_ = 0;
    DB_OPTIONS options_;
    std::unique_ptr<DB_INFORMATION> info_;
    std::unique_ptr<TRANSACTION> transact_;
    bool is_transact_open_ = false;
    bool was_autocommit_ = false;
    bool is_aux_ = false;
    DATABASE* primary_database_ = nullptr;
    std::vector<std::unique_ptr<DATABASE>> auxiliaries_;
    bool is_disconnecting_ = false;
    std::unique_ptr<TYPES> database_types_;
    // Shared, so the connection's own file needs no knowledge of them.
    std::shared_ptr<TABLES> database_tables_;
    std::shared_ptr<PROCEDURES> database_procedures_;
    std::shared_ptr<QUERY> query_;
    std::shared_ptr<RECORDSET> query_recordset_;
};
