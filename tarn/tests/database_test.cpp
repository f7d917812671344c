/*
 * Checks how DATABASE connects, disconnects, remembers driver information and runs transactions,
 * against a scripted ODBC driver instead of a real one. A test fills the fixture's driver with
 * replies (string_info, integer_info, returns, missing_functions), connects a DATABASE, then
 * compares its state and the driver's call counts. Replies read while connecting, such as the DBMS
 * name, driver version and transaction capability, must be scripted before connect. What info()
 * and transact() return lasts for one connection, and both are null after disconnect.
 */
#include "scripted_driver.h"
#include "scripted_person.h"

#include <gtest/gtest.h>

#include "odbc/tarn_error_handler.h"
#include "odbc/database.h"

#include <stdexcept>
#include <string>

namespace {

using Database = ScriptedDriverTest;

// Turns a TarnFailure into its text, so that one comparison covers code, place and message. If
// nothing is thrown the answer is "no failure", which matches none of the expected texts;
// exceptions of other types pass through and fail the test.
std::string failure_of(auto action) {
    try {
        action();
    } catch (const TarnFailure& failure) {
        return failure.what();
    }
    return "no failure";
}

TEST_F(Database, ConnectStoresTheConnectionStringAndReadsTheDriver) {
    DATABASE database;
    database.connect("t", "", "");
    EXPECT_TRUE(database.is_connected());
    EXPECT_EQ(database.connect_string(), "DSN=t;UID=;PWD=;");
    EXPECT_EQ(database.name(), "t");
    EXPECT_EQ(database.dbms_code(), 6);
    ASSERT_NE(database.transact(), nullptr);
    EXPECT_EQ(database.transact()->isolation_level(), static_cast<SQLULEN>(SQL_TXN_SERIALIZABLE));
    // Connecting while connected closes the first connection. The single SQLDisconnect counted
    // below comes from this call, because the database is still alive when the count is read.
    database.connect("t", "me", "secret");
    EXPECT_EQ(database.connect_string(), "DSN=t;UID=me;PWD=secret;");
    EXPECT_EQ(driver.calls["SQLDisconnect"], 1);
}

// The name is compared whole and without regard to case: "Microsoft SQL Server" gives 2, but
// "MICROSOFT SQL SERVER 7" and "MICROSOFT SQL" both fall to 6, as does a name with no kind of its
// own.
TEST_F(Database, DbmsKindComesFromTheWholeUpperCasedName) {
    const struct {
        const char* name;
        int kind;
    } cases[] = {
        {"ACCESS", 1},         {"Microsoft SQL Server", 2}, {"MICROSOFT SQL SERVER 7", 6},
        {"MICROSOFT SQL", 6},  {"Informix", 3},             {"Oracle", 4},
        {"DB2/NT", 5},         {"db2/windows 95", 5},       {"PostgreSQL", 6},
    };
    for (const auto& c : cases) {
        driver.string_info[SQL_DBMS_NAME] = c.name;
        DATABASE database;
        database.connect("t", "", "");
        EXPECT_EQ(database.dbms_code(), c.kind) << c.name;
    }
}

// Capability 0 yields no transaction object at all. 1 and 4 come through unchanged, while 7,
// outside the 0 to 4 that ODBC defines, is taken as 2, SQL_TC_ALL.
TEST_F(Database, TransactionCapabilityDecidesTheTransaction) {
    const struct {
        SQLUINTEGER capable;
        int support;
    } cases[] = {{0, 0}, {1, 1}, {4, 4}, {7, 2}};
    for (const auto& c : cases) {
        driver.integer_info[SQL_TXN_CAPABLE] = c.capable;
        DATABASE database;
        database.connect("t", "", "");
        if (c.support == 0) {
            EXPECT_EQ(database.transact(), nullptr);
            // Without transaction support this must neither throw nor open anything, so a caller
            // can begin a transaction without testing transact() first.
            database.begin_transaction();
            EXPECT_FALSE(database.is_transact_open());
        } else {
            ASSERT_NE(database.transact(), nullptr);
            EXPECT_EQ(database.transact()->language_support(), c.support);
        }
    }
}

TEST_F(Database, OldDriverIsDisconnectedAndFailureSeven) {
    // A version that is short or empty is refused just like an old one. The failure must also
    // leave the object as if it had never connected, hence the checks on is_connected and on code
    // 0.
    for (const char* version : {"01.00", "1", ""}) {
        driver.string_info[SQL_DRIVER_ODBC_VER] = version;
        DATABASE database;
        EXPECT_EQ(failure_of([&] { database.connect("t", "", ""); }),
                  "(7) DATABASE.when_connected: incorrect ODBC driver version or API level")
            << version;
        EXPECT_FALSE(database.is_connected());
        EXPECT_EQ(database.dbms_code(), 0);
    }
}

// The text is put together from the code, the class and feature, the quoted operation, then the
// SQLSTATE and message of the driver's record: IM002 and "[DM]no source" become the tail after
// "[TARN] ODBC ERROR:".
TEST_F(Database, FailedCallsAreFailureSixWithTheFirstRecord) {
    const struct {
        const char* function;
        const char* text;
    } cases[] = {
        {"SQLConnect", "(6) DATABASE.connect: 'sql_connect'  [TARN] ODBC ERROR: IM002\n[DM]no source\n"},
        {"SQLDriverConnect",
         "(6) DATABASE.driver_connect: 'sql_driver_connect'  [TARN] ODBC ERROR: IM002\n[DM]no source\n"},
    };
    for (const auto& c : cases) {
        driver.returns[c.function] = {SQL_ERROR};
        driver.records = {{"IM002", "[DM]no source", 0}};
        DATABASE database;
        EXPECT_EQ(failure_of([&] {
                      // The std::string makes this a comparison of characters; two const char
                      // pointers would be compared by address.
                      if (std::string(c.function) == "SQLConnect") {
                          database.connect("nosuch", "", "");
                      } else {
                          database.driver_connect(nullptr, "DSN=nosuch", SQL_DRIVER_NOPROMPT);
                      }
                  }),
                  c.text);
        EXPECT_FALSE(database.is_connected());
    }
}

TEST_F(Database, CursorLibraryRefusedIsFailureOne) {
    // SQL_SUCCESS_WITH_INFO normally counts as success in ODBC, but for this option it must be
    // treated as a refusal, so a check with SQL_SUCCEEDED would not do.
    driver.returns["SQLSetConnectOption"] = {SQL_SUCCESS_WITH_INFO};
    DATABASE database;
    EXPECT_EQ(failure_of([&] { database.connect("t", "", ""); }),
              "(1) DB_OPTIONS.preset_options: can't use ODBC cursor library");
}

// No window stands for the layer's desktop window; a window given goes as it is.
TEST_F(Database, DriverConnectPassesTheDesktopForNoWindowAndKeepsTheCompletedString) {
    DATABASE database;
    database.driver_connect(nullptr, "DRIVER=x;Database=y;", SQL_DRIVER_NOPROMPT);
    const SQLHWND owner = new_window();
    database.driver_connect(owner, "DRIVER=x;Database=y;", SQL_DRIVER_NOPROMPT);
    destroy_window(owner);
    // ASSERT rather than EXPECT, since the lines below index both entries.
    ASSERT_EQ(driver.windows.size(), 2u);
    EXPECT_NE(driver.windows[0], nullptr);
    EXPECT_EQ(driver.windows[0], desktop_window());
    EXPECT_EQ(driver.windows[1], owner);
    EXPECT_TRUE(database.is_connected());
    EXPECT_EQ(database.connect_string(), "DRIVER=x;Database=y;");
}

// The string has 604 characters, 4 for "DSN=" and 600 for the rest. Only 511 are kept, as many as
// fit in 512 bytes with the closing null, and the cut does not make the connection fail.
TEST_F(Database, TooLongCompletedStringKeepsWhatTheDriverWrote) {
    const std::string text = "DSN=" + std::string(600, 'x');
    DATABASE database;
    database.driver_connect(nullptr, text, SQL_DRIVER_NOPROMPT);
    EXPECT_TRUE(database.is_connected());
    EXPECT_EQ(database.connect_string(), text.substr(0, 511));
}

TEST_F(Database, CancelledPromptLeavesTheDatabaseUnconnected) {
    // SQL_NO_DATA_FOUND is how SQLDriverConnect reports that the user cancelled the dialog. It
    // must not be raised as a failure: an exception from driver_connect would end this test.
    driver.returns["SQLDriverConnect"] = {SQL_NO_DATA_FOUND};
    DATABASE database;
    database.driver_connect(nullptr, std::nullopt, SQL_DRIVER_COMPLETE);
    EXPECT_FALSE(database.is_connected());
}

TEST_F(Database, InformationIsAskedOncePerConnection) {
    DATABASE database;
    database.connect("t", "", "");
    // Counted after connect, which has already asked for the DBMS name and the driver version.
    // Both answers below must therefore come from memory and leave the count as it is.
    const int asked = driver.calls["SQLGetInfo"];
    EXPECT_EQ(database.info()->to_string(SQL_DBMS_NAME), "ScriptDB");
    EXPECT_EQ(database.info()->to_string(SQL_DRIVER_ODBC_VER), "03.00");
    EXPECT_TRUE(database.info()->function_supported(SQL_API_SQLPROCEDURES));
    EXPECT_TRUE(database.info()->function_supported(SQL_API_SQLPROCEDURES));
    EXPECT_EQ(driver.calls["SQLGetInfo"], asked);
    EXPECT_EQ(driver.calls["SQLGetFunctions"], 1);
}

// A "no" has to be remembered as well as a "yes", otherwise each question about a missing function
// would go to the driver again. Whether the function exists is also kept apart from the
// SQL_PROCEDURES answer, which stays true here.
TEST_F(Database, MissingFunctionIsAnsweredFromTheCacheToo) {
    driver.missing_functions = {SQL_API_SQLPROCEDURES};
    driver.string_info[SQL_PROCEDURES] = "Y";
    DATABASE database;
    database.connect("t", "", "");
    EXPECT_FALSE(database.info()->function_supported(SQL_API_SQLPROCEDURES));
    EXPECT_FALSE(database.info()->function_supported(SQL_API_SQLPROCEDURES));
    EXPECT_EQ(driver.calls["SQLGetFunctions"], 1);
    EXPECT_TRUE(database.info()->to_boolean(SQL_PROCEDURES));
    EXPECT_TRUE(database.info()->to_bit(SQL_TXN_CAPABLE, 2));
}

// Supported repeats the driver's "Y" or "N"; available also needs SQLProcedures among the driver's
// functions and a DBMS other than ACCESS. The last case has both "Y" and the function, yet is not
// available.
TEST_F(Database, ProceduresAreAvailableWhereListedOutsideAccess) {
    const struct {
        const char* dbms;
        const char* procedures;
        bool listed;
        bool supported, available;
    } cases[] = {
        {"PostgreSQL", "Y", true, true, true},
        {"PostgreSQL", "Y", false, true, false},
        {"PostgreSQL", "N", true, false, false},
        {"ACCESS", "Y", true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.dbms) + " " + c.procedures + (c.listed ? " listed" : ""));
        driver.string_info[SQL_DBMS_NAME] = c.dbms;
        driver.string_info[SQL_PROCEDURES] = c.procedures;
        // The driver is shared by the cases, so what an unlisted case put in must be taken out
        // before the next one.
        driver.missing_functions.clear();
        if (!c.listed) driver.missing_functions.insert(SQL_API_SQLPROCEDURES);
        DATABASE database;
        // Before connecting there is no information object to ask, and the answer must be false
        // rather than a crash.
        EXPECT_FALSE(database.procedures_supported());
        database.connect("t", "", "");
        EXPECT_EQ(database.procedures_supported(), c.supported);
        EXPECT_EQ(database.procedures_available(), c.available);
    }
}

