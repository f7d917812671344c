#pragma once

#include "host_rows.h"
#include "tarn_hosts.h"

#include "messages/output_server.h"
#include "odbc/basics.h"
#include "odbc/tarn_server.h"

#include <memory>
#include <string>

class DATABASE;
class QUERY;
class RECORDSET;

// The table and field lists of a connection and small database utilities.
//
// Lists are replaced, never changed in place, and a replaced list is kept until this object
// ends: the forms may still hold references to its rows.
class DB_UTIL : public OUTPUT_SERVER, public BASICS, public TARN_SERVER {
public:
    // `po` must outlive this object.
    explicit DB_UTIL(PROJECT_OUTPUT& po);
    virtual ~DB_UTIL();

    // The shown lists as host arrays; null while void.
    corerun::Array<TableRow*>* table_list() const { return table_list_ ? &table_list_->array() : nullptr; }
    corerun::Array<FieldRow*>* field_list() const { return field_list_ ? &field_list_->array() : nullptr; }
    const TableList* tables() const { return table_list_.get(); }
    // Written by the main list's selection.
    TableRow* the_table = nullptr;
    // Working references for the forms; no routine here sets them.
    CursorHost* the_cursor = nullptr;
    FieldRow* the_field = nullptr;
    QueryHost* the_query = nullptr;
    RecordHost* the_record = nullptr;
    RecordsetHost* the_recordset = nullptr;
    SelectHost* the_select = nullptr;
    std::string the_string;

    void make_table_list(DATABASE& a);
    // Drops the table catalog first, so the list is read anew; only entries of type "TABLE". A
    // database the driver cannot read fails with its reason rather than listing nothing.
    std::unique_ptr<TableList> new_table_list(DATABASE& a) const;
    void make_field_list(const TableRow& a);
    std::unique_ptr<FieldList> new_field_list(const TableRow& a) const;
    void drop_table_list();
    void drop_field_list();

    // The utilities below work on the database given to `set_database` or `attach`, and
    // refuse with std::logic_error before there is one.
    std::unique_ptr<DB_TABLE> table(const std::string& name) const;
    void set_verbose(bool b) { is_verbose_ = b; }
    bool is_verbose() const { return is_verbose_; }
    bool success() const { return success_; }
    void set_database(DatabaseHost& a);
    // Connects with the connection string held in the file, or with the prompt when the name is
    // empty or names no file; with verbose, prints the outcome and the string without password.
    void attach(const std::string& file_name, bool verbose);
    // Runs one statement; a failure is written to the output and leaves `success` false.
    void action(const std::string& sql);
    std::string db_name() const;
    // Drops the field catalog of every listed table, then the table and type catalogs.
    void drop_cache();
    DatabaseHost* the_dbase() const { return the_dbase_.get(); }

    // Field kinds by `pack_pair` of table and field name, for every table of the list.
    void make_entrylist();
    const TypeTable& type_table() const { return type_table_->object(); }
    TypeTableHost* type_table_host() const { return type_table_.get(); }
    static std::string pack_pair(const std::string& a, const std::string& b);

    static std::unique_ptr<SQL_SELECT> new_select(const std::string& from, const std::string& where);
    // The query's record set, owned by the query.
    static RECORDSET& new_recordset(QUERY& query, DATABASE& database);
    static std::string field_type(int code);
    static int string_type() { return 1009; }

    // Keeps an object handed to the forms until this object ends, and gives it.
    template <class T>
    T* keep(std::unique_ptr<T> object) {
        T* kept = object.get();
        retire(std::move(object));
        return kept;
    }

protected:
    // Keeps an object the forms may still show.
    template <class T>
    void retire(std::shared_ptr<T> object) {
        if (object) retired_.push_back(std::move(object));
    }
    template <class T>
    void retire(std::unique_ptr<T> object) {
        retire(std::shared_ptr<T>(std::move(object)));
    }

private:
    DATABASE& dbase() const;

    std::unique_ptr<TableList> table_list_;
    std::unique_ptr<FieldList> field_list_;
    std::vector<std::shared_ptr<void>> retired_;
    std::shared_ptr<DatabaseHost> the_dbase_;
    bool is_verbose_ = false;
    bool success_ = false;
    std::unique_ptr<TypeTableHost> type_table_;
};
