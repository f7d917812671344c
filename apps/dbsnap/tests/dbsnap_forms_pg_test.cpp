/*
 * Checks on a PostgreSQL database that the Indexes page shows an index's columns in key order with
 * their direction: the steps are laid down in order, run() plays them, and the rows look_at()
 * collected in seen are compared afterwards.
 */
#include "explorer_forms.h"

#include "tarn_testing/pg_database.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace {

// dbsnap on a PostgreSQL database of its own, whose driver reports descending index columns.
class DbsnapFormsOnPostgres : public ExplorerForms {
protected:
    void SetUp() override {
        TARN_REQUIRE_PG_CLUSTER();
        pg = std::make_unique<PgDatabase>();
    }

    std::unique_ptr<PgDatabase> pg;
};

TEST_F(DbsnapFormsOnPostgres, ADescendingIndexColumnShowsDesc) {
    pg->query("create table k(a int not null, b varchar(10) not null, c real, primary key (a, b));"
              "create index kx on k(c, a desc, b);");
    connect(pg->driver_string());
    win32::user::pick("#100", "k");
    win32::user::pick("#101", "Indexes");
    look_at(indexes_page);
    run();
    // Name, uniqueness and schema stand only in an index's first row, so kx (c, a desc, b) gives
    // three rows, with desc on the second.
    EXPECT_EQ(seen, (std::vector<Rows>{{
                        {"k_pkey", "a", "asc", "unique", "public", ""},
                        {"", "b", "asc", "", "", ""},
                        {"kx", "c", "asc", "not unique", "public", ""},
                        {"", "a", "desc", "", "", ""},
                        {"", "b", "asc", "", "", ""},
                    }}));
}

}  // namespace
