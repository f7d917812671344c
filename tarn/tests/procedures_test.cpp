/*
 * Checks how procedures are listed and classified, how their call text is built and how their
 * parameters are found and bound, with a scripted driver giving the answers. The same driver rows
 * serve the procedure listing and the parameter listing, so a test that needs both opens the
 * procedure first and replaces the rows afterwards. The kind of database, set by name in connect,
 * decides the form of the call. Values are put into the parameters before execute binds them to
 * markers.
 */
#include "scripted_driver.h"

#include <gtest/gtest.h>

#include "odbc/database.h"
#include "odbc/tarn_failure.h"
#include "queries/parameters.h"
#include "tables/db_procedure.h"
#include "tables/db_table.h"
#include "tables/procedures.h"

namespace {

class Procedures : public ScriptedDriverTest {
protected:
    // Connects to a database of the kind, listing the procedures of the rows: qualifier, owner,
    // name and, in the eighth column, the type.
    void connect(const std::string& dbms, std::vector<ScriptedDriver::Row> rows) {
        // The name is in place before the connection is made, so the database can ask for it from
        // then on. The rows are set last, so that they answer the procedure listing and nothing
        // asked while connecting.
        driver.string_info[SQL_DBMS_NAME] = dbms;
        database.connect("t", "", "");
        driver.rows = std::move(rows);
    }
    // The cells are text, as the driver would give them. Type 1 is a procedure, 2 a function and 0
    // a kind the driver does not know.
    static ScriptedDriver::Row row(const std::string& owner, const std::string& name, const std::string& type) {
        return {std::nullopt, owner, name, std::nullopt, std::nullopt, std::nullopt, std::nullopt, type};
    }
    DATABASE database;
};

TEST_F(Procedures, OverloadedFunctionsShareTheirName) {
    connect("PostgreSQL", {row("public", "f", "2"), row("public", "f", "2"), row("public", "p;1", "1")});
    PROCEDURES& procedures = database.procedures();
    EXPECT_EQ(procedures.count(), 3);
    // item_no counts from 1, so this is the last row. Its name p;1 is kept without the part from
    // the semicolon on.
    EXPECT_EQ(procedures.item_no(3)->name(), "p");
    const std::unique_ptr<DB_PROCEDURE> f = database.procedure("f");
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->is_function());
    // A name that is not listed gives null and no failure.
    EXPECT_EQ(database.procedure("nope"), nullptr);
}

