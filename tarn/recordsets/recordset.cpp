/*
 * Runs a statement, binds its result columns to the buffers of one current row and serves cursors
 * from the rows it fetches. A statement is attached first; cursor then executes it unless a run is
 * open, describes and binds the columns, and goes to row 1. Cursor moves end in locate_cursor,
 * which in two-way mode fetches until the wanted row is copied into the track, and in forward-only
 * mode fetches the next row over the current one. A refresh keeps the row's fields for the next
 * run, while close also gives up the statement.
 */
#include "recordsets/recordset.h"

#include "fields/blob_field.h"
#include "fields/data_type_constants.h"
#include "fields/database_type_catalog.h"
#include "odbc/database.h"
#include "odbc/tarn_error_handler.h"
#include "odbc/tarn_server.h"
#include "queries/query.h"

#include <algorithm>

namespace {

using K = DATA_TYPE_CONSTANTS;

}  // namespace

RECORDSET::~RECORDSET() {
    try {
        // The call to on_close inside close reaches only this class's version here, because the
        // derived part of the object is already destroyed.
        close();
    } catch (...) {
        // A destructor never throws; the statement's handle goes with its owner.
    }
}

// Reusing the record set closes its earlier statement first. The mode flags go back to two-way
// with long values filled, so a mode chosen before attaching is lost.
void RECORDSET::attach(DATABASE& database, SIMPLE_QUERY& query) {
    if (database_) close();
    database_ = &database;
    // Set before the options are changed, since set_proper_query_options accepts only the
    // statement held here.
    query_ = &query;
    if (!query.is_attached()) query.attach(database);
    types_ = std::make_shared<DatabaseTypeCatalog>(database);
    query.set_recordset(this);
    tw_scrollable_ = true;
    fill_blob_ = true;
    set_proper_query_options(*query_);
    cursors_.clear();
    query_was_active_ = statement_active();
    query_made_here_ = false;
    executed_here_ = false;
    on_attach();
}

void RECORDSET::adopt(std::unique_ptr<SIMPLE_QUERY> query) {
    own_query_ = std::move(query);
    query_made_here_ = true;
}

void RECORDSET::open(DATABASE& database, const std::string& text) {
    auto query = std::make_unique<QUERY>(text);
    attach(database, *query);
    // Adopted only after attaching: attach clears query_made_here_, and on a reused record set its
    // close would destroy a statement adopted earlier.
    adopt(std::move(query));
}

void RECORDSET::open(DATABASE& database, QUERY& query) {
    if (query.attached_recordset()) {
        TARN_ERROR_HANDLER::fail(class_name(), "open", "query is attached to another recorset", 12);
    }
    attach(database, query);
    // The caller still owns the query object, but with this flag close closes the statement
    // instead of just restoring its options.
    query_made_here_ = true;
}

void RECORDSET::open_forward_only(DATABASE& database, SIMPLE_QUERY& query) {
    attach(database, query);
    tw_scrollable_ = false;
    fill_blob_ = false;
}

void RECORDSET::build(SIMPLE_QUERY& query) {
    DATABASE* database = query.database();
    if (!database) TARN_ERROR_HANDLER::fail(class_name(), "build", std::nullopt, 12);
    attach(*database, query);
}

bool RECORDSET::valid_query(const SIMPLE_QUERY* query) { return query && !query->attached_recordset(); }

// Each call overwrites the remembered pair, so a second call without a reset between them
// remembers the forward-only, read-only settings made here.
void RECORDSET::set_proper_query_options(SIMPLE_QUERY& query) {
    attached_only(query, "set_proper_query_options");
    QUERY_OPTIONS& options = query.options();
    init_scroll_mode_ = options.scroll_mode();
    init_concurrency_ = options.concurrency();
    options.set_scroll_mode(SQL_CURSOR_FORWARD_ONLY);
    options.set_concurrency(SQL_CONCUR_READ_ONLY);
}

