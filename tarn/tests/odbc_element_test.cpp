/*
 * Checks the life of a connection element against a scripted driver: getting a handle, being
 * listed by the default session, comparing, freeing and being destroyed. The tests set the
 * driver's answers, make or close the element, and then look at both the element and the session's
 * list, which the connections share. Failures arrive as TarnFailure with a number at the front of
 * the text.
 */
#include "scripted_driver.h"

#include <gtest/gtest.h>

#include "odbc/tarn_error_handler.h"
#include "odbc/database.h"
#include "odbc/session.h"
#include "odbc/simple_query.h"

namespace {

using OdbcElement = ScriptedDriverTest;

TEST_F(OdbcElement, AllocationLeavingNoHandleIsFailureFour) {
    driver.allocation_leaves_null = true;
    DATABASE database;
    try {
        database.make();
        ADD_FAILURE() << "no failure";
    } catch (const TarnFailure& failure) {
        EXPECT_STREQ(failure.what(), "(4) DATABASE.attach: allocation failed");
    }
    EXPECT_FALSE(database.is_attached());
    // The session lists elements by pointer, so an entry left behind here would outlast the local
    // object it points to.
    EXPECT_TRUE(SESSION::default_session().databases().empty());
}

TEST_F(OdbcElement, ParentListsAttachedChildrenByHandle) {
    DATABASE first;
    DATABASE second;
    first.make();
    second.make();
    // This refers to the session's own list, so it shows the change after first is closed.
    const auto& children = SESSION::default_session().databases();
    ASSERT_EQ(children.size(), 2u);
    EXPECT_LT(*children[0], *children[1]);
    first.close();
    ASSERT_EQ(children.size(), 1u);
    EXPECT_EQ(children[0], &second);
    EXPECT_FALSE(first.is_attached());
    EXPECT_EQ(first.parent(), nullptr);
}

TEST_F(OdbcElement, EqualElementsAreOfOneKindAndHoldOneHandle) {
    DATABASE first;
    DATABASE second;
    first.make();
    second.make();
    const DATABASE detached_database;
    const DATABASE other_detached_database;
    const SIMPLE_QUERY detached_query;
    // Detached elements hold the same empty handle, so two detached connections are equal; the
    // detached statement differs from them by its kind alone.
    const struct {
        const char* what;
        const ODBC_ELEMENT& a;
        const ODBC_ELEMENT& b;
        bool equal;
    } cases[] = {
        {"itself", first, first, true},
        {"another connection", first, second, false},
        {"two detached connections", detached_database, other_detached_database, true},
        {"a detached statement and connection", detached_query, detached_database, false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.a.is_equal(c.b), c.equal) << c.what;
}

TEST_F(OdbcElement, FreeingFailureIsFailureSixAndLeavesTheElementOutOfItsParent) {
    DATABASE database;
    database.make();
    driver.returns["SQLFreeConnect"] = {SQL_INVALID_HANDLE};
    // The record supplies the state S1000 and the text busy, which follow the element's own words
    // in the message.
    driver.records = {{"S1000", "busy", 0}};
    try {
        database.close();
        ADD_FAILURE() << "no failure";
    } catch (const TarnFailure& failure) {
        EXPECT_STREQ(failure.what(),
                     "(6) DATABASE.close: 'deallocation failed'  [TARN] ODBC ERROR: S1000\nbusy\n");
    }
    EXPECT_TRUE(SESSION::default_session().databases().empty());
}

TEST_F(OdbcElement, AttachingAgainFreesTheOldHandleFirst) {
    DATABASE database;
    database.make();
    const SQLHANDLE old = database.handler();
    database.make();
    EXPECT_NE(database.handler(), old);
    // One free for two allocations: the old handle is gone, the new one is still held, and the
    // element is listed once.
    EXPECT_EQ(driver.calls["SQLFreeConnect"], 1);
    EXPECT_EQ(SESSION::default_session().databases().size(), 1u);
}

TEST_F(OdbcElement, DestructorSwallowsAFreeingFailure) {
    {
        // The inner scope destroys the connection before the checks. An exception leaving its
        // destructor would end the program.
        DATABASE database;
        database.make();
        driver.returns["SQLFreeConnect"] = {SQL_ERROR};
    }
    EXPECT_EQ(driver.calls["SQLFreeConnect"], 1);
    EXPECT_TRUE(SESSION::default_session().databases().empty());
}

}  // namespace
