/*
 * Looks after one statement handle on a connection, from its allocation to its release. Allocation
 * may first move the statement to an auxiliary connection, and release may drop that connection
 * once its last statement is gone. The status object made on attaching tells the release, relax()
 * and is_active() how the last call went, so these need a statement that has been attached. The
 * record set reading the rows is held by a bare pointer, which can name the statement's own record
 * set or one made elsewhere.
 */
#include "odbc/simple_query.h"

#include "odbc/tarn_error_handler.h"
#include "odbc/tarn_server.h"
#include "odbc/database.h"
#include "recordsets/recordset.h"

SIMPLE_QUERY::SIMPLE_QUERY() = default;

// Virtual calls made from here reach this class's overrides and not those of a derived class,
// whose part is already destroyed.
SIMPLE_QUERY::~SIMPLE_QUERY() {
    dispose();
    // A record set never outlives the statement it reads.
    if (attached_recordset_) attached_recordset_->close();
}

void SIMPLE_QUERY::attach(DATABASE& database) { attach_to(&database); }

void SIMPLE_QUERY::execute_on(DATABASE& database) {
    attach(database);
    execute();
}

DATABASE* SIMPLE_QUERY::database() const { return static_cast<DATABASE*>(parent()); }

void SIMPLE_QUERY::allocate_handler() {
    // The move has to come before the allocation: a handle belongs to one connection for life, and
    // the next line reads parent() afresh.
    if (database()->options().propagated_connections()) prepare_connection();
    TARN_SERVER::api().sql_alloc_stmt(parent()->handler(), &handler_);
}

void SIMPLE_QUERY::prepare_connection() {
    DATABASE& asked = *database();
    if (!asked.is_connected()) return;
    const long limit = asked.info()->to_integer(SQL_ACTIVE_STATEMENTS);
    // A limit of 0 or less counts as no limit. With a limit of 2, a list of 2 statements sends
    // this one to an auxiliary connection, and a list of 1 leaves it where it is.
    if (limit > 0 && static_cast<long>(asked.queries().size()) >= limit) move_to(&asked.add_auxiliary());
}

void SIMPLE_QUERY::deallocate_handler() {
    TARN_SERVER::api().sql_free_stmt(handler_, SQL_DROP);
    handler_ = nullptr;
    // When the driver refuses to free the handle, the connection is left alone.
    if (!status_->error()) look_after_connection();
}

// Runs after the statement left its connection's list.
void SIMPLE_QUERY::look_after_connection() {
    DATABASE* connection = database();
    // A connection already disconnecting is skipped, so that it is not dropped a second time from
    // within its own closing.
    if (connection->is_aux() && connection->queries().empty() && !connection->is_disconnecting()) {
        connection->primary_database()->drop_auxiliary(*connection);
    }
}

void SIMPLE_QUERY::on_attach() {
    status_ = std::make_unique<ODBC_STATUS>();
    status_->attach_to_query(handler_);
    options_.attach(*this);
}

void SIMPLE_QUERY::on_close() { discard_results(); }

void SIMPLE_QUERY::discard_results() {
    on_discard_results();
    if (attached_recordset_ && !attached_recordset_->query_made_here()) {
        // The pointer is cleared before close() runs, so anything close() does finds the statement
        // already without a reader.
        RECORDSET* reader = attached_recordset_;
        attached_recordset_ = nullptr;
        reader->close();
    }
    relax();
}

RECORDSET& SIMPLE_QUERY::recordset() {
    if (!attached_recordset_) {
        if (!is_attached()) TARN_ERROR_HANDLER::fail(class_name(), "recordset", "query is not attached", 12);
        own_recordset_ = std::make_unique<RECORDSET>();
        // attach() has to register the record set through set_recordset(), since the return below
        // goes through attached_recordset_ and not through own_recordset_.
        own_recordset_->attach(*database(), *this);
    }
    return *attached_recordset_;
}

void SIMPLE_QUERY::relax() {
    TARN_SERVER::api().sql_free_stmt(handler_, SQL_CLOSE);
    if (status_->error()) TARN_ERROR_HANDLER::fail_op(class_name(), "relax", std::nullopt, status_.get());
}

int SIMPLE_QUERY::no_columns() { return TARN_SERVER::api().sql_num_result_cols(handler_); }

long SIMPLE_QUERY::affected_rows() { return static_cast<long>(TARN_SERVER::api().sql_row_count(handler_)); }

// The status is read first because no_columns() is itself a driver call. After a failed call the
// column count is not asked for at all.
bool SIMPLE_QUERY::is_active() { return status_->ok() && no_columns() > 0; }

void SIMPLE_QUERY::cancel() { TARN_SERVER::api().sql_cancel(handler_); }
