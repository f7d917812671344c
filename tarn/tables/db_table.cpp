/*
 * Presents a table as a select over all its columns and turns edits of its rows into UPDATE,
 * DELETE and INSERT statements. Opening comes first, since it sets the select, the database and
 * the model record that the other methods use. An edit runs its statement before it touches the
 * track, so a failed statement leaves the rows held there as they were. Updates and deletes share
 * one routine that accepts exactly one affected row. Field, index and key descriptions are built
 * on first use and kept.
 */
#include "tables/db_table.h"

#include "fields/database_type_catalog.h"
#include "fields/fields.h"
#include "odbc/database.h"
#include "odbc/tarn_error_handler.h"
#include "tables/indexes.h"
#include "tables/primary_key.h"
#include "tables/tables.h"

DB_TABLE::DB_TABLE() = default;

DB_TABLE::DB_TABLE(DATABASE& database, const Text& qualifier, const Text& owner, const Text& name, const Text& type,
                   const Text& remarks)
    : primary_database_(&database), qualifier_(qualifier), owner_(owner), name_(name), type_(type), remarks_(remarks) {}

DB_TABLE::~DB_TABLE() = default;

void DB_TABLE::open(DATABASE& database, const std::string& name) {
    const std::shared_ptr<DB_TABLE> entry = database.tables().item(name);
    if (!entry) TARN_ERROR_HANDLER::fail(class_name(), "open", "Database table '" + name + "' not found", 2);
    primary_database_ = &database;
    qualifier_ = entry->qualifier_;
    owner_ = entry->owner_;
    name_ = entry->name_;
    type_ = entry->type_;
    remarks_ = entry->remarks_;
    auto select = std::make_unique<SQL_SELECT>();
    select->compose("*", sql_name(), "");
    // The plain pointer is taken before adopt receives the ownership, because select is null after
    // the move.
    select_ = select.get();
    attach(database, *select);
    adopt(std::move(select));
    const std::shared_ptr<RECORD> row = create_record();
    // Reading the fields relies on the database and names assigned above. The record filled here
    // is the one empty_record copies and valid_record compares with.
    row->from_fields(fields());
    set_record(row);
}

std::string DB_TABLE::sql_name() const {
    const std::string table = primary_database_ ? primary_database_->sql_str_terminator(name_.value_or(""))
                                                : name_.value_or("");
    // Only the table name passes through the terminator; the owner is put in front as it stands.
    return owner_ && !owner_->empty() ? *owner_ + "." + table : table;
}

// Needs an opened table, as select_ is null before that. The refresh makes the changed select take
// effect.
void DB_TABLE::where(const std::string& condition) {
    select_->where(condition);
    refresh();
}

void DB_TABLE::order_by(const std::string& columns) {
    select_->order_by(columns);
    refresh();
}

FIELDS& DB_TABLE::fields() {
    if (!table_fields_) {
        table_fields_ = std::make_unique<FIELDS>(*primary_database_, std::make_shared<DatabaseTypeCatalog>(*primary_database_));
        table_fields_->from_table(*this);
        table_fields_->refresh();
    }
    // The reference lasts until drop_fields, which destroys the list behind it.
    return *table_fields_;
}

INDEXES& DB_TABLE::indexes() {
    if (!table_indexes_) {
        table_indexes_ = INDEXES::from_table(*this);
        table_indexes_->refresh();
    }
    return *table_indexes_;
}

PRIMARY_KEY& DB_TABLE::primary_key() {
    if (!table_primary_key_) {
        table_primary_key_ = PRIMARY_KEY::from_table(*this);
    }
    return *table_primary_key_;
}

std::shared_ptr<RECORD> DB_TABLE::empty_record() { return record()->duplicate(); }

// A null record, or a table without its model record, gives false before anything is dereferenced.
bool DB_TABLE::valid_record(const RECORD* r) const { return r && record() && r->same_as(*record()) && r->is_valid(); }

bool DB_TABLE::valid_list(const std::vector<Value>& values) const {
    return record() && record()->valid_object_array(values);
}

std::shared_ptr<RECORD> DB_TABLE::record_of(const std::vector<Value>& values) {
    // Filling a copy keeps the values out of the shared model record.
    const std::shared_ptr<RECORD> r = empty_record();
    r->put_list(values);
    return r;
}

void DB_TABLE::put_list(RS_CURSOR& cursor, const std::vector<Value>& values) { put(cursor, *record_of(values)); }

void DB_TABLE::insert_list(RS_CURSOR& cursor, const std::vector<Value>& values) { insert(cursor, *record_of(values)); }

void DB_TABLE::add_list(const std::vector<Value>& values) { add(*record_of(values)); }

