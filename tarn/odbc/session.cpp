#include "odbc/session.h"

#include "odbc/tarn_server.h"
#include "odbc/transaction.h"

SESSION::SESSION() { attach_to(nullptr); }

SESSION::~SESSION() { dispose(); }

SESSION& SESSION::default_session() {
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
