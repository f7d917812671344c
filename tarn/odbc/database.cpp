/*
 * Opens, reopens and closes one ODBC connection and keeps what was learnt about it. Both ways of
 * connecting first end an earlier connection, then call the driver, test the status and finish in
 * when_connected, which reads the product, checks the driver version, prepares transactions and
 * loads the type catalog. The connection string kept on success lets duplicate open further
 * connections, which answer with the type catalog of their primary.
 */
#include "odbc/database.h"

#include "catalogs/types.h"
#include "files/program_tree.h"
#include "odbc/default_data_source.h"
#include "odbc/tarn_error_handler.h"
#include "odbc/tarn_server.h"
#include "odbc/session.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>

DATABASE::DATABASE() = default;

DATABASE::~DATABASE() { dispose(); }

void DATABASE::make() {
    attach_to(&SESSION::default_session());
    connect_string_.clear();
}

void DATABASE::allocate_handler() { TARN_SERVER::api().sql_alloc_connect(parent()->handler(), &handler_); }

void DATABASE::deallocate_handler() {
    TARN_SERVER::api().sql_free_connect(handler_);
    handler_ = nullptr;
}

void DATABASE::on_attach() {
    status_ = std::make_unique<ODBC_STATUS>();
    status_->attach_to_database(handler_);
    options_.attach(*this);
}

void DATABASE::on_close() {
    if (is_connected_) disconnect();
}

// Leaves the database attached but unconnected, whichever state it was in, so that a connect call
// can also serve as a reconnect.
void DATABASE::before_connecting() {
    if (!is_attached()) {
        make();
    } else if (is_connected_) {
        disconnect();
    }
}

void DATABASE::connect(const std::string& data_source, const std::string& user, const std::string& password) {
    if (default_data_source::is_named(data_source)) {
        const auto own = default_data_source::tree_connection(SESSION::default_session().data_sources(),
                                                              files::running_program());
        if (own) {
            // "UID=" is put straight behind the tree's string, so that string has to end with its
            // own ";".
            driver_connect(nullptr, *own + "UID=" + user + ";PWD=" + password + ";", SQL_DRIVER_NOPROMPT);
            return;
        }
    }
    before_connecting();
    TARN_SERVER::api().sql_connect(handler_, data_source, user, password);
    if (status_->error()) TARN_ERROR_HANDLER::fail_op(class_name(), "connect", "sql_connect", status_.get());
    connect_string_ = "DSN=" + data_source + ";UID=" + user + ";PWD=" + password + ";";
    when_connected();
}

void DATABASE::driver_connect(SQLHWND window, const std::optional<std::string>& connection,
                              SQLUSMALLINT completion) {
    before_connecting();
    // The zeros and the one cell beyond buffer_size keep the text terminated, which the strnlen
    // below relies on.
    str_buff_.fill('\0');
    int_buff_ = 0;
    TARN_SERVER::api().sql_driver_connect(handler_, window, connection ? connection->c_str() : nullptr,
                                          connection ? static_cast<SQLSMALLINT>(connection->size()) : 0,
                                          str_buff_.data(), buffer_size, &int_buff_, completion);
    if (status_->error()) {
        TARN_ERROR_HANDLER::fail_op(class_name(), "driver_connect", "sql_driver_connect", status_.get());
    }
    // A length of 0, as after a cancelled prompt, leaves the connection string and the unconnected
    // state alone.
    if (int_buff_ > 0) {
        // A longer completed string is cut by the driver; what it wrote is kept.
        connect_string_.assign(str_buff_.data(),
                               std::min<std::size_t>(int_buff_, strnlen(str_buff_.data(), buffer_size)));
        when_connected();
    }
}

void DATABASE::disconnect() {
    // Statements closing now must not drop this connection as an empty auxiliary.
    is_disconnecting_ = true;
    // The destructor clears the flag on a failure too; otherwise it would stay set after fail_op
    // throws.
    struct Disconnecting {
        bool& flag;
        ~Disconnecting() { flag = false; }
    } disconnecting{is_disconnecting_};
    // A copy, so that the loop does not walk the element's own list while statements are closing.
    const std::vector<ODBC_ELEMENT*> statements = queries();
    for (ODBC_ELEMENT* statement : statements) statement->close();
    auxiliaries_.clear();
    TARN_SERVER::api().sql_disconnect(handler_);
    if (status_->error()) TARN_ERROR_HANDLER::fail_op(class_name(), "disconnect", "sql_disconnect", status_.get());
    // Reached only when the driver has disconnected; after a failure the database still counts as
    // connected. The type catalog is left in place for the next connection.
    info_.reset();
    transact_.reset();
    name_.reset();
    is_connected_ = false;
    dbms_code_ = 0;
}

std::unique_ptr<DATABASE> DATABASE::duplicate() {
    auto copy = std::make_unique<DATABASE>();
    copy->driver_connect(nullptr, connect_string_, SQL_DRIVER_NOPROMPT);
    copy->set_aux(true);
    // A plain pointer without ownership, so this database must outlive the copy's use of it.
    copy->set_primary_database(this);
    // It answers with this database's catalog from now on, so its own would only hold a statement.
    copy->drop_database_types();
    return copy;
}

