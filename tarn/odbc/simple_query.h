#pragma once

#include "odbc/odbc_element.h"
#include "odbc/query_constants.h"
#include "odbc/query_options.h"

#include <memory>
#include <optional>

class DATABASE;
class RECORDSET;

// One statement handle of a connection. With propagated connections, a statement the driver has
// no room for on its connection goes to an auxiliary duplicate of it, closed with its last
// statement.
class SIMPLE_QUERY : public ODBC_ELEMENT {
public:
    SIMPLE_QUERY();
    ~SIMPLE_QUERY() override;

    std::string_view class_name() const override { return "SIMPLE_QUERY"; }

    void attach(DATABASE& database);
    // The connection the statement runs on: the one attached to, or its auxiliary duplicate.
    DATABASE* database() const;
    QUERY_OPTIONS& options() { return options_; }
    // Closes the cursor; failure 6 when the driver refuses.
    void relax();
    // Closes the cursor after letting go of the record set reading it, unless that record set owns
    // the statement.
    void discard_results();
    int no_columns();
    long affected_rows();
    // The last call succeeded and gave result columns.
    bool is_active();
    void cancel();
    // Runs the statement. A plain statement holds nothing to run, since its owner makes the
    // calls on its handle; each kind of statement runs its own.
    virtual void execute() {}
    // Attaches to the database, then runs the statement.
    void execute_on(DATABASE& database);
    // A plain statement is always ready; a query needs its text.
    virtual bool is_ready_for_execution() const { return true; }
    int type() const { return type_; }
    // The record set reading the statement's rows; none when there is none.
    RECORDSET* attached_recordset() const { return attached_recordset_; }
    void set_recordset(RECORDSET* r) { attached_recordset_ = r; }
    // The record set reading the statement, made over it on first use; failure 12 while the
    // statement is not attached.
    RECORDSET& recordset();

    // What a record set reading the rows asks of each kind of statement. A plain statement is
    // run by its owner and keeps no record of its runs.
    // Runs the statement for the reading; false when the driver refused the run.
    virtual bool run_for_reading() { return true; }
    // Whether the last run's rows are open for reading; nothing when no record of runs is kept.
    virtual std::optional<bool> has_open_run() const { return std::nullopt; }
    // The next reading runs the statement again.
    virtual void forget_run() {}

protected:
    void allocate_handler() override;
    void deallocate_handler() override;
    void on_attach() override;
    void on_close() override;
    virtual void on_discard_results() {}
    void set_type(int t) { type_ = t; }

private:
    void prepare_connection();
    void look_after_connection();

    QUERY_OPTIONS options_;
    int type_ = QUERY_CONSTANTS::simple_query;
    RECORDSET* attached_recordset_ = nullptr;
    std::unique_ptr<RECORDSET> own_recordset_;
};