void RECORDSET::reset_query_options(SIMPLE_QUERY& query) {
    attached_only(query, "reset_query_options");
    QUERY_OPTIONS& options = query.options();
    options.set_scroll_mode(init_scroll_mode_);
    options.set_concurrency(init_concurrency_);
}

bool RECORDSET::statement_active() const {
    // A query that tracks its own run decides; for one that gives no answer, the record set goes
    // by whether it ran the statement itself.
    if (const auto open = query_->has_open_run()) return *open;
    return executed_here_ && query_->is_attached();
}

void RECORDSET::run_statement() {
    // Sampled before the run, because the run may attach the statement again. Column bindings
    // belong to the statement handle, so a new one needs them made afresh.
    const bool reattaching = !query_->is_attached();
    if (reattaching) is_bound_ = false;
    if (!query_->run_for_reading()) {
        TARN_ERROR_HANDLER::fail_op(class_name(), "cursor", "can't open", query_->status());
    }
    // A statement attached again starts with the options every attach asks for.
    if (reattaching && query_->is_attached()) set_proper_query_options(*query_);
    executed_here_ = true;
}

std::unique_ptr<RS_CURSOR> RECORDSET::cursor() {
    if (!tw_scrollable_ && !cursors_.empty()) {
        TARN_ERROR_HANDLER::fail(class_name(), "cursor", "multiple cursors are not allowed in this mode", 12);
    }
    if (!track_) track_ = std::make_unique<RECORDS_TRACK>();
    // While the run is open the track is kept, so a further cursor starts on the copied rows
    // without executing again. A new run empties it, as its row numbers start over.
    if (!statement_active()) {
        run_statement();
        track_->wipe_out();
    }
    if (!record_) {
        record_ = create_record();
        record_->from_resultset(*query_);
    }
    // Must come before bind_row, which skips fields that are not bindable.
    record_->set_bindable(true);
    track_->set_record(record_);
    if (!is_bound_) bind_row();
    auto c = std::make_unique<RS_CURSOR>(*this);
    first(*c);
    return c;
}

std::shared_ptr<RECORD> RECORDSET::create_record() { return std::make_shared<RECORD>(*database_, types_); }

void RECORDSET::attached_only(const SIMPLE_QUERY& query, std::string_view feature) const {
    if (&query != query_) TARN_ERROR_HANDLER::fail(class_name(), feature, "query is not attached to this recordset", 12);
}

void RECORDSET::described_only(const SIMPLE_QUERY& query, std::string_view feature) const {
    attached_only(query, feature);
    if (!record_) TARN_ERROR_HANDLER::fail(class_name(), feature, "recordset is not open", 12);
}

void RECORDSET::open_rows_only(std::string_view feature) const {
    // After a refresh the track is gone, so the row steps fail here until cursor makes a new one.
    if (!query_ || !record_ || !track_ || !is_bound_ || !statement_active()) {
        TARN_ERROR_HANDLER::fail(class_name(), feature, "recordset is not open", 12);
    }
}

void RECORDSET::bind_columns(SIMPLE_QUERY& query) {
    described_only(query, "bind_columns");
    bind_row();
}

void RECORDSET::bind_row() {
    ODBC_API& api = TARN_SERVER::api();
    for (int n = 1; n <= record_->count(); ++n) {
        FIELD_ATTRIBUTES& a = record_->field_no(n).attributes();
        if (K::is_blob_type(a.type())) a.set_bindable(false);
        if (!a.is_bindable()) continue;
        // The driver keeps these addresses and writes the value and its length there at each
        // fetch, so the buffers must stay in place while the binding lasts. The field number n
        // doubles as the result column number.
        api.sql_bind_col(query_->handler(), static_cast<SQLUSMALLINT>(n), a.column_c_type(), a.chunk().at_data(),
                         a.max_storage_size(), a.chunk().at_length_ptr());
        if (query_->status()->error()) TARN_ERROR_HANDLER::fail_op(class_name(), "bind_columns", std::nullopt, query_->status());
    }
    is_bound_ = true;
}

