#include <gtest/gtest.h>

#include "connection_text.h"
#include "file_names.h"

#include <string>

namespace {

TEST(DropExtension, CutsOnlyTheLastComponentsExtension) {
    const struct {
        const char* path;
        const char* proposal;
    } cases[] = {
        {"/data.old/script.sql", "/data.old/script"},
        {"script.sql", "script"},
        {"/a/.cfg/x", "/a/.cfg/x"},
        {"a.tar.gz", "a"},
        {"/home/u/my.db/run.sql", "/home/u/my.db/run"},
        {".cfg", ".cfg"},
        {"/a/b/", "/a/b/"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(drop_extension(c.path), c.proposal);
    }
}

TEST(WithoutPassword, DropsEveryPasswordEntryWithItsWholeValue) {
    const struct {
        const char* connection;
        const char* shown;
    } cases[] = {
        {"DSN=t;UID=me;PWD=secret", "DSN=t;UID=me;"},
        {"DSN=t;UID=me;PWD=secret;", "DSN=t;UID=me;"},
        {"pwd={a;b};DSN=t", "DSN=t"},
        {"DSN=t; Pwd =x;y=1", "DSN=t;y=1"},
        {"PWD=a;DSN=t;PWD=b;", "DSN=t;"},
        {"DSN=t;PWDX=keep;", "DSN=t;PWDX=keep;"},
        {"DSN={a;PWD=b};UID=u", "DSN={a;PWD=b};UID=u"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.connection);
        EXPECT_EQ(without_password(c.connection), c.shown);
    }
}

TEST(WithLockWait, SetsTheLockWaitUnlessTheStringNamesOne) {
    const struct {
        const char* connection;
        const char* given;
    } cases[] = {
        {"DSN=t", "DSN=t;Timeout=3000;"},
        {"DSN=t;", "DSN=t;Timeout=3000;"},
        {"", "Timeout=3000;"},
        {"DSN=t; timeout =50", "DSN=t; timeout =50"},
        {"DSN={a;Timeout=5};UID=u", "DSN={a;Timeout=5};UID=u;Timeout=3000;"},
        {"DSN=t;TimeoutX=1;", "DSN=t;TimeoutX=1;Timeout=3000;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.connection);
        EXPECT_EQ(with_lock_wait(c.connection, 3000), c.given);
    }
}

}  // namespace
