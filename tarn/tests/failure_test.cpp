/*
 * Checks the texts and codes of the failures that TARN_ERROR_HANDLER raises through fail, d_raise
 * and fail_op. Each case raises one failure, catches it and compares its whole text, "(code)
 * CLASS.feature: message". The fail_op cases also use the scripted driver, whose records supply
 * the ODBC part of the message.
 */
#include "scripted_driver.h"

#include <gtest/gtest.h>

#include "odbc/tarn_error_handler.h"
#include "odbc/tarn_server.h"
#include "odbc/odbc_status.h"

#include <optional>
#include <string>

namespace {

std::string text_of(auto raise) {
    try {
        raise();
    } catch (const TarnFailure& failure) {
        return failure.what();
    }
    return "no failure";
}

// The class name is upper-cased whatever its spelling.
TEST(TarnFailure, TextNamesCodeClassFeatureAndMessage) {
    // With no message the text comes from the code, "not found" for 2 and "not allowed" for 12. An
    // empty message is not the same as none: it gives "[unknown]".
    const struct {
        std::optional<std::string> message;
        int code;
        const char* text;
    } cases[] = {
        {std::nullopt, 2, "(2) DATABASE.open: not found"},
        {std::nullopt, 12, "(12) DATABASE.open: not allowed"},
        {"", 3, "(3) DATABASE.open: [unknown]"},
        {"table not found", 2, "(2) DATABASE.open: table not found"},
    };
    for (const auto& c : cases) {
        const std::string text =
            text_of([&] { TARN_ERROR_HANDLER::fail("Database", "open", c.message, c.code); });
        EXPECT_EQ(text, c.text);
    }
}

TEST(TarnFailure, DRaiseTakesTheFeatureTextAndMessageAsTheyStand) {
    // Unlike fail, d_raise leaves the case of the name alone and an empty message empty, so the
    // text ends in a colon and a space.
    EXPECT_EQ(text_of([] { TARN_ERROR_HANDLER::d_raise("my.Feature", "", 11); }), "(11) my.Feature: ");
    EXPECT_EQ(text_of([] { TARN_ERROR_HANDLER::d_raise("QUERY.execute", "gone", 6); }), "(6) QUERY.execute: gone");
}

TEST(TarnFailure, CarriesItsCode) {
    try {
        TARN_ERROR_HANDLER::fail("SESSION", "attach", std::nullopt, 4);
    } catch (const TarnFailure& failure) {
        EXPECT_EQ(failure.code(), 4);
        // Leaves the test once the code is checked; reaching the FAIL below means nothing was
        // thrown.
        return;
    }
    FAIL() << "no failure";
}

using FailOp = ScriptedDriverTest;

TEST_F(FailOp, BuildsItsMessageFromOperationAndFirstRecord) {
    // Two records are scripted, and "second" must not turn up in the text.
    driver.records = {{"IM002", "[DM]no such source", 0}, {"01000", "second", 0}};
    // No ODBC call is made in this test, so the failed return code is set by hand.
    TARN_SERVER::api().set_retcode(SQL_ERROR);
    ODBC_STATUS status;
    status.attach_to_database(reinterpret_cast<SQLHDBC>(7));
    const struct {
        std::optional<std::string> operation;
        ODBC_STATUS* status;
        const char* text;
    } cases[] = {
        {std::nullopt, nullptr, "(6) DATABASE.connect: [unknown]"},
        {"", nullptr, "(6) DATABASE.connect: [unknown]"},
        {"sql_connect", nullptr, "(6) DATABASE.connect: 'sql_connect'"},
        {"sql_connect", &status, "(6) DATABASE.connect: 'sql_connect'  [TARN] ODBC ERROR: IM002\n[DM]no such source\n"},
    };
    // Without a status the ODBC part is left out although records are waiting, and without an
    // operation, or with an empty one, the message is "[unknown]".
    for (const auto& c : cases) {
        EXPECT_EQ(text_of([&] { TARN_ERROR_HANDLER::fail_op("DATABASE", "connect", c.operation, c.status); }), c.text);
    }
}

}  // namespace
