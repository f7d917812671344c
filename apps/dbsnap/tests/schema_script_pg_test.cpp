#include <gtest/gtest.h>

#include "odbc/database.h"
#include "queries/query.h"
#include "schema_script.h"
#include "sql/sql_script.h"
#include "sqlbatch_run.h"
#include "tables/tables.h"
#include "tarn_testing/odbc_sandbox.h"
#include "tarn_testing/pg_database.h"

#include <memory>
#include <string>

namespace {

// A PostgreSQL database of its own per test, also reachable through a data source of its name.
class SchemaScriptOnPostgres : public SandboxSuite {
protected:
    void SetUp() override {
        TARN_REQUIRE_PG_CLUSTER();
        pg = std::make_unique<PgDatabase>();
        sandbox().add_source(pg->name(), pg->source_lines());
        db.driver_connect(nullptr, pg->driver_string(), SQL_DRIVER_NOPROMPT);
    }
    void TearDown() override { db.close(); }
    void run(const std::string& text) {
        QUERY query;
        query.send(db, text);
    }
    // The drop and create statements of the table, written for the kind; the catalog also lists
    // the server's own tables.
    std::string written(const std::string& table, int kind) {
        std::shared_ptr<DB_TABLE> chosen;
        const TABLES& tables = db.tables();
        for (int n = 1; n <= tables.count(); ++n) {
            if (tables.item_no(n)->name() == table) chosen = tables.item_no(n);
        }
        SchemaScript schema(script, {chosen});
        schema.choices() = {{0}, kind, false, true, true, false};
        schema.create_all_scripts();
        EXPECT_TRUE(script.save_to_file(file(), true));
        return sandbox().folder.read("pg.sql");
    }
    static std::string file() { return sandbox().folder.path("pg.sql"); }

    std::unique_ptr<PgDatabase> pg;
    DATABASE db;
    SQL_SCRIPT script{db, ';'};
};

TEST_F(SchemaScriptOnPostgres, NamesWithBlanksAreQuotedForTheKindAndRunThroughSqlbatch) {
    run("create table \"my tab\"(\"my col\" int)");
    EXPECT_EQ(written("my tab", 1), "DROP TABLE [my tab];\r\nCREATE TABLE [my tab]([my col] INTEGER NULL);\r\n");
    EXPECT_EQ(written("my tab", 2), "DROP TABLE \"my tab\";\r\nCREATE TABLE \"my tab\"(\"my col\" INTEGER NULL);\r\n");
    const std::string echo = sqlbatch_echo(pg->name(), file());
    EXPECT_EQ(echo.find("ERROR"), std::string::npos) << echo;
    EXPECT_NE(echo.find("DROP TABLE \"my tab\"\nOK\nCREATE TABLE \"my tab\"(\"my col\" INTEGER NULL)\nOK\n"),
              std::string::npos)
        << echo;
    EXPECT_EQ(pg->query("select count(*) from \"my tab\""), "0\n");
}

}  // namespace
