/*
 * Checks the order in which a setting is looked up: process variable, user registry value, machine
 * registry value, then the folder of the program's tree. Registry contents are written as text
 * files into the fixture's hive folder, and variables are set for the length of a case. Later
 * tests check that only the exact key is read and that changes show at the next call.
 */
#include "environment/qn_environment.h"

#include "settings_fixture.h"

#include <optional>
#include <string>

namespace {

// Both headers end in a newline so that a case can append its value lines directly.
const std::string user_key = "[HKEY_CURRENT_USER\\Software\\Orrelon\\Quillon]\n";
const std::string machine_key = "[HKEY_LOCAL_MACHINE\\Software\\Orrelon\\Quillon]\n";

// An empty hive text stands for a file that does not exist, and a void expected value for a
// setting found nowhere.
struct SettingCase {
    const char* label;
    Variables environment;
    std::string user_hive;
    std::string machine_hive;
    std::optional<std::string> expected;
};

class QnEnvironment : public SettingsFixture {};

TEST_F(QnEnvironment, ReadsVariableThenUserThenMachineValue) {
    const SettingCase cases[] = {
        {"variable wins over both hives", {{"QN_Data", "/env"}}, user_key + "\"QN_Data\"=\"/user\"\n",
         machine_key + "\"QN_Data\"=\"/machine\"\n", "/env"},
        {"empty variable falls through to the user", {{"QN_Data", ""}}, user_key + "\"QN_Data\"=\"/user\"\n",
         machine_key + "\"QN_Data\"=\"/machine\"\n", "/user"},
        {"empty variable and no user value", {{"QN_Data", ""}}, user_key + "\"QN_Bin\"=\"/user-bin\"\n",
         machine_key + "\"QN_Data\"=\"/machine\"\n", "/machine"},
        {"no user key at all", {}, "", machine_key + "\"QN_Data\"=\"/machine\"\n", "/machine"},
        {"user value that is not a string", {}, user_key + "\"QN_Data\"=dword:00000001\n",
         machine_key + "\"QN_Data\"=\"/machine\"\n", "/machine"},
        {"value names compare without case", {}, user_key + "\"qn_data\"=\"/user\"\n", "", "/user"},
        {"variable in another case", {{"qn_DATA", "/other"}}, "", "", "/other"},
        {"exact case wins over another case", {{"QN_DATA", "/upper"}, {"QN_Data", "/exact"}, {"qn_data", "/lower"}},
         "", "", "/exact"},
        {"empty exact case gives way to another case", {{"QN_Data", ""}, {"qn_data", "/lower"}},
         user_key + "\"QN_Data\"=\"/user\"\n", "", "/lower"},
        {"a longer name is another variable", {{"QN_Data2", "/longer"}, {"QN_Dat", "/shorter"}}, "", "",
         std::nullopt},
        {"nothing set", {}, "", "", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Both hives are written in each pass, even when empty: an empty text removes the file
        // that an earlier case left behind.
        write_hive("user.reg", c.user_hive);
        write_hive("machine.reg", c.machine_hive);
        // Declared inside the loop so that the variables end with their case; "nothing set" needs
        // none left over from the cases before it.
        ScopedEnvironment variables;
        set_variables(variables, c.environment);
        // The default constructor takes the tree of the test program itself. A void result is
        // expected in two cases, so that program must not lie in the bin folder of a tree, or its
        // data folder would be the answer.
        EXPECT_EQ(QN_ENVIRONMENT().env_item("QN_Data"), c.expected);
    }
}

TEST_F(QnEnvironment, FoldersOfTheProgramsTreeComeLast) {
    // One object serves all cases, since only its tree is fixed and the other sources are read
    // again per call.
    const QN_ENVIRONMENT in_tree("/opt/qn/bin/typeforge");
    // "QN_BIN" and "qn_lib" still give "bin" and "lib", as the folder's spelling comes from the
    // table and not from the caller. The QN_LIB cases take away one source at a time.
    const struct {
        const char* name;
        Variables environment;
        std::string machine_hive;
        std::optional<std::string> expected;
    } cases[] = {
        {"QN_Bin", {}, "", "/opt/qn/bin"},
        {"QN_BIN", {}, "", "/opt/qn/bin"},
        {"qn_lib", {}, "", "/opt/qn/lib"},
        {"QN_Data", {}, "", "/opt/qn/data"},
        {"QN_Other", {}, "", std::nullopt},
        {"QN_LIB", {{"QN_LIB", "/env"}}, machine_key + "\"QN_LIB\"=\"/machine\"\n", "/env"},
        {"QN_LIB", {{"QN_LIB", ""}}, machine_key + "\"QN_LIB\"=\"/machine\"\n", "/machine"},
        {"QN_LIB", {{"QN_LIB", ""}}, "", "/opt/qn/lib"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.machine_hive);
        write_hive("machine.reg", c.machine_hive);
        ScopedEnvironment variables;
        set_variables(variables, c.environment);
        EXPECT_EQ(in_tree.env_item(c.name), c.expected);
    }
    // The last case left no machine hive and its variables have ended, so only a tree could
    // answer, and a program in "tests" has none.
    EXPECT_EQ(QN_ENVIRONMENT("/opt/qn/tests/typeforge").env_item("QN_Bin"), std::nullopt);
}

TEST_F(QnEnvironment, RegistryReadsOnlyTheEnvironmentsKey) {
    // The value sits one level above the key under the user's root and one level below it under
    // the machine's, so a lookup that stopped early or went too deep would find it.
    write_hive("other.reg", "[HKEY_CURRENT_USER\\Software\\Orrelon]\n\"QN_Data\"=\"/parent\"\n"
                            "[HKEY_LOCAL_MACHINE\\Software\\Orrelon\\Quillon\\Sub]\n\"QN_Data\"=\"/child\"\n");
    EXPECT_EQ(QN_REGISTRY().value("QN_Data"), std::nullopt);
    EXPECT_EQ(QN_REGISTRY::node_name(), "Software\\Orrelon\\Quillon");
}

// The name is none of the three tree folders and no hive is written, so the process variable is
// the only source that can answer.
TEST_F(QnEnvironment, ReadsTheProcessEnvironmentAtEachCall) {
    QN_ENVIRONMENT process;
    environment.set("QN_TEST_SETTING", "/first");
    EXPECT_EQ(process.env_item("qn_test_setting"), "/first");
    environment.set("QN_TEST_SETTING", "/second");
    EXPECT_EQ(process.env_item("QN_TEST_SETTING"), "/second");
    environment.set("QN_TEST_SETTING", nullptr);
    EXPECT_EQ(process.env_item("QN_TEST_SETTING"), std::nullopt);
}

}  // namespace