void RECORDSET::load_record(SIMPLE_QUERY& query) {
    described_only(query, "load_record");
    load_row();
}

void RECORDSET::load_row() {
    for (int n = 1; n <= record_->count(); ++n) {
        FIELD& field = record_->field_no(n);
        field.load();
        // Long values have no bound buffer. The field is told which statement and column to read,
        // and the value is read now only with fill_blob_ set.
        if (auto* blob = dynamic_cast<BLOB_FIELD*>(&field)) {
            blob->set_query(query_);
            blob->set_col_no(n);
            if (fill_blob_) blob->to_blob();
        }
    }
}

bool RECORDSET::fetch_record() {
    open_rows_only("fetch_record");
    if (tw_scrollable_) TARN_ERROR_HANDLER::fail(class_name(), "fetch_record", std::nullopt, 7);
    return fetch_next();
}

bool RECORDSET::fetch_next() {
    // Errors left from earlier calls are dropped so that the status tells only of this fetch: ok
    // is a row, error a failure, neither the end.
    query_->status()->forget_errors();
    TARN_SERVER::api().sql_fetch(query_->handler());
    if (query_->status()->ok()) {
        load_row();
        record_->on_fetch();
        return true;
    }
    if (query_->status()->error()) TARN_ERROR_HANDLER::fail_op(class_name(), "fetch_record", "sql_fetch", query_->status());
    return false;
}

void RECORDSET::fetch_record_no(int n) {
    open_rows_only("fetch_record_no");
    two_way_only("fetch_record_no");
    fetch_to(n);
}

void RECORDSET::fetch_to(int n) {
    if (track_->was_here(n)) return;
    // With 3 rows kept and n = 5, two fetches add rows 4 and 5. If the result ends at row 4 the
    // loop stops with 4 kept, so callers compare the count afterwards.
    while (!track_->is_reached() && (n == -1 || track_->count() < n)) {
        TARN_SERVER::api().sql_fetch(query_->handler());
        ODBC_STATUS& status = *query_->status();
        if (status.error()) TARN_ERROR_HANDLER::fail_op(class_name(), "fetch_record_no", "sql_fetch", &status);
        if (!status.ok()) {
            track_->set_reached();
            break;
        }
        load_row();
        record_->on_fetch();
        // A copy is kept because the next fetch overwrites the current row's buffers.
        track_->put(record_->duplicate(), track_->count() + 1);
    }
}

void RECORDSET::locate_cursor(SIMPLE_CURSOR_<RECORDSET>& c, int n) {
    if (&c.target() != this) TARN_ERROR_HANDLER::fail(class_name(), "locate_cursor", "cursor is not of this recordset", 12);
    open_rows_only("locate_cursor");
    c.activate();
    if (!tw_scrollable_) {
        // Here n is only the position to record; it does not choose the row.
        if (fetch_next()) {
            c.set_position(n);
        } else {
            c.stop();
        }
        return;
    }
    // Stepping back from row 1 gives 0 and stops the cursor. A row past the end is refused here
    // only once the end is known.
    if (n == 0 || (track_->is_reached() && n > track_->count())) {
        c.stop();
        return;
    }
    fetch_to(n);
    // With 5 rows kept and the end unseen, a step to row 6 runs into the end, and 6 > 5 stops the
    // cursor; -1 would give position 5. An empty result stops it either way.
    if (track_->count() > 0 && (n == -1 || n <= track_->count())) {
        c.set_position(n == -1 ? track_->count() : n);
    } else {
        c.stop();
    }
}

void RECORDSET::two_way_only(std::string_view feature) const {
    if (!tw_scrollable_) TARN_ERROR_HANDLER::fail(class_name(), feature, std::nullopt, 7);
}

void RECORDSET::first(SIMPLE_CURSOR_<RECORDSET>& c) {
    if (!tw_scrollable_ && c.position() > 1) TARN_ERROR_HANDLER::fail(class_name(), "first", std::nullopt, 7);
    locate_cursor(c, 1);
}

