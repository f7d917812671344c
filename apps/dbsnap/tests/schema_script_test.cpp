#include <gtest/gtest.h>

#include "odbc/database.h"
#include "odbc/tarn_failure.h"
#include "queries/query.h"
#include "schema_script.h"
#include "sqlbatch_run.h"
#include "sql/sql_script.h"
#include "tables/tables.h"
#include "tarn_testing/odbc_sandbox.h"

#include <filesystem>
#include <memory>

namespace {

// The tables of a SQLite data source "t" and the script written from them.
class SchemaScriptOnSqlite : public SandboxSuite {
protected:
    void SetUp() override {
        std::filesystem::remove(sandbox().folder.path("t.db"));
        db.connect("t", "", "");
        run("create table T(A integer not null, B varchar(10))");
        run("create unique index IX on T(A)");
    }
    void run(const std::string& text) {
        QUERY query;
        query.send(db, text);
    }
    // The script's file as written, byte for byte.
    std::string written(SchemaScript& schema) {
        schema.create_all_scripts();
        const std::string file = sandbox().folder.path("s.sql");
        EXPECT_TRUE(script.save_to_file(file, true));
        return sandbox().folder.read("s.sql");
    }
    SchemaScript all_four(int kind) {
        SchemaScript schema(script, {db.tables().item("T")});
        schema.choices() = {{0}, kind, true, true, true, true};
        return schema;
    }
    DATABASE db;
    SQL_SCRIPT script{db, ';'};
};

TEST_F(SchemaScriptOnSqlite, AccessScriptDropsAndCreatesTableAndIndex) {
    SchemaScript schema = all_four(1);
    EXPECT_EQ(written(schema),
              "DROP INDEX IX ON T;\r\nDROP TABLE T;\r\nCREATE TABLE T(A INTEGER NOT NULL,B VARCHAR (10) NULL);\r\n"
              "CREATE UNIQUE INDEX IX ON T(A ASC);\r\n");
}

TEST_F(SchemaScriptOnSqlite, Db2ScriptRunsThroughSqlbatch) {
    SchemaScript schema = all_four(5);
    EXPECT_EQ(written(schema),
              "DROP INDEX IX;\r\nDROP TABLE T;\r\nCREATE TABLE T(A INTEGER NOT NULL,B VARCHAR (10));\r\n"
              "CREATE UNIQUE INDEX IX ON T(A ASC);\r\n");
    db.close();
    const std::string echo = sqlbatch_echo("t", sandbox().folder.path("s.sql"));
    EXPECT_EQ(echo.find("ERROR"), std::string::npos) << echo;
    EXPECT_NE(echo.find("DROP INDEX IX\nOK\nDROP TABLE T\nOK\nCREATE TABLE T(A INTEGER NOT NULL,B VARCHAR (10))\nOK\n"
                        "CREATE UNIQUE INDEX IX ON T(A ASC)\nOK\n"),
              std::string::npos)
        << echo;
}

TEST_F(SchemaScriptOnSqlite, NothingChosenWritesAnEmptyFile) {
    SchemaScript schema(script, {db.tables().item("T")});
    schema.choices().select_tables = {0, 7};
    EXPECT_EQ(written(schema), "");
    schema.choices() = {{}, 1, true, true, true, true};
    EXPECT_EQ(written(schema), "");
}

TEST_F(SchemaScriptOnSqlite, StatementsOfOneTableComeBeforeTheNext) {
    run("create table U(c int)");
    db.drop_database_tables();
    SchemaScript schema(script, {db.tables().item("T"), db.tables().item("U")});
    schema.choices() = {{1, 0}, 2, false, true, true, false};
    EXPECT_EQ(written(schema),
              "DROP TABLE U;\r\nCREATE TABLE U(c INTEGER NULL);\r\nDROP TABLE T;\r\n"
              "CREATE TABLE T(A INTEGER NOT NULL,B VARCHAR (10) NULL);\r\n");
}

TEST_F(SchemaScriptOnSqlite, NamesThatWouldSplitTheScriptAreRefused) {
    run("create table \"a;b\"(c int)");
    db.drop_database_tables();
    const std::shared_ptr<DB_TABLE> split = db.tables().find_table(std::nullopt, std::nullopt, "a;b");
    ASSERT_TRUE(split);
    SchemaScript schema(script, {split});
    schema.choices() = {{0}, 2, true, true, true, true};
    try {
        schema.create_all_scripts();
        FAIL() << "no failure";
    } catch (const TarnFailure& failure) {
        EXPECT_EQ(std::string(failure.what()).rfind("(12) DUMP.create_script: ", 0), 0u);
    }
    EXPECT_TRUE(script.script().empty());
}

}  // namespace
