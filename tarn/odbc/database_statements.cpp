/*
 * Gives access to the tables, procedures and results of a connection. The catalogs are read once
 * and kept, while execute reuses a single query whose record set is made on demand.
 */
#include "odbc/database.h"

#include "odbc/tarn_failure.h"
#include "queries/query.h"
#include "recordsets/recordset.h"
#include "tables/procedures.h"
#include "tables/tables.h"

TABLES& DATABASE::tables() {
    if (is_aux() && primary_database()) return primary_database()->tables();
    if (!database_tables_) {
        std::shared_ptr<TABLES> catalog = TABLES::from_database(*this);
        catalog->refresh();
        // Kept only after a successful refresh, so a failure leaves the next call to read anew.
        database_tables_ = catalog;
    }
    return *database_tables_;
}

void DATABASE::drop_database_tables() { database_tables_.reset(); }

std::unique_ptr<DB_TABLE> DATABASE::table(const std::string& name) {
    auto opened = std::make_unique<DB_TABLE>();
    try {
        // Only a TarnFailure becomes a null result; other exceptions pass through to the caller.
        opened->open(*this, name);
    } catch (const TarnFailure&) {
        return nullptr;
    }
    return opened;
}

PROCEDURES& DATABASE::procedures() {
    if (is_aux() && primary_database()) return primary_database()->procedures();
    if (!database_procedures_) {
        std::shared_ptr<PROCEDURES> catalog = PROCEDURES::from_database(*this);
        catalog->refresh();
        database_procedures_ = catalog;
    }
    return *database_procedures_;
}

void DATABASE::drop_database_procedures() { database_procedures_.reset(); }

std::unique_ptr<DB_PROCEDURE> DATABASE::procedure(const std::string& name) {
    auto opened = std::make_unique<DB_PROCEDURE>();
    try {
        opened->open(*this, name);
    } catch (const TarnFailure&) {
        return nullptr;
    }
    return opened;
}

QUERY& DATABASE::execute(const std::string& sql) {
    if (!query_) {
        query_ = std::make_shared<QUERY>(sql);
        query_->attach(*this);
    } else {
        // The old record set is closed before its query takes a new statement, and recordset then
        // builds a fresh one.
        if (query_recordset_) query_recordset_->close();
        query_recordset_.reset();
        query_->set(sql);
    }
    query_->execute();
    return *query_;
}

RECORDSET& DATABASE::recordset() {
    if (!query_recordset_) {
        query_recordset_ = std::make_shared<RECORDSET>();
        // Dereferences the query, so execute must have been called before.
        query_recordset_->attach(*this, *query_);
    }
    return *query_recordset_;
}