// The reference survives growth of the list, since the list holds pointers, but ends with
// drop_auxiliary or disconnect.
DATABASE& DATABASE::add_auxiliary() { return *auxiliaries_.emplace_back(duplicate()); }

void DATABASE::drop_auxiliary(const DATABASE& auxiliary) {
    std::erase_if(auxiliaries_, [&](const std::unique_ptr<DATABASE>& d) { return d.get() == &auxiliary; });
}

void DATABASE::drop_database_types() { database_types_.reset(); }

TYPES& DATABASE::types() {
    if (is_aux_ && primary_database_) return primary_database_->types();
    if (!database_types_) {
        auto types = TYPES::from_database(*this);
        types->refresh();
        // Stored only after the refresh has succeeded, so a failed read leaves no half-filled
        // catalog and the next call starts again.
        database_types_ = std::move(types);
    }
    return *database_types_;
}

void DATABASE::when_connected() {
    // Set before the checks, and info_ filled before the code is worked out, because
    // calc_dbms_code and enough_capabilities both ask info_.
    is_connected_ = true;
    info_ = std::make_unique<DB_INFORMATION>();
    info_->attach(*this);
    name_ = info_->to_string(SQL_DATA_SOURCE_NAME);
    dbms_code_ = calc_dbms_code();
    if (!enough_capabilities()) {
        disconnect();
        TARN_ERROR_HANDLER::fail(class_name(), "when_connected", "incorrect ODBC driver version or API level", 7);
    }
    long support = info_->to_integer(SQL_TXN_CAPABLE);
    if (support > 4) support = SQL_TC_ALL;
    // With 0 transact_ stays null, and the three transaction methods then do nothing.
    if (support != 0) {
        transact_ = std::make_unique<TRANSACTION>();
        transact_->attach_to_database(*this, static_cast<int>(support));
    }
    is_transact_open_ = false;
    types();
}

bool DATABASE::enough_capabilities() {
    const std::string version = info_->to_string(SQL_DRIVER_ODBC_VER);
    if (version.size() < 2 || !std::isdigit(static_cast<unsigned char>(version[0])) ||
        !std::isdigit(static_cast<unsigned char>(version[1]))) {
        return false;
    }
    // "02.50" gives 2 and passes, "01.00" gives 1 and fails; "2.5" has already failed for lack of
    // a second digit.
    return std::stoi(version.substr(0, 2)) > 1;
}

// The name is compared in upper case. 6 stands for any other product, while 0 is left to mean not
// connected.
int DATABASE::calc_dbms_code() {
    std::string dbms = info_->to_string(SQL_DBMS_NAME);
    for (char& c : dbms) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (dbms == "ACCESS") return 1;
    if (dbms == "MICROSOFT SQL SERVER") return 2;
    if (dbms == "INFORMIX") return 3;
    if (dbms == "ORACLE") return 4;
    if (dbms == "DB2/WINDOWS 95" || dbms == "DB2/NT") return 5;
    return 6;
}

bool DATABASE::procedures_supported() { return info_ && info_->to_boolean(SQL_PROCEDURES); }

bool DATABASE::procedures_available() {
    // The order matters: procedures_supported is false while info_ is null, which guards the call
    // after it.
    return !it_is_ms_access() && procedures_supported() && info_->function_supported(SQL_API_SQLPROCEDURES);
}

void DATABASE::parse_connect_attributes(const std::string& text) {
    connect_attributes_.clear();
    std::size_t start = 0;
    // "DSN=a;;UID=b;" gives two attributes, as the empty parts are skipped. Behind the last part
    // start passes the size and the loop ends.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(';', start), text.size());
        if (end > start) connect_attributes_.emplace_back().from_string(text.substr(start, end - start));
        start = end + 1;
    }
}

std::string DATABASE::ca2s() const {
    std::string text;
    for (const CONNECTION_ATTRIBUTE& attribute : connect_attributes_) {
        if (attribute.value()) text += attribute.keyword() + "=" + *attribute.value() + ";";
    }
    return text;
}

void DATABASE::begin_transaction() {
    if (!transact_) return;
    // A second begin before the end would overwrite the saved mode, so calls must not nest.
    was_autocommit_ = transact_->autocommit_mode();
    transact_->set_autocommit_mode(false);
    is_transact_open_ = true;
}

void DATABASE::end_transaction() {
    if (!transact_) return;
    transact_->commit();
    transact_->set_autocommit_mode(was_autocommit_);
    is_transact_open_ = false;
}

void DATABASE::break_transaction() {
    if (!transact_) return;
    // The rollback has to come first, because in ODBC turning autocommit back on commits an open
    // transaction.
    transact_->rollback();
    transact_->set_autocommit_mode(was_autocommit_);
    is_transact_open_ = false;
}
