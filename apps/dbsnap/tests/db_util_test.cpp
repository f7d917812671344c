#include <gtest/gtest.h>

#include "db_util.h"

#include "messages/project_output.h"
#include "odbc/database.h"
#include "queries/query.h"
#include "tarn_testing/odbc_sandbox.h"

#include <filesystem>
#include <sstream>

namespace {

// A DB_UTIL writing into a string, on the data source "t" of the sandbox.
class DbUtil : public SandboxSuite {
protected:
    void SetUp() override {
        std::filesystem::remove(sandbox().folder.path("t.db"));
        DATABASE db;
        db.connect("t", "", "");
        for (const char* sql : {"create table T(A integer not null, B varchar(10))", "create view V as select A from T",
                                "create table T3(a int)"}) {
            QUERY query;
            query.send(db, sql);
        }
    }
    // The printed text, which `attach` writes to the standard output.
    std::string attached(const std::string& file_name) {
        testing::internal::CaptureStdout();
        util.attach(file_name, true);
        return testing::internal::GetCapturedStdout();
    }

    std::ostringstream written;
    PROJECT_OUTPUT output{std::nullopt, PROJECT_OUTPUT::screen_only, written};
    DB_UTIL util{output};
};

TEST_F(DbUtil, AttachShowsTheConnectionWithoutItsPassword) {
    sandbox().folder.write("c.txt", "DSN=t;UID=me;PWD=secret\n");
    const std::string shown = attached(sandbox().folder.path("c.txt"));
    EXPECT_TRUE(shown.starts_with("connected to: ")) << shown;
    EXPECT_TRUE(shown.ends_with("\r\n")) << shown;
    EXPECT_EQ(shown.find("PWD"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("secret"), std::string::npos) << shown;
    EXPECT_TRUE(util.success());
    ASSERT_NE(util.table_list(), nullptr);
    ASSERT_EQ(util.table_list()->count(), 2) << "the view is left out";
    EXPECT_EQ(util.tables()->row(1).name(), "T");
    EXPECT_EQ(util.tables()->row(2).name(), "T3");
    EXPECT_TRUE(util.type_table().has_key("T#B"));
    EXPECT_EQ(util.field_list()->count(), 1) << "the last table's fields stay";
}

TEST_F(DbUtil, AttachToAMissingSourceReportsIt) {
    sandbox().folder.write("bad.txt", "DSN=nosuch");
    EXPECT_EQ(attached(sandbox().folder.path("bad.txt")), "could not connect\r\n");
    EXPECT_FALSE(util.success());
    EXPECT_EQ(util.table_list(), nullptr);
}

TEST_F(DbUtil, ActionWritesAFailingStatementAndClearsSuccess) {
    sandbox().folder.write("c.txt", "DSN=t");
    attached(sandbox().folder.path("c.txt"));
    util.set_verbose(true);
    util.action("bogus");
    EXPECT_EQ(written.str(), "\nSQL: bogus\n\nSQL Error in:bogus\n");
    EXPECT_FALSE(util.success());
    written.str("");
    util.set_verbose(false);
    util.action("insert into T3 values (1)");
    EXPECT_EQ(written.str(), "");
    EXPECT_TRUE(util.success());
}

TEST(DbUtilTexts, NamesKindsAndPacksPairs) {
    EXPECT_EQ(DB_UTIL::field_type(1008), "DATE");
    EXPECT_EQ(DB_UTIL::field_type(2007), "ARRAY[INTEGER]");
    EXPECT_EQ(DB_UTIL::field_type(1010), "<\?\?\?>");
    EXPECT_EQ(DB_UTIL::pack_pair("Tab", "fld"), "TAB#FLD");
}

}  // namespace
