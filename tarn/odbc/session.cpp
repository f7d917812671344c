/*
 * Owns the ODBC environment, the root under which other elements attach. Construction allocates
 * the handle at once, then builds the status reader and transaction object on it.
 */
#include "odbc/session.h"

#include "odbc/tarn_server.h"
#include "odbc/transaction.h"

#include <array>

SESSION::SESSION() { attach_to(nullptr); }

SESSION::~SESSION() { dispose(); }

SESSION& SESSION::default_session() {
    // Runs the initialization once, before the session below is built, as its constructor already
    // calls the API; the comma expression merely yields a value to store.
    [[maybe_unused]] static const bool initialized = (initialize_tarn(), true);
    static SESSION session;
    return session;
}

void SESSION::allocate_handler() { TARN_SERVER::api().sql_alloc_env(&handler_); }

void SESSION::deallocate_handler() {
    TARN_SERVER::api().sql_free_env(handler_);
    handler_ = nullptr;
}

void SESSION::on_attach() {
    status_ = std::make_unique<ODBC_STATUS>();
    status_->attach_to_session(handler_);
    transact_ = std::make_unique<TRANSACTION>();
    transact_->attach_to_session(*this);
}

std::vector<std::string> SESSION::data_sources() const {
    std::vector<std::string> names;
    ODBC_API& api = TARN_SERVER::api();
    std::array<char, SQL_MAX_DSN_LENGTH + 1> name{};
    std::array<char, 256> description{};
    SQLSMALLINT name_length = 0;
    SQLSMALLINT description_length = 0;
    // The first request restarts the driver manager's list and later ones continue it.
    for (SQLUSMALLINT direction = SQL_FETCH_FIRST;; direction = SQL_FETCH_NEXT) {
        api.sql_data_sources(handler_, direction, name.data(), name.size(), &name_length, description.data(),
                             description.size(), &description_length);
        // Ends the loop on a failure as well as at the list's end, keeping the names found so far.
        if (api.retcode() != SQL_SUCCESS && api.retcode() != SQL_SUCCESS_WITH_INFO) break;
        names.emplace_back(name.data());
    }
    return names;
}