TEST_F(Database, InformationTypesOutsideOdbcTwoAreProgrammingErrors) {
    DATABASE database;
    database.connect("t", "", "");
    // A wrong type number is refused with an exception even on a live connection, negative numbers
    // included, instead of being passed off as an empty answer.
    for (const int type : {16, 115, -1}) {
        EXPECT_THROW(database.info()->to_string(type), std::logic_error) << type;
    }
}

TEST_F(Database, DisconnectClearsTheConnectionButKeepsTheHandle) {
    DATABASE database;
    database.connect("t", "", "");
    database.disconnect();
    EXPECT_FALSE(database.is_connected());
    EXPECT_EQ(database.info(), nullptr);
    EXPECT_EQ(database.transact(), nullptr);
    EXPECT_FALSE(database.name());
    EXPECT_TRUE(database.is_attached());
    // The connection handle outlives disconnect, so connecting again uses it once more:
    // SQLAllocConnect stays at one call for two connections.
    database.connect("t", "", "");
    EXPECT_TRUE(database.is_connected());
    EXPECT_EQ(driver.calls["SQLAllocConnect"], 1);
}

TEST_F(Database, DestroyingAConnectedDatabaseDisconnectsThenFrees) {
    {
        // The inner scope runs the destructor before the counts are read. The last check requires
        // that no call was made on a handle already freed, as would happen if freeing came before
        // disconnecting.
        DATABASE database;
        database.connect("t", "", "");
    }
    EXPECT_EQ(driver.calls["SQLDisconnect"], 1);
    EXPECT_EQ(driver.calls["SQLFreeConnect"], 1);
    EXPECT_TRUE(driver.dead_handle_uses.empty());
}

