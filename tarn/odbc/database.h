#pragma once

#include "odbc/connection_attribute.h"
#include "odbc/db_information.h"
#include "odbc/db_options.h"
#include "odbc/transaction.h"
#include "odbc/odbc_element.h"

#include <optional>
#include <string>

// One ODBC connection of the default session.
class DATABASE final : public ODBC_ELEMENT {
public:
    static constexpr int buffer_size = 512;

    DATABASE() = default;
    ~DATABASE() override;

    std::string_view class_name() const override { return "DATABASE"; }

    // Attaches to the default session.
    void make();
    // Failure 6 when SQLConnect fails.
    void connect(const std::string& data_source, const std::string& user, const std::string& password);
    // Failure 6 when SQLDriverConnect fails; a cancelled prompt leaves the database unconnected.
    void driver_connect(SQLHWND window, const std::optional<std::string>& connection, SQLUSMALLINT completion);
    static bool valid_driver_completion(int c) { return 0 <= c && c <= 3; }
    // Drops the statements of the connection first, since the driver manager frees their handles.
    void disconnect();
    // A new connection to the same data source, without prompting.
    std::unique_ptr<DATABASE> duplicate();

    // One attribute per non-empty part between ";" separators.
    void parse_connect_attributes(const std::string& text);
    const std::vector<CONNECTION_ATTRIBUTE>& connect_attributes() const { return connect_attributes_; }
    // "keyword=value;" of every attribute that has a value.
    std::string ca2s() const;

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
};
