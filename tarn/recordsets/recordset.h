#pragma once

#include "recordsets/records_track.h"
#include "odbc/odbcfun.h"
#include "recordsets/rs_cursor.h"

#include <memory>
#include <string>
#include <vector>

class DATABASE;
class FIELD;
class QUERY;
class SIMPLE_QUERY;
class TypeCatalog;

// Reads the rows of a statement through bound buffers. Two-way (the default) keeps a copy of
// every fetched row, so cursors go back, jump and share the rows; forward-only keeps the current
// row for one cursor. The statement itself is read forward only.
class RECORDSET {
public:
    RECORDSET() = default;
    RECORDSET(const RECORDSET&) = delete;
    RECORDSET& operator=(const RECORDSET&) = delete;
    virtual ~RECORDSET();

    virtual std::string_view class_name() const { return "RECORDSET"; }

    // Over a caller's statement, executed at the first cursor unless already active.
    void attach(DATABASE& database, SIMPLE_QUERY& query);
    // Over a new statement of the text, closed with the record set.
    void open(DATABASE& database, const std::string& text);
    // Failure 12 naming `open` when the query has a record set.
    void open(DATABASE& database, QUERY& query);
    void open_forward_only(DATABASE& database, SIMPLE_QUERY& query);
    // Over the query's own database; failure 12 naming `build` while it has none.
    void build(SIMPLE_QUERY& query);
    void set_forward_only() { tw_scrollable_ = false; }
    void set_two_way_scrollable() { tw_scrollable_ = true; }
    void set_static() { set_two_way_scrollable(); }
    void set_fill_blob(bool flag) { fill_blob_ = flag; }
    // Only the reference: the statement is neither attached nor told of the record set.
    void set_query(SIMPLE_QUERY& query) { query_ = &query; }
    // A statement no record set reads yet.
    static bool valid_query(const SIMPLE_QUERY* query);

    // A cursor on the first row (stopped when there is none).
    std::unique_ptr<RS_CURSOR> cursor();
    // The moves of every cursor of the record set, the container library's cursors among them.
    void first(SIMPLE_CURSOR_<RECORDSET>& c);
    void forth(SIMPLE_CURSOR_<RECORDSET>& c) { locate_cursor(c, c.position() + 1); }
    // These four need two-way mode: failure 7 otherwise.
    void back(SIMPLE_CURSOR_<RECORDSET>& c);
    void last(SIMPLE_CURSOR_<RECORDSET>& c);
    void at(SIMPLE_CURSOR_<RECORDSET>& c, int n);
    void move(SIMPLE_CURSOR_<RECORDSET>& c, int k);

    // The row under the cursor.
    RECORD& item_at(const SIMPLE_CURSOR_<RECORDSET>& c) const;
    FIELD& field(const SIMPLE_CURSOR_<RECORDSET>& c, const std::string& name) const { return item_at(c).field(name); }
    FIELD& field_no(const SIMPLE_CURSOR_<RECORDSET>& c, int n) const { return item_at(c).field_no(n); }
    // Fetches to the end once, then answers from the copies.
    int count();
    int no_columns() const { return record_ ? record_->count() : 0; }
    int column_count() const { return no_columns(); }
    // Drops the rows and stops the cursors; the next cursor runs the statement again.
    void refresh();
    void close();
    bool is_attached() const;
    std::string out();

    DATABASE* database() const { return database_; }
    SIMPLE_QUERY* query() const { return query_; }
    RECORD* record() const { return record_.get(); }
    RECORDS_TRACK* track() const { return track_.get(); }
    bool tw_scrollable() const { return tw_scrollable_; }
    bool fill_blob() const { return fill_blob_; }
    bool is_bound() const { return is_bound_; }
    bool query_made_here() const { return query_made_here_; }
    bool query_was_active() const { return query_was_active_; }
    // The statement's cursor type and concurrency before the record set set its own.
    SQLULEN init_scroll_mode() const { return init_scroll_mode_; }
    SQLULEN init_concurrency() const { return init_concurrency_; }
    const std::vector<SIMPLE_CURSOR_<RECORDSET>*>& cursors() const { return cursors_; }
    // A cursor enters and leaves the list at position 0: its row is placed after it activates.
    void check_in(SIMPLE_CURSOR_<RECORDSET>& c);
    void check_out(SIMPLE_CURSOR_<RECORDSET>& c);
    void stop_all_cursors();

    // The steps a cursor takes, for callers that walk the statement themselves. Each needs the
    // record set's own statement, and a cursor made since the record set was opened or
    // refreshed; out of sequence it raises failure 12 naming itself.
    // Binds the buffers of the current row's fields to the result columns; long values stay
    // unbound.
    void bind_columns(SIMPLE_QUERY& query);
    // The buffers into the current row's fields; a long value is read at once with `fill_blob`.
    void load_record(SIMPLE_QUERY& query);
    // The next row of the statement into the current row, false at the end. Forward-only mode
    // only (failure 7 otherwise): in two-way mode a row fetched past the track loses its number.
    bool fetch_record();
    // Fetches and keeps rows until row n is kept (-1: to the end). Two-way mode only.
    void fetch_record_no(int n);
    // Places one of the record set's cursors on row n (-1: the last), fetching up to it; a row
    // that is not there stops it. In forward-only mode the next row is fetched whatever n is.
    void locate_cursor(SIMPLE_CURSOR_<RECORDSET>& c, int n);
    // Remembers the statement's cursor type and concurrency, then reads it forward only; the
    // reset sets the remembered ones back. Failure 12 naming itself for another statement.
    void set_proper_query_options(SIMPLE_QUERY& query);
    void reset_query_options(SIMPLE_QUERY& query);

protected:
    virtual void on_attach() {}
    virtual void on_close() {}
    // Takes the statement it owns.
    void adopt(std::unique_ptr<SIMPLE_QUERY> query);
    // The row fields the statement's columns are bound to, when known before the first cursor.
    void set_record(std::shared_ptr<RECORD> record) { record_ = std::move(record); }
    // A new, empty current row; a program's row class comes in here.
    virtual std::shared_ptr<RECORD> create_record();
    const std::shared_ptr<const TypeCatalog>& types() const { return types_; }

private:
    bool statement_active() const;
    void run_statement();
    void bind_row();
    void load_row();
    bool fetch_next();
    void fetch_to(int n);
    void two_way_only(std::string_view feature) const;
    // Failure 12 naming the feature unless the query is the record set's.
    void attached_only(const SIMPLE_QUERY& query, std::string_view feature) const;
    // The same, and a cursor has described the columns.
    void described_only(const SIMPLE_QUERY& query, std::string_view feature) const;
    // Failure 12 naming the feature unless a cursor has opened the statement's rows.
    void open_rows_only(std::string_view feature) const;

    DATABASE* database_ = nullptr;
    SIMPLE_QUERY* query_ = nullptr;
    std::unique_ptr<SIMPLE_QUERY> own_query_;
    std::shared_ptr<const TypeCatalog> types_;
    std::shared_ptr<RECORD> record_;
    std::unique_ptr<RECORDS_TRACK> track_;
    std::vector<SIMPLE_CURSOR_<RECORDSET>*> cursors_;
    bool fill_blob_ = true;
    bool tw_scrollable_ = true;
    bool is_bound_ = false;
    bool query_made_here_ = false;
    bool query_was_active_ = false;
    bool executed_here_ = false;
    SQLULEN init_scroll_mode_ = 0;
    SQLULEN init_concurrency_ = 0;
};