TEST_F(Database, TransactionsCommitOrRollBackAndRestoreAutocommit) {
    DATABASE database;
    database.connect("t", "", "");
    database.begin_transaction();
    EXPECT_TRUE(database.is_transact_open());
    database.end_transaction();
    EXPECT_FALSE(database.is_transact_open());
    database.begin_transaction();
    database.break_transaction();
    // One call comes from end_transaction and one from break_transaction; beginning a transaction
    // makes none.
    EXPECT_EQ(driver.calls["SQLTransact"], 2);
    EXPECT_EQ(database.options().map(SQL_AUTOCOMMIT), 'I');
}

TEST_F(Database, TransactionStartsAtTheDriversIsolationLevel) {
    driver.integer_info[SQL_DEFAULT_TXN_ISOLATION] = SQL_TXN_REPEATABLE_READ;
    DATABASE database;
    database.connect("t", "", "");
    TRANSACTION& transaction = *database.transact();
    EXPECT_EQ(transaction.database(), &database);
    EXPECT_EQ(transaction.session(), nullptr);
    EXPECT_EQ(transaction.level(), static_cast<SQLULEN>(SQL_TXN_REPEATABLE_READ));
    // Setting a level changes level() only. The default read from the driver at connect stays as
    // it was, so the two can differ afterwards.
    transaction.set_isolation_level(SQL_TXN_SERIALIZABLE);
    EXPECT_EQ(transaction.level(), static_cast<SQLULEN>(SQL_TXN_SERIALIZABLE));
    EXPECT_EQ(transaction.default_isolation_level(), static_cast<SQLULEN>(SQL_TXN_REPEATABLE_READ));
}

