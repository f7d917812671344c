#include "dump.h"
#include "host_classes.h"

#include "messages/project_output.h"
#include "odbc/database.h"
#include "queries/query.h"
#include "tarn_testing/odbc_sandbox.h"

#include <corerun/corerun.hpp>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

using ::testing::IsEmpty;

namespace {

JNIEnv* table() { return get_jni_table(0); }

std::string text_of(jobject string) {
    if (string == nullptr) return "<void>";
    const char* chars = table()->GetStringUTFChars(static_cast<jstring>(string), nullptr);
    std::string text(chars);
    table()->ReleaseStringUTFChars(static_cast<jstring>(string), chars);
    return text;
}

// The pending exception's message, cleared; empty when none is pending.
std::string taken_exception() {
    jthrowable exception = table()->ExceptionOccurred();
    if (exception == nullptr) return {};
    table()->ExceptionClear();
    const jfieldID message = table()->GetFieldID(table()->GetObjectClass(exception), "message", "I");
    return text_of(table()->GetObjectField(exception, message));
}

// The features of DB_UTIL and DUMP, each as the runtime asks for it.
const char* const attributes[] = {
    "table_list", "field_list", "the_table", "the_dbase", "is_verbose", "success", "type_table", "the_cursor",
    "the_field", "the_query", "the_record", "the_recordset", "the_select", "the_string", "db", "script",
    "sql_script_name", "table_names", "sel_index", "index_tb", "select_tables", "sel_types", "drop_index",
    "drop_table", "create_table", "create_index", "database_types",
};
const char* const routines[] = {
    "make_table_list", "new_table_list", "make_field_list", "new_field_list", "drop_table_list",
    "drop_field_list", "table", "set_verbose", "set_database", "attach", "action", "db_name", "drop_cache",
    "make_entrylist", "pack_pair", "new_select", "new_recordset", "field_type", "string_type", "make", "open",
    "close", "valid_database", "valid_sel_index", "valid_script_name", "indexes_conv", "drop_index_tb",
    "make_table_names", "create_all_scripts", "create_script", "set_folder", "drop_extension",
    "sql_file_descriptions", "sql_file_masks", "rpt_file_descriptions", "rpt_file_masks",
};

TEST(DbsnapHostClasses, TheTableFindsEveryFeatureOfTheExplorer) {
    register_host_classes();
    JNIEnv* env = table();
    const jclass dump = env->FindClass("DUMP");
    ASSERT_NE(dump, nullptr);
    std::vector<std::string> missing;
    for (const char* name : attributes) {
        if (env->GetFieldID(dump, name, "I") == nullptr) missing.push_back(name);
        env->ExceptionClear();
    }
    for (const char* name : routines) {
        if (env->GetMethodID(dump, name, "()V") == nullptr) missing.push_back(name);
        env->ExceptionClear();
    }
    EXPECT_THAT(missing, IsEmpty());
}

// A DUMP reached only through the table, on the sandbox's data source "t".
class DumpThroughTheTable : public SandboxSuite {
protected:
    void SetUp() override {
        register_host_classes();
        std::filesystem::remove(sandbox().folder.path("t.db"));
        DATABASE db;
        db.connect("t", "", "");
        QUERY query;
        query.send(db, "create table T(A integer not null, B varchar(10))");
        sandbox().folder.write("c.txt", "DSN=t");
        self = corerun::handle_of(dump);
    }

    // The routine's result, with its arguments in a block as the form runtime passes them.
    jobject call(const char* routine, std::vector<jvalue> arguments = {}) const {
        arguments.resize(8);
        const jmethodID method = table()->GetMethodID(table()->GetObjectClass(self), routine, "()V");
        return table()->CallObjectMethodA(self, method, arguments.data());
    }
    jobject field(const char* name) const {
        return table()->GetObjectField(self, table()->GetFieldID(table()->GetObjectClass(self), name, "I"));
    }
    static jvalue object(jobject value) { return jvalue{.l = value}; }
    static jvalue text(const std::string& value) { return object(table()->NewStringUTF(value.c_str())); }
    void attach() const { call("attach", {text(sandbox().folder.path("c.txt")), jvalue{.z = JNI_FALSE}}); }

    std::ostringstream written;
    PROJECT_OUTPUT output{std::nullopt, PROJECT_OUTPUT::screen_only, written};
    DUMP dump{output};
    jobject self = nullptr;
};

TEST_F(DumpThroughTheTable, ASelectMadeThereRunsAsAQueryOnTheAttachedDatabase) {
    attach();
    const jobject database = field("the_dbase");
    ASSERT_NE(database, nullptr);
    const jobject select = call("new_select", {text("T"), text("A > 0")});
    ASSERT_NE(select, nullptr);
    const jobject records = call("new_recordset", {object(select), object(database)});
    EXPECT_EQ(taken_exception(), "");
    EXPECT_NE(records, nullptr);
    EXPECT_NE(call("table", {text("T")}), nullptr);
    EXPECT_EQ(call("table", {text("none")}), nullptr);
    EXPECT_EQ(taken_exception(), "");
}

TEST_F(DumpThroughTheTable, NamesComeBackAsResults) {
    const struct {
        const char* routine;
        std::string first;
        std::string second;
        const char* result;
    } cases[] = {
        {"set_folder", "/p/b.sql", "a.sql", "/p/b.sql"},
        {"set_folder", "", "a.sql", "a.sql"},
        {"pack_pair", "Tab", "fld", "TAB#FLD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.routine + (" " + c.first));
        EXPECT_EQ(text_of(call(c.routine, {text(c.first), text(c.second)})), c.result);
    }
    EXPECT_EQ(text_of(call("drop_extension", {text("/d.old/s.sql")})), "/d.old/s");
}

TEST_F(DumpThroughTheTable, UtilitiesWithoutADatabaseOrWithAVoidArgumentRefuse) {
    const struct {
        const char* routine;
        const char* message;
    } cases[] = {
        {"drop_cache", "DUMP.drop_cache: no database: the_dbase is void"},
        {"db_name", "DUMP.db_name: no database: the_dbase is void"},
        {"set_database", "DUMP.set_database: void argument"},
        {"make_table_list", "DUMP.make_table_list: void argument"},
        {"create_script", "DUMP.create_script: void argument"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.routine);
        call(c.routine, {object(nullptr)});
        EXPECT_EQ(taken_exception(), c.message);
    }
    attach();
    call("drop_cache");
    EXPECT_EQ(taken_exception(), "");
}

}  // namespace
