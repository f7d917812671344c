#include "host_classes.h"

#include "formhost_testing/form_bindings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

TEST(DbsnapFormBase, EveryFeatureTheFormsBindIsRegistered) {
    register_host_classes();
    const FormBindings bindings = embedded_form_bindings("VLF1");

    EXPECT_THAT(bindings.unregistered, ::testing::IsEmpty());
    // DUMP finds display and cancel through DISPLAYABLE; the rows are the lists' items.
    EXPECT_THAT(bindings.bound,
                ::testing::IsSupersetOf({"DUMP.open", "DUMP.the_table", "DUMP.table_list", "DUMP.execute_sql_script",
                                         "DUMP.display", "DUMP.cancel", "DB_TABLE.name", "FIELD.field_sql_type",
                                         "INDEX_TBL.column_name", "SQL_SCRIPT.valid_script",
                                         "SQL_SCRIPT.exec_results"}));
}

}  // namespace