// A function's cell is ' ' until it is asked about, then 'Y' or 'N', which keeps "not asked yet"
// apart from "no".
TEST_F(Database, InformationCellsStartBlankForEachQuestion) {
    driver.string_info[SQL_PROCEDURES] = "Y";
    DATABASE database;
    database.connect("t", "", "");
    DB_INFORMATION& info = *database.info();
    EXPECT_EQ(info.database(), &database);
    EXPECT_EQ(info.funcs(SQL_API_SQLPROCEDURES), ' ');
    EXPECT_TRUE(info.function_supported(SQL_API_SQLPROCEDURES));
    EXPECT_EQ(info.funcs(SQL_API_SQLPROCEDURES), 'Y');
    // Changing the script after connecting still works here because this function has not been
    // asked about yet; for SQLProcedures the remembered 'Y' would stand.
    driver.missing_functions = {SQL_API_SQLPROCEDURECOLUMNS};
    EXPECT_FALSE(info.function_supported(SQL_API_SQLPROCEDURECOLUMNS));
    EXPECT_EQ(info.funcs(SQL_API_SQLPROCEDURECOLUMNS), 'N');

    EXPECT_TRUE(info.to_boolean(SQL_PROCEDURES));
    EXPECT_EQ(info.int_buffer(), 1u);
    // The driver writes nothing for a type it does not know: no earlier "Y" may answer for it.
    EXPECT_FALSE(info.to_boolean(SQL_ACCESSIBLE_TABLES));
    // The buffer itself is blanked before the question, which is what keeps the earlier "Y" from
    // showing through. The unanswered type is still entered among the values.
    EXPECT_EQ(info.str_buffer()[0], ' ');
    EXPECT_TRUE(info.values().contains(SQL_ACCESSIBLE_TABLES));
}

TEST_F(Database, TransactionTakesSupportLevelAndModeOfAnother) {
    driver.integer_info[SQL_TXN_CAPABLE] = SQL_TC_DML;
    DATABASE first;
    first.connect("t", "", "");
    // The first database read its capability while connecting, so this change reaches only the
    // second one. They start out with SQL_TC_DML and SQL_TC_ALL and so compare unequal.
    driver.integer_info[SQL_TXN_CAPABLE] = SQL_TC_ALL;
    DATABASE second;
    second.connect("t", "", "");
    TRANSACTION& from = *first.transact();
    TRANSACTION& to = *second.transact();
    EXPECT_FALSE(to.is_equal(from));
    from.set_isolation_level(SQL_TXN_READ_COMMITTED);
    // Taken after the level of the first transaction is set, so the two further calls are those of
    // copy, which passes settings on to the driver of the receiving connection and does not merely
    // change fields.
    const int before = driver.calls["SQLSetConnectOption"];
    to.copy(from);
    EXPECT_EQ(driver.calls["SQLSetConnectOption"], before + 2);
    EXPECT_EQ(to.language_support(), SQL_TC_DML);
    EXPECT_EQ(to.isolation_level(), static_cast<SQLULEN>(SQL_TXN_READ_COMMITTED));
    EXPECT_TRUE(to.is_equal(from));
}

TEST_F(Database, OptionsCopyAndCompareWhatEitherSideSet) {
    DATABASE first;
    DATABASE second;
    first.connect("t", "", "");
    second.connect("t", "", "");
    first.options().set_autocommit_mode(false);
    const int before = driver.calls["SQLSetConnectOption"];
    // The options compare equal although only the first side was told to leave autocommit, and the
    // copy below still sends two options. Equality is thus no reason to skip a copy.
    EXPECT_TRUE(first.options().is_equal(second.options()));
    second.options().copy(first.options());
    EXPECT_EQ(driver.calls["SQLSetConnectOption"], before + 2);
    EXPECT_EQ(second.options().map(SQL_AUTOCOMMIT), 'I');
}

}  // namespace
