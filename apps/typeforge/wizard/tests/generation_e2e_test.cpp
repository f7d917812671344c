#include "wizard/ews_server.h"

#include "counting_guids.h"

#include "model/ews_coclass.h"
#include "model/ews_com_dll_root_class.h"
#include "model/ews_project.h"

#include "testing/tree_paths.h"
#include "typeforge_tree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace {

using Files = std::map<std::string, std::string>;

Files files_in(const std::string& folder) {
    Files files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream file(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        files[entry.path().filename().string()] = bytes.str();
    }
    return files;
}

std::string crlf(std::initializer_list<std::string> lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    return text;
}

// The registry script of one simple coclass CDemo (G1) with its interface IDemo (G2).
std::string demo_reg() {
    const std::string g1 = guid_number(1);
    return crlf({"REGEDIT4", "[HKEY_CLASSES_ROOT\\Demo.CDemo]", "@=\"Demo CDemo\"", "[HKEY_CLASSES_ROOT\\Demo.CDemo\\CLSID]",
                 "@=\"" + g1 + "\"", "[HKEY_CLASSES_ROOT\\Demo.CDemo\\CurVer]", "@=\"Demo.CDemo.1\"",
                 "[HKEY_CLASSES_ROOT\\Demo.CDemo.1]", "@=\"Demo CDemo\"", "[HKEY_CLASSES_ROOT\\Demo.CDemo.1\\CLSID]",
                 "@=\"" + g1 + "\"", "[HKEY_CLASSES_ROOT\\Interface\\" + guid_number(2) + "]", "@=\"IDemo\""});
}

std::string cluster_bat() {
    return crlf({"@echo Writing Predefined GUIDs to the Registry...", "@regedit /s Demo.reg", "@echo Ok."});
}

class GenerationTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_folder = std::filesystem::current_path();
        std::filesystem::current_path(env.path(""));
    }
    void TearDown() override { std::filesystem::current_path(previous_folder); }

    // Fixtures under the tree, or the shipped templates.
    void use_shipped_templates() { env.environment.set("QN_BIN", (qn::testing::build_path(STAGED_QUILLON) + "/bin").c_str()); }

    int generate_console(EWS_SERVER& server) {
        EWS_PROJECT prj(server);
        prj.set_name("My Project");
        prj.set_path(env.path("P"));
        prj.set_target(EWS_PROJECT::ews_target_exe_console);
        prj.reset_root();
        return prj.generate();
    }

    int generate_com_server(EWS_SERVER& server) {
        EWS_PROJECT prj(server);
        prj.set_name("Demo");
        prj.set_path(env.path("D"));
        prj.set_target(EWS_PROJECT::ews_target_com);
        prj.reset_root();
        prj.add_cluster(server.xlnk_cluster());
        auto c = EWS_COCLASS::create(std::nullopt, prj, nullptr);
        std::dynamic_pointer_cast<EWS_COM_DLL_ROOT_CLASS>(prj.root())->add_coclass(c);
        return prj.generate();
    }

    TypeforgeTree env;
    std::filesystem::path previous_folder;
};

TEST_F(GenerationTest, ConsoleProjectWritesRootClassAndProjectFiles) {
    EWS_SERVER server;
    EXPECT_EQ(generate_console(server), 0);

    const std::string esd_values = crlf({"EXE_NAME=[My_Project]", "ROOT_NAME=[MAIN]", "CREATOR=[make]",
                                         "PRJ_NAME=[My_Project]", "CLUSTERS=[CL My_Project " + env.path("P")}) +
                                   crlf({"]", "CALBACK=[]", "TARGET=[exe console]"});
    const Files expected{
        {"MAIN.e", crlf({"root_e", "ROOT_NAME=[MAIN]", "CREATOR=[make]", "FILE_NAME=[MAIN.e]"})},
        {"debug.esd", "debug_esd\r\n" + esd_values},
        {"final.esd", "final_esd\r\n" + esd_values},
    };
    EXPECT_EQ(files_in(env.path("P")), expected);
    EXPECT_FALSE(std::filesystem::exists(env.path("typeforge.out")));
    EXPECT_FALSE(server.messages().has_list());
}