TEST_F(Procedures, ProcedureTypeTellsWhetherAResultComesBack) {
    connect("PostgreSQL", {row("public", "u", "0"), row("public", "p", "1"), row("public", "f", "2")});
    // With type 0 nothing is known about a result, so result_available and result_not_available
    // are both false; one is not simply the opposite of the other.
    const struct {
        const char* name;
        bool procedure, function;
    } cases[] = {{"u", false, false}, {"p", true, false}, {"f", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<DB_PROCEDURE> opened = database.procedure(c.name);
        ASSERT_TRUE(opened);
        EXPECT_EQ(opened->is_procedure(), c.procedure);
        EXPECT_EQ(opened->result_not_available(), c.procedure);
        EXPECT_EQ(opened->is_function(), c.function);
        EXPECT_EQ(opened->result_available(), c.function);
    }
    // Both ends of the accepted range are tried, and then the numbers just outside it.
    for (const int type : {0, 2}) EXPECT_TRUE(DB_PROCEDURE::valid_procedure_type(type)) << type;
    for (const int type : {-1, 3}) EXPECT_FALSE(DB_PROCEDURE::valid_procedure_type(type)) << type;
}

TEST(CatalogNames, EveryOwnerAndQualifierIsValid) {
    // The samples include an absent name, an empty one, one with a space, one with a dot and one
    // of 300 characters; none of these is a reason to refuse a name.
    for (const std::optional<std::string>& name :
         {std::optional<std::string>(), std::optional<std::string>(""), std::optional<std::string>("my owner"),
          std::optional<std::string>("a.b"), std::optional<std::string>(std::string(300, 'q'))}) {
        SCOPED_TRACE(name.value_or("none"));
        EXPECT_TRUE(DB_TABLE::valid_owner(name));
        EXPECT_TRUE(DB_TABLE::valid_qualifier(name));
        EXPECT_TRUE(DB_PROCEDURE::valid_owner(name));
        EXPECT_TRUE(DB_PROCEDURE::valid_qualifier(name));
    }
}

TEST_F(Procedures, CallsAreOdbcEscapesOutsideOracle) {
    connect("MICROSOFT SQL SERVER", {row("dbo", "f", "2"), row("dbo", "p", "1")});
    const std::unique_ptr<DB_PROCEDURE> f = database.procedure("f");
    EXPECT_EQ(f->sql_string(), "{?=call f()}");
    // The count includes the function's result. Of 3 parameters one is the marker before the
    // equals sign, which leaves two in brackets.
    f->set_params_count(3);
    EXPECT_EQ(f->sql_string(), "{?=call f(?,?)}");
    // A procedure has no result marker, and its brackets stay even when they are empty.
    EXPECT_EQ(database.procedure("p")->sql_string(), "{call p()}");
}

TEST_F(Procedures, OracleCallsAreAnonymousBlocks) {
    connect("ORACLE", {row("o", "f", "2"), row("o", "p", "1")});
    const std::unique_ptr<DB_PROCEDURE> f = database.procedure("f");
    f->set_params_count(3);
    // The block puts the owner before the name. As in the escape form, one of the 3 parameters is
    // the result and two are arguments.
    EXPECT_EQ(f->sql_string(), "begin ?:=o.f(?,?);end;");
    // Without arguments the block has no brackets, unlike the escape form.
    EXPECT_EQ(database.procedure("p")->sql_string(), "begin o.p;end;");
}

// A row of SQLProcedureColumns: procedure, column, its direction, data type, precision, scale
// and nullability.
ScriptedDriver::Row procedure_column(const std::string& procedure, const std::string& column,
                                     const std::string& direction, const std::string& data_type,
                                     const std::optional<std::string>& precision,
                                     const std::optional<std::string>& scale, const std::string& nullable) {
    return {std::nullopt, "public",     procedure, column,       direction, data_type, std::nullopt,
            precision,    std::nullopt, scale,     std::nullopt, nullable,  std::nullopt};
}

// A row of SQLGetTypeInfo: the name, DATA_TYPE and PRECISION in their columns.
ScriptedDriver::Row type_row(const std::string& name, int sql_type, int precision) {
    // Cells count from 0 and catalog columns from 1, so DATA_TYPE, the second column, goes to
    // row[1]. The cells not filled here stay null.
    ScriptedDriver::Row row(15);
    row[0] = name;
    row[1] = std::to_string(sql_type);
    row[2] = std::to_string(precision);
    return row;
}

TEST_F(Procedures, ParametersComeFromTheCatalogForThatProcedureOnly) {
    // With this escape the underscore of f_1 is sent as a plain character, which is why the
    // catalog argument checked below has a backslash before it.
    driver.string_info[SQL_SEARCH_PATTERN_ESCAPE] = "\\";
    // These are the types that the parameter rows below refer to by number: 4, 12 and 8.
    driver.type_rows = {type_row("int4", SQL_INTEGER, 10), type_row("varchar", SQL_VARCHAR, 255),
                        type_row("float8", SQL_DOUBLE, 15)};
    connect("PostgreSQL", {row("public", "f_1", "2")});
    const std::unique_ptr<DB_PROCEDURE> f = database.procedure("f_1");
    ASSERT_TRUE(f);
    // The rows are replaced only after f has been opened from the earlier ones. Two of them must
    // be left out: fx1 belongs to another procedure that the bare pattern would match, and r, with
    // direction 3, is a column of a result set and not a parameter.
    driver.rows = {procedure_column("f_1", "", "5", "4", "10", std::nullopt, "1"),
                   procedure_column("fx1", "z", "1", "4", "10", "0", "1"),
                   procedure_column("f_1", "a", "0", "12", "20", "0", "1"),
                   procedure_column("f_1", "b", "2", "8", std::nullopt, std::nullopt, "0"),
                   procedure_column("f_1", "r", "3", "4", "10", "0", "1")};
    const PARAMETERS& parameters = f->parameters();
    EXPECT_EQ(driver.catalog_arguments.back(),
              (std::vector<std::optional<std::string>>{std::nullopt, "public", "f\\_1", std::nullopt}));
    // The return value has an empty name in the catalog and is listed as RESULT.
    ASSERT_EQ(parameters.sql_names_array(), (std::vector<std::string>{"RESULT", "a", "b"}));
    // Direction 5, a return value, becomes an output parameter. Direction 0, unknown, is taken as
    // input, and 2 stays input and output.
    const std::vector<int> directions = {SQL_PARAM_OUTPUT, SQL_PARAM_INPUT, SQL_PARAM_INPUT_OUTPUT};
    for (int i = 1; i <= 3; ++i) {
        const FIELD_ATTRIBUTES& a = parameters.field_no(i).attributes();
        EXPECT_EQ(a.param_type(), directions[static_cast<std::size_t>(i - 1)]) << a.name();
        EXPECT_TRUE(a.is_bindable()) << a.name();
    }
    // The row's own precision of 20 counts here, not the 255 of the varchar type.
    EXPECT_EQ(parameters.field_no(2).attributes().precision(), 20);
    // The scale of b is null in the catalog and reads as 0. Its nullability of 0 means that nulls
    // are not allowed, so it is required.
    EXPECT_EQ(parameters.field_no(3).attributes().scale(), 0);
    EXPECT_TRUE(parameters.field_no(3).attributes().is_required());
    // The result is not an argument, so three parameters make two arguments.
    EXPECT_EQ(f->argument_count(), 2);
    EXPECT_EQ(f->sql_string(), "{?=call f_1(?,?)}");
    // The procedure-column catalog puts one column more before the data type.
    EXPECT_EQ(std::vector<int>({parameters.p_data_type(), parameters.p_precision(), parameters.p_remarks()}),
              std::vector<int>({6, 8, 13}));
    EXPECT_EQ(FIELDS(database, nullptr).p_data_type(), 5) << "each list answers from its own shift";
    EXPECT_EQ(parameters.procedure(), f.get());
    EXPECT_EQ(parameters.get_owner_from_parent(), "public");
    EXPECT_EQ(parameters.get_name_from_parent(), "f_1");
}

TEST_F(Procedures, DriversThatCannotListParametersGiveNone) {
    driver.missing_functions.insert(SQL_API_SQLPROCEDURECOLUMNS);
    connect("PostgreSQL", {row("public", "f", "2")});
    const std::unique_ptr<DB_PROCEDURE> f = database.procedure("f");
    EXPECT_EQ(f->parameters().count(), 0);
    // The catalog function is not even tried when the driver lacks it.
    EXPECT_EQ(driver.calls["SQLProcedureColumns"], 0);
    EXPECT_EQ(f->argument_count(), 0);
    // The result marker comes from the procedure's type, so it stays although no parameter is
    // listed.
    EXPECT_EQ(f->sql_string(), "{?=call f()}");
}

TEST_F(Procedures, AFailedParameterCatalogIsReported) {
    connect("PostgreSQL", {row("public", "p", "1")});
    const std::unique_ptr<DB_PROCEDURE> p = database.procedure("p");
    // The error is scripted after p has been opened, so it strikes when the parameters are first
    // asked for.
    driver.returns["SQLProcedureColumns"] = {SQL_ERROR};
    try {
        p->parameters();
        FAIL() << "no failure";
    } catch (const TarnFailure& failure) {
        // Searching backwards from position 0 can match only at the start, so this checks how the
        // message begins and leaves the rest open.
        EXPECT_EQ(std::string(failure.what()).rfind("(6) PARAMETERS.enumerate_proc_params: 'sql_procedure_columns'", 0),
                  0u)
            << failure.what();
    }
}

TEST_F(Procedures, AResultMarkedLastIsBoundAtTheFirstMarker) {
    driver.type_rows = {type_row("int4", SQL_INTEGER, 10)};
    connect("PostgreSQL", {row("public", "f", "2")});
    const std::unique_ptr<DB_PROCEDURE> f = database.procedure("f");
    f->set_params_count(3);
    // This makes the last of the three parameters the result, so the first two are the arguments.
    f->use_return_value();
    PARAMETERS& parameters = f->parameters();
    parameters.put_no(7, 1);
    parameters.put_no(8, 2);
    // The result gets a value as well, which gives it a type before it is bound. The call on g
    // below leaves this out and fails.
    parameters.put_no(0, 3);
    EXPECT_EQ(&f->return_value(), &parameters.field_no(3));
    f->execute();
    EXPECT_EQ(driver.executed.back(), "{?=call f(?,?)}");
    // The markers stand in parameter order: parameters 1 and 2 go to markers 2 and 3, and
    // parameter 3 goes to marker 1, before the equals sign.
    EXPECT_EQ(driver.bound_markers, (std::vector<SQLUSMALLINT>{2, 3, 1}));

    const std::unique_ptr<DB_PROCEDURE> g = database.procedure("f");
    // Parameter 2 is the result here and is given no value, so binding stops at it with a bad
    // type.
    g->set_params_count(2);
    g->use_return_value();
    g->parameters().put_no(7, 1);
    try {
        g->execute();
        FAIL() << "no failure";
    } catch (const TarnFailure& failure) {
        EXPECT_STREQ(failure.what(), "(5) PARAMETERS.bind_to_function (2): bad type");
    }
}

// The result is the parameter bound at the call's first marker, on Oracle as elsewhere: the last one
// once marked, else the first, where the catalog lists a function's result.
TEST_F(Procedures, ReturnValueIsTheParameterBoundAtTheResultMarker) {
    const struct {
        const char* dbms;
        bool marked;
        int result;
        std::vector<SQLUSMALLINT> markers;
    } cases[] = {
        {"ORACLE", true, 3, {2, 3, 1}},
        {"ORACLE", false, 1, {1, 2, 3}},
        {"PostgreSQL", true, 3, {2, 3, 1}},
        {"PostgreSQL", false, 1, {1, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.dbms) + (c.marked ? " marked" : ""));
        // The rounds share one driver and one connection object. The reset clears the markers of
        // the round before, so the type rows are set after it, and dropping the procedures makes
        // the next lookup list them for the new kind.
        driver.reset();
        driver.type_rows = {type_row("int4", SQL_INTEGER, 10)};
        database.drop_database_procedures();
        connect(c.dbms, {row("o", "f", "2")});
        const std::unique_ptr<DB_PROCEDURE> f = database.procedure("f");
        f->set_params_count(3);
        if (c.marked) f->use_return_value();
        PARAMETERS& parameters = f->parameters();
        for (int i = 1; i <= 3; ++i) parameters.put_no(i, i);
        // Comparing addresses shows that return_value gives the list's own field and not a copy.
        EXPECT_EQ(&f->return_value(), &parameters.field_no(c.result));
        f->execute();
        EXPECT_EQ(driver.bound_markers, c.markers);
    }
}

}  // namespace