void RECORDSET::back(SIMPLE_CURSOR_<RECORDSET>& c) {
    two_way_only("back");
    locate_cursor(c, c.position() - 1);
}

void RECORDSET::last(SIMPLE_CURSOR_<RECORDSET>& c) {
    two_way_only("last");
    locate_cursor(c, -1);
}

void RECORDSET::at(SIMPLE_CURSOR_<RECORDSET>& c, int n) {
    two_way_only("at");
    locate_cursor(c, n);
}

void RECORDSET::move(SIMPLE_CURSOR_<RECORDSET>& c, int k) {
    two_way_only("move");
    locate_cursor(c, c.position() + k);
}

RECORD& RECORDSET::item_at(const SIMPLE_CURSOR_<RECORDSET>& c) const {
    // A two-way cursor gets the track's copy, which later fetches leave alone; a forward-only one
    // gets the current row, whose contents change with the next fetch.
    return tw_scrollable_ ? *track_->item(c.position()) : *record_;
}

int RECORDSET::count() {
    if (track_ && track_->is_reached()) return track_->count();
    // A cursor of its own runs to the end, so the caller's cursors keep their places. In
    // forward-only mode this fails, as last needs two-way mode.
    const std::unique_ptr<RS_CURSOR> c = cursor();
    last(*c);
    return track_->count();
}

void RECORDSET::check_in(SIMPLE_CURSOR_<RECORDSET>& c) {
    cursors_.push_back(&c);
    c.set_position(0);
}

void RECORDSET::check_out(SIMPLE_CURSOR_<RECORDSET>& c) {
    std::erase(cursors_, &c);
    c.set_position(0);
}

void RECORDSET::stop_all_cursors() {
    // Iterates over a copy, because a cursor that checks out is erased from cursors_.
    const std::vector<SIMPLE_CURSOR_<RECORDSET>*> active = cursors_;
    for (SIMPLE_CURSOR_<RECORDSET>* c : active) c->stop();
}

void RECORDSET::refresh() {
    track_.reset();
    stop_all_cursors();
    if (query_) {
        if (query_->is_attached()) query_->relax();
        // Both this and executed_here_ are cleared, as statement_active reads one or the other
        // depending on the query. record_ and is_bound_ stay, so the next cursor need not describe
        // the columns again.
        query_->forget_run();
    }
    executed_here_ = false;
}

void RECORDSET::close() {
    // The hook runs while the statement, row and database are still in place, and on every call,
    // even when nothing is attached.
    on_close();
    if (query_) {
        query_->set_recordset(nullptr);
        // An owned statement is destroyed and one opened from a caller's QUERY is closed. One
        // merely attached gets its options back, and its results are discarded unless it was
        // already active when attached.
        if (own_query_) {
            own_query_.reset();
        } else if (query_made_here_) {
            if (query_->is_attached()) query_->close();
        } else if (query_->is_attached()) {
            if (!query_was_active_) query_->discard_results();
            reset_query_options(*query_);
        }
        query_ = nullptr;
    }
    if (track_) track_->close();
    track_.reset();
    stop_all_cursors();
    is_bound_ = false;
    record_.reset();
    database_ = nullptr;
}

bool RECORDSET::is_attached() const { return database_ && database_->is_connected(); }

std::string RECORDSET::out() {
    // Without an open run the text is empty; printing never executes the statement.
    if (!query_ || !statement_active()) return "";
    std::string text;
    const std::unique_ptr<RS_CURSOR> c = cursor();
    for (int n = 1; n <= record_->count(); ++n) text += record_->field_no(n).name() + "\t";
    text += "\n\n";
    int rows = 0;
    for (; !c->is_finished(); c->forth()) {
        text += item_at(*c).out() + "\n";
        ++rows;
    }
    return text + "\nTotal records: " + std::to_string(rows) + "\n";
}
