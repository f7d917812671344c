/*
 * Checks how ODBC return codes are classified and how diagnostic records are collected, against a
 * driver whose answers are scripted. A return code is scripted for SQLExecDirect, one call goes
 * through the shared TARN_SERVER::api(), and ODBC_STATUS then judges the code left there without
 * being handed it. set_errors_list() goes on from that code to the scripted records, so it has to
 * follow the call whose failure it describes. The last two tests need no driver, as they only
 * examine texts.
 */
#include "scripted_driver.h"

#include <gtest/gtest.h>

#include "odbc/tarn_error_handler.h"
#include "odbc/tarn_server.h"
#include "odbc/odbc_status.h"

namespace {

class StatusTest : public ScriptedDriverTest {
protected:
    // Leaves code behind as the api's last return code by scripting SQLExecDirect and calling it
    // once. The handle 9 and the statement x are fillers, since the answer is scripted.
    void fail_last_call(SQLRETURN code) {
        driver.returns["SQLExecDirect"] = {code};
        TARN_SERVER::api().sql_exec_direct(reinterpret_cast<SQLHSTMT>(9), "x");
    }
    ODBC_STATUS status;
};

// SQLRETURN is a signed 16-bit type while retcode() is compared as an int, so SQL_ERROR has to
// arrive as -1 and not as 65535.
TEST_F(StatusTest, ClassifiesTheSignExtendedReturnCode) {
    const struct {
        SQLRETURN code;
        int retcode;
        bool ok, error, invalid, no_data, need_data, still, with_info;
    } cases[] = {
        {SQL_SUCCESS, 0, true, false, false, false, false, false, false},
        {SQL_SUCCESS_WITH_INFO, 1, true, false, false, false, false, false, true},
        {SQL_ERROR, -1, false, true, false, false, false, false, false},
        {SQL_INVALID_HANDLE, -2, false, true, true, false, false, false, false},
        {SQL_NO_DATA_FOUND, 100, false, false, false, true, false, false, false},
        {SQL_NEED_DATA, 99, false, false, false, false, true, false, false},
        {SQL_STILL_EXECUTING, 2, false, false, false, false, false, true, false},
    };
    for (const auto& c : cases) {
        fail_last_call(c.code);
        EXPECT_EQ(TARN_SERVER::api().retcode(), c.retcode);
        // An invalid handle counts as an error too, while no data, need data and still executing
        // are neither ok nor error, so a false ok() alone does not mean failure.
        EXPECT_EQ(status.ok(), c.ok) << c.retcode;
        EXPECT_EQ(status.error(), c.error) << c.retcode;
        EXPECT_EQ(status.invalid_handler(), c.invalid) << c.retcode;
        EXPECT_EQ(status.no_data_found(), c.no_data) << c.retcode;
        EXPECT_EQ(status.need_data(), c.need_data) << c.retcode;
        EXPECT_EQ(status.still_executing(), c.still) << c.retcode;
        EXPECT_EQ(status.success_with_info(), c.with_info) << c.retcode;
    }
}

TEST_F(StatusTest, ReadsEveryRecordInTheDriversOrder) {
    driver.records = {{"s1000", "[A]one", 1}, {"01004", "two", 2}, {"HY090", "three", 3}};
    status.attach_to_query(reinterpret_cast<SQLHSTMT>(9));
    fail_last_call(SQL_ERROR);
    status.set_errors_list();
    ASSERT_TRUE(status.errs());
    ASSERT_EQ(status.errs()->size(), 3u);
    // The state was scripted as s1000 and comes back in capitals.
    EXPECT_EQ((*status.errs())[0].sql_state(), "S1000");
    EXPECT_EQ((*status.errs())[2].native_code(), 3);
    EXPECT_EQ(status.first_error(), "[TARN] ODBC ERROR: S1000\n[A]one\n");
    EXPECT_EQ(status.first_error_code(), "S1000");
    EXPECT_EQ(status.errors_to_string(),
              "[TARN] ODBC ERROR: S1000\n[A]one\n[TARN] ODBC ERROR: 01004\ntwo\n[TARN] ODBC ERROR: HY090\nthree\n");
    // Collecting the records resets the code: SQL_ERROR was set before set_errors_list(), yet the
    // status is ok after it. Code that needs error() must ask before collecting.
    EXPECT_TRUE(status.ok());
    EXPECT_FALSE(status.error());
}

TEST_F(StatusTest, CellsHoldTheLastRecordReadUntilAttachedAgain) {
    const struct {
        void (ODBC_STATUS::*attach)(SQLHANDLE);
        SQLHENV env;
        SQLHDBC dbc;
        SQLHSTMT stmt;
    } cases[] = {
        {&ODBC_STATUS::attach_to_session, reinterpret_cast<SQLHENV>(7), nullptr, nullptr},
        {&ODBC_STATUS::attach_to_database, nullptr, reinterpret_cast<SQLHDBC>(7), nullptr},
        {&ODBC_STATUS::attach_to_query, nullptr, nullptr, reinterpret_cast<SQLHSTMT>(7)},
        {&ODBC_STATUS::attach_to_sql_script, nullptr, nullptr, reinterpret_cast<SQLHSTMT>(7)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.env ? "environment" : c.dbc ? "connection" : "statement");
        (status.*c.attach)(reinterpret_cast<SQLHANDLE>(7));
        EXPECT_EQ(status.henv(), c.env);
        EXPECT_EQ(status.hdbc(), c.dbc);
        EXPECT_EQ(status.hstmt(), c.stmt);
        // One status serves all four cases, so from the second case on these blanks show that
        // attaching wiped the HY090 record of the round before.
        EXPECT_EQ(status.sbuff(), "     ");
        EXPECT_EQ(status.emsg(), std::string(ODBC_STATUS::max_message_length, ' '));

        driver.records = {{"01004", "a longer text", 5}, {"HY090", "short", 6}};
        fail_last_call(SQL_ERROR);
        status.set_errors_list();
        EXPECT_EQ(status.sbuff(), "HY090");
        EXPECT_EQ(status.ncode(), 6);
        EXPECT_EQ(status.emsgl(), 5);
        // The shorter text was written over the longer one and ended with a zero, so only the
        // first emsgl() = 5 characters count. The explicit length 6 keeps that zero in the
        // expected string.
        EXPECT_EQ(status.emsg().substr(0, 6), std::string("short\0", 6));
    }
}

TEST_F(StatusTest, SuccessHasNoRecordsAndAsksNothing) {
    fail_last_call(SQL_SUCCESS);
    status.set_errors_list();
    // Success leaves no list at all, which differs from the empty list that no data gives.
    EXPECT_FALSE(status.errs());
    EXPECT_EQ(status.first_error(), "");
    EXPECT_EQ(driver.calls["SQLError"], 0);
}

TEST_F(StatusTest, NoDataGivesAnEmptyListAndResetsTheCode) {
    // The scripted record must stay out of the list, because the return code alone decides that
    // there is nothing to collect.
    driver.records = {{"S1000", "never read", 0}};
    fail_last_call(SQL_NO_DATA_FOUND);
    status.set_errors_list();
    ASSERT_TRUE(status.errs());
    EXPECT_TRUE(status.errs()->empty());
    EXPECT_TRUE(status.success());
}

TEST_F(StatusTest, FailingSqlErrorIsFailureSixWithoutText) {
    for (const SQLRETURN code : {SQLRETURN(SQL_ERROR), SQLRETURN(SQL_INVALID_HANDLE)}) {
        // Here SQLError itself fails, so no message can be fetched and the failure carries
        // [unknown] in its place.
        driver.sqlerror_return = code;
        fail_last_call(SQL_ERROR);
        try {
            status.set_errors_list();
            ADD_FAILURE() << "no failure";
        } catch (const TarnFailure& failure) {
            EXPECT_STREQ(failure.what(), "(6) ODBC_STATUS.retrieve_errors: [unknown]");
        }
    }
}

TEST_F(StatusTest, LongMessageArrivesCutTo511Characters) {
    driver.records = {{"S1000", std::string(600, 'm'), 0}};
    fail_last_call(SQL_ERROR);
    status.set_errors_list();
    EXPECT_EQ((*status.errs())[0].message(), std::string(511, 'm'));
}

// Closing brackets are counted and the text after the third is returned unchanged, leading blank
// included. With only two brackets, or with nothing after the third, the result is empty.
TEST(OdbcErrorDescription, MessageWithoutPrefixesFollowsTheThirdBracket) {
    const struct {
        const char* message;
        const char* text;
    } cases[] = {
        {"[unixODBC][Driver Manager][SQLite]near x", "near x"},
        {"[a][b][c] blank kept", " blank kept"},
        {"[a][b]only two", ""},
        {"]]]", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ODBC_ERROR_DESCRIPTION("S1000", c.message, 0).message_without_prefixes(), c.text) << c.message;
    }
}

// Length and blanks are checked separately: 4260 is one character short, while 42 01 has five
// characters but one is a blank.
TEST(OdbcStatus, ValidSqlStateIsFiveCharactersWithoutBlank) {
    EXPECT_TRUE(ODBC_STATUS::valid_sql_state("42601"));
    EXPECT_FALSE(ODBC_STATUS::valid_sql_state("4260"));
    EXPECT_FALSE(ODBC_STATUS::valid_sql_state("42 01"));
}

}  // namespace