TEST_F(GenerationTest, ComServerWritesClassesRegistryScriptAndProjectFiles) {
    EWS_SERVER server(CountingGuids{});
    EXPECT_EQ(generate_com_server(server), 0);

    const std::string esd_values =
        crlf({"EXE_NAME=[Demo]", "ROOT_NAME=[MAIN]", "CREATOR=[make]", "PRJ_NAME=[Demo]",
              "CLUSTERS=[CL Demo " + env.path("D"), "CL xlnk $QN_Lib/platform/win32/com/xlnk", "]", "CALBACK=[]",
              "TARGET=[com]"});
    const Files expected{
        {"Demo.reg", demo_reg()},
        {"cluster.bat", cluster_bat()},
        {"debug.esd", "debug_esd\r\n" + esd_values},
        {"final.esd", "final_esd\r\n" + esd_values},
        {"MAIN.e", crlf({"COM_DLL_ROOT_E", "FILE_NAME=[MAIN.e]", "ROOT_NAME=[MAIN]",
                         "IMPL_COCLASSES=[cls_attr fc_CDemo CDemo", "]", "INIT_COCLASSES=[!!fc_CDemo.make", "]",
                         "CREATOR=[make]"})},
        {"XLNK_IDemo.e",
         crlf({"co_int", "FILE_NAME=[XLNK_IDemo.e]", "CLASS_NAME=[XLNK_IDemo]", "IMPL_INT=[XLNK_IUNKNOWN]", "METHODS=[]"})},
        {"CDemo.e",
         crlf({"co_class", "FILE_NAME=[CDemo.e]", "CLASS_NAME=[CDemo]", "CATEGORY=[inh_sim",
               "CLASS=[XLNK_NON_AGGREGATED_CLASS]", "]", "INTERFACES=[inh_sim", "CLASS=[XLNK_IDemo]", "]",
               "INHERITANCE=[]", "CREATOR=[make]", "CREATION=[proc_va", "FT=[do]", "NAME=[make]",
               "IMPL=[      -- Place your code here]", "]", "INTERFACES_IMPLEMENTATION=[ftrs_bun", "CONSTR=[ANY]",
               "COMMENT=[Interface IDemo]", "ftrs_bun", "CONSTR=[ANY]", "COMMENT=[Interface IUnknown]", "]",
               "OTHER_FEATURES=[]"})},
    };
    const Files written = files_in(env.path("D"));
    for (const auto& [name, bytes] : expected) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(written.contains(name));
        EXPECT_EQ(written.at(name), bytes);
    }
    EXPECT_EQ(written.size(), expected.size());
}

TEST_F(GenerationTest, ShippedTemplatesWriteTheSameFilesWithCrLfOnly) {
    use_shipped_templates();
    EWS_SERVER console_server;
    EXPECT_EQ(generate_console(console_server), 0);
    EWS_SERVER com_server(CountingGuids{});
    EXPECT_EQ(generate_com_server(com_server), 0);

    const Files console = files_in(env.path("P"));
    const Files com = files_in(env.path("D"));
    auto names = [](const Files& files) {
        std::vector<std::string> result;
        for (const auto& [name, bytes] : files) result.push_back(name);
        return result;
    };
    EXPECT_EQ(names(console), (std::vector<std::string>{"MAIN.e", "debug.esd", "final.esd"}));
    EXPECT_EQ(names(com), (std::vector<std::string>{"CDemo.e", "Demo.reg", "MAIN.e", "XLNK_IDemo.e", "cluster.bat",
                                                    "debug.esd", "final.esd"}));
    EXPECT_EQ(com.at("cluster.bat"), cluster_bat());
    EXPECT_EQ(com.at("Demo.reg"), demo_reg());
    for (const Files* files : {&console, &com}) {
        for (const auto& [name, bytes] : *files) {
            SCOPED_TRACE(name);
            EXPECT_FALSE(bytes.empty());
            for (std::size_t i = 0; i < bytes.size(); ++i) {
                if (bytes[i] == '\n') {
                    ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r');
                }
            }
            EXPECT_TRUE(bytes.ends_with("\r\n"));
        }
    }
}

}  // namespace