template <class Statement>
Statement& DB_TABLE::made(std::unique_ptr<Statement>& held) {
    if (!held) {
        held = std::make_unique<Statement>();
        // Attached once, when made; later edits reuse the statement until on_close drops it.
        held->attach(*database());
    }
    return *held;
}

void DB_TABLE::change_one_row(QUERY& statement, std::string_view feature, const std::string& failed) {
    DATABASE& db = *database();
    // A change of several rows is undone when no transaction of the caller would be broken.
    const bool own = db.transact() && !db.is_transact_open();
    if (own) db.begin_transaction();
    long rows = 0;
    try {
        statement.execute();
        rows = statement.affected_rows();
    } catch (...) {
        // Undone before the exception goes on, so the caller gets the original error with no
        // transaction of ours left open.
        if (own) db.break_transaction();
        throw;
    }
    if (rows == 1) {
        if (own) db.end_transaction();
        return;
    }
    // Must precede the failures below, which leave the method. In a caller's own transaction
    // nothing is undone here, and that choice stays with the caller.
    if (own) db.break_transaction();
    if (rows == 0) TARN_ERROR_HANDLER::fail(class_name(), feature, "record not found", 2);
    if (rows > 1) TARN_ERROR_HANDLER::fail(class_name(), feature, "duplication of record", 3);
    // Only a negative count gets this far.
    TARN_ERROR_HANDLER::fail(class_name(), feature, failed, 1);
}

void DB_TABLE::put(RS_CURSOR& cursor, RECORD& r) {
    // Runs before the values are taken, so what on_modify changes in the record is written too.
    r.on_modify();
    SQL_UPDATE& updater = made(updater_);
    updater.update(sql_name());
    updater.set_columns(r.sql_names_array(), r.to_array());
    // The row is found by the values the cursor's item holds, not by the new ones in r.
    updater.where_record(item_at(cursor));
    change_one_row(updater, "put", "updating failed");
    // The track gets a copy, so later changes to r by the caller do not alter the row held there.
    track()->put(r.duplicate(), cursor.position());
}

void DB_TABLE::remove(RS_CURSOR& cursor) {
    SQL_DELETE& deleter = made(deleter_);
    deleter.delete_from(sql_name());
    deleter.where_record(item_at(cursor));
    change_one_row(deleter, "delete", "deleting failed");
    const int position = cursor.position();
    track()->delete_(position);
    // The next row has moved into the gap: deleting row 2 of 5 leaves 4, and the cursor stays at 2
    // on the former row 3.
    if (position <= track()->count()) return;
    if (!track()->is_reached()) {
        // More rows may still follow, so the same position is tried first.
        locate_cursor(cursor, position);
        if (cursor.is_finished()) locate_cursor(cursor, -1);
    } else {
        // The last row was deleted: after row 5 of 5 the cursor goes back to 4.
        locate_cursor(cursor, position - 1);
    }
}


void DB_TABLE::run_insert(RECORD& r) {
    r.on_modify();
    SQL_INSERT& inserter = made(inserter_);
    inserter.compose(sql_name(), "", r.to_array());
    inserter.execute();
}

void DB_TABLE::insert(RS_CURSOR& cursor, RECORD& r) {
    // Called for its effect on the track, not its result. It has to precede the INSERT, since rows
    // read later could bring the new one a second time.
    count();
    run_insert(r);
    const int position = std::max(cursor.position(), 1);
    track()->insert(r.duplicate(), position);
    // The new row takes the cursor's place, so moving one on keeps the cursor on its row: at 3 the
    // new row is 3 and the old one 4.
    locate_cursor(cursor, position + 1);
}

void DB_TABLE::add(RECORD& r) {
    // With cursors open the row is appended to the track and their positions stay valid; with
    // none, a refresh is enough.
    const bool walking = !cursors().empty();
    if (walking) count();
    run_insert(r);
    if (walking) {
        track()->put(r.duplicate(), track()->count() + 1);
    } else {
        refresh();
    }
}

// The name is written for the database kind given, which need not be this table's own, and without
// the owner.
std::string DB_TABLE::drop_sql(int kind) const { return "DROP TABLE " + DATABASE::str_terminator(name_.value_or(""), kind); }

std::string DB_TABLE::create_sql(int kind) {
    return "CREATE TABLE " + DATABASE::str_terminator(name_.value_or(""), kind) + "(" + fields().sql_create_fields(kind) +
           ")";
}

void DB_TABLE::on_close() {
    // The statements are attached to the database being closed; the next edit makes new ones.
    inserter_.reset();
    updater_.reset();
    deleter_.reset();
}
