#pragma once

#include "builders/sql_delete.h"
#include "builders/sql_insert.h"
#include "builders/sql_select.h"
#include "builders/sql_update.h"
#include "catalogs/db_catalog_item.h"
#include "recordsets/recordset.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class FIELDS;
class INDEXES;
class PRIMARY_KEY;

// A table of a data source: a catalog entry and, once opened, a record set over all its columns
// whose rows can be inserted, changed and deleted.
class DB_TABLE : public DB_CATALOG_ITEM, public RECORDSET {
public:
    using Text = std::optional<std::string>;

    DB_TABLE();
    // A catalog entry of the database.
    DB_TABLE(DATABASE& database, const Text& qualifier, const Text& owner, const Text& name, const Text& type,
             const Text& remarks = std::nullopt);
    ~DB_TABLE() override;

    static std::string type_name() { return "DB_TABLE"; }
    std::string_view class_name() const override { return "DB_TABLE"; }

    // Failure 2 naming `open` when the database has no table of that name.
    void open(DATABASE& database, const std::string& name);
    const Text& qualifier() const { return qualifier_; }
    const Text& owner() const { return owner_; }
    const Text& name() const { return name_; }
    const Text& type() const { return type_; }
    const Text& remarks() const { return remarks_; }
    DATABASE* primary_database() const { return primary_database_; }
    // The name statements of the table's own database use.
    std::string sql_name() const;

    // Restricts or orders the rows the next cursor reads.
    void where(const std::string& condition);
    void filter(const std::string& condition) { where(condition); }
    void order_by(const std::string& columns);

    // The table's select; null until the table is opened.
    SQL_SELECT* query() const { return select_; }
    // The change statements, each made on its first use and dropped when the record set closes.
    SQL_INSERT* inserter() const { return inserter_.get(); }
    SQL_UPDATE* updater() const { return updater_.get(); }
    SQL_DELETE* deleter() const { return deleter_.get(); }
    // The descriptions as far as they were read; null before their first use.
    FIELDS* table_fields() const { return table_fields_.get(); }
    INDEXES* table_indexes() const { return table_indexes_.get(); }
    PRIMARY_KEY* table_primary_key() const { return table_primary_key_.get(); }

    // Read on first use.
    FIELDS& fields();
    // The next use of `fields` reads the column catalog again.
    void drop_fields() { table_fields_.reset(); }
    INDEXES& indexes();
    // Failure 7 naming `refresh` when the driver cannot list it.
    PRIMARY_KEY& primary_key();
    // A copy of the row fields, to fill for `insert`, `put` or `add`.
    std::shared_ptr<RECORD> empty_record();
    // The same fields as the table's rows, each holding a value it accepts.
    bool valid_record(const RECORD* r) const;
    // One value per field: none only for a field that is not required, else one of the field's
    // kind (any kind for a field of kind 1000).
    bool valid_list(const std::vector<Value>& values) const;
    // Any owner and any qualifier, none included: the catalog decides which names exist.
    static bool valid_owner(const Text&) { return true; }
    static bool valid_qualifier(const Text&) { return true; }

    // Exactly one row must change: none is failure 2, several failure 3 (rolled back when the
    // library opened the transaction), a negative count failure 1. A row to write passes its
    // `on_modify` first.
    void put(RS_CURSOR& cursor, RECORD& r);
    void remove(RS_CURSOR& cursor);
    void insert(RS_CURSOR& cursor, RECORD& r);
    void add(RECORD& r);
    // The same on a copy of the row fields holding the values in field order.
    void put_list(RS_CURSOR& cursor, const std::vector<Value>& values);
    void insert_list(RS_CURSOR& cursor, const std::vector<Value>& values);
    void add_list(const std::vector<Value>& values);

    std::string drop_sql(int kind) const;
    std::string create_sql(int kind);

protected:
    void on_close() override;

private:
    void change_one_row(QUERY& statement, std::string_view feature, const std::string& failed);
    // The statement held there, made and attached to the table's database first when there is none.
    template <class Statement>
    Statement& made(std::unique_ptr<Statement>& held);
    void run_insert(RECORD& r);
    std::shared_ptr<RECORD> record_of(const std::vector<Value>& values);

    DATABASE* primary_database_ = nullptr;
    Text qualifier_;
    Text owner_;
    Text name_;
    Text type_;
    Text remarks_;
    SQL_SELECT* select_ = nullptr;
    std::unique_ptr<SQL_INSERT> inserter_;
    std::unique_ptr<SQL_UPDATE> updater_;
    std::unique_ptr<SQL_DELETE> deleter_;
    std::unique_ptr<FIELDS> table_fields_;
    std::unique_ptr<INDEXES> table_indexes_;
    std::unique_ptr<PRIMARY_KEY> table_primary_key_;
};
