#include "odbc/simple_query.h"

#include "odbc/tarn_error_handler.h"
#include "odbc/tarn_server.h"
#include "odbc/database.h"

SIMPLE_QUERY::~SIMPLE_QUERY() { dispose(); }

void SIMPLE_QUERY::attach(DATABASE& database) { attach_to(&database); }

DATABASE* SIMPLE_QUERY::database() const { return static_cast<DATABASE*>(parent()); }

void SIMPLE_QUERY::allocate_handler() { TARN_SERVER::api().sql_alloc_stmt(parent()->handler(), &handler_); }

void SIMPLE_QUERY::deallocate_handler() {
    TARN_SERVER::api().sql_free_stmt(handler_, SQL_DROP);
    handler_ = nullptr;
}

void SIMPLE_QUERY::on_attach() {
    status_ = std::make_unique<ODBC_STATUS>();
    status_->attach_to_query(handler_);
}

void SIMPLE_QUERY::on_close() { discard_results(); }

void SIMPLE_QUERY::relax() {
    TARN_SERVER::api().sql_free_stmt(handler_, SQL_CLOSE);
    if (status_->error()) TARN_ERROR_HANDLER::fail_op(class_name(), "relax", std::nullopt, status_.get());
}

int SIMPLE_QUERY::no_columns() { return TARN_SERVER::api().sql_num_result_cols(handler_); }

long SIMPLE_QUERY::affected_rows() { return static_cast<long>(TARN_SERVER::api().sql_row_count(handler_)); }

bool SIMPLE_QUERY::is_active() { return status_->ok() && no_columns() > 0; }

void SIMPLE_QUERY::cancel() { TARN_SERVER::api().sql_cancel(handler_); }
