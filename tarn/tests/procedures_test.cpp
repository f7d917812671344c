#include "scripted_driver.h"

#include <gtest/gtest.h>

#include "odbc/database.h"
#include "tables/db_procedure.h"
#include "tables/procedures.h"

namespace {

class Procedures : public ScriptedDriverTest {
protected:
    // Connects to a database of the kind, listing the procedures of the rows: qualifier, owner,
    // name and, in the eighth column, the type.
    void connect(const std::string& dbms, std::vector<ScriptedDriver::Row> rows) {
        driver.string_info[SQL_DBMS_NAME] = dbms;
        database.connect("t", "", "");
        driver.rows = std::move(rows);
    }
    static ScriptedDriver::Row row(const std::string& owner, const std::string& name, const std::string& type) {
        return {std::nullopt, owner, name, std::nullopt, std::nullopt, std::nullopt, std::nullopt, type};
    }
    DATABASE database;
};

TEST_F(Procedures, OverloadedFunctionsShareTheirName) {
    connect("PostgreSQL", {row("public", "f", "2"), row("public", "f", "2"), row("public", "p;1", "1")});
    PROCEDURES& procedures = database.procedures();
    EXPECT_EQ(procedures.count(), 3);
    EXPECT_EQ(procedures.item_no(3)->name(), "p");
    const std::unique_ptr<DB_PROCEDURE> f = database.procedure("f");
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->is_function());
    EXPECT_EQ(database.procedure("nope"), nullptr);
}

TEST_F(Procedures, CallsAreOdbcEscapesOutsideOracle) {
    connect("MICROSOFT SQL SERVER", {row("dbo", "f", "2"), row("dbo", "p", "1")});
    const std::unique_ptr<DB_PROCEDURE> f = database.procedure("f");
    EXPECT_EQ(f->sql_string(), "{?=call f()}");
    f->set_params_count(3);
    EXPECT_EQ(f->sql_string(), "{?=call f(?,?)}");
    EXPECT_EQ(database.procedure("p")->sql_string(), "{call p()}");
}

TEST_F(Procedures, OracleCallsAreAnonymousBlocks) {
    connect("ORACLE", {row("o", "f", "2"), row("o", "p", "1")});
    const std::unique_ptr<DB_PROCEDURE> f = database.procedure("f");
    f->set_params_count(3);
    EXPECT_EQ(f->sql_string(), "begin ?:=o.f(?,?);end;");
    EXPECT_EQ(database.procedure("p")->sql_string(), "begin o.p;end;");
}

}  // namespace
