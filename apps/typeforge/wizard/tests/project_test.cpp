#include "wizard/ews_server.h"

#include "counting_guids.h"
#include "recorded_messages.h"

#include "generator/ews_tmpl_server.h"
#include "model/ews_class_new.h"
#include "model/ews_cluster_new.h"
#include "model/ews_coclass.h"
#include "model/ews_com_dll_root_class.h"
#include "model/ews_project.h"

#include "testing/current_folder.h"
#include "testing/failing_call.h"
#include "typeforge_tree.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class ProjectTest : public ::testing::Test {
protected:
    ProjectTest() {
        prj.set_name("Demo");
        prj.set_path(env.path("D"));
    }

    std::shared_ptr<EWS_COM_DLL_ROOT_CLASS> com_root() const {
        return std::dynamic_pointer_cast<EWS_COM_DLL_ROOT_CLASS>(prj.root());
    }

    std::shared_ptr<EWS_COCLASS> add_coclass() {
        auto coclass = EWS_COCLASS::create(std::nullopt, prj, nullptr);
        com_root()->add_coclass(coclass);
        return coclass;
    }

    std::vector<std::string> class_names(const std::string& cluster) const {
        std::vector<std::string> names;
        for (const auto& c : prj.get_cluster(cluster)->classes()) names.push_back(c->name());
        return names;
    }

    TypeforgeTree env;
    EWS_SERVER server{CountingGuids{}};
    EWS_PROJECT prj{server};
};

TEST_F(ProjectTest, NewProjectStartsAsComServer) {
    EWS_PROJECT fresh(server);
    EXPECT_EQ(fresh.name(), "New_Project");
    EXPECT_EQ(fresh.path(), "New Project");
    EXPECT_EQ(fresh.target(), EWS_PROJECT::ews_target_com);
    EXPECT_EQ(fresh.root(), nullptr);
    EXPECT_TRUE(fresh.clusters().empty());

    const std::vector<std::pair<int, std::string>> targets{
        {0, "exe console"}, {1, "exe windows"}, {2, "dll"}, {3, "com"}, {4, ""}, {5, ""}, {-1, ""}};
    for (const auto& [target, text] : targets) {
        fresh.set_target(target);
        EXPECT_EQ(fresh.esd_target(), text) << target;
    }
}

TEST_F(ProjectTest, RootFollowsTheTarget) {
    prj.reset_root();
    ASSERT_TRUE(com_root());
    EXPECT_EQ(prj.root()->name(), "MAIN");
    EXPECT_EQ(prj.root()->creator()->name(), "make");
    EXPECT_EQ(prj.root()->cluster(), prj.get_cluster("Demo"));
    EXPECT_EQ(prj.root()->cluster()->path(), env.path("D"));

    prj.set_target(EWS_PROJECT::ews_target_exe_console);
    prj.reset_root();
    EXPECT_FALSE(com_root());
    EXPECT_EQ(prj.get_cluster("Demo")->classes(), Classes{prj.root()});

    const auto plain = prj.root();
    prj.reset_root();
    EXPECT_EQ(prj.root(), plain);
}

TEST_F(ProjectTest, ReplacedComRootTakesItsCoclassesAlong) {
    prj.reset_root();
    prj.add_cluster(server.xlnk_cluster());
    add_coclass();
    EXPECT_EQ(class_names("Demo"), (std::vector<std::string>{"MAIN", "XLNK_IDemo", "CDemo"}));

    prj.reset_root();
    EXPECT_TRUE(com_root()->coclasses().empty());
    EXPECT_EQ(class_names("Demo"), std::vector<std::string>{"MAIN"});
    EXPECT_TRUE(prj.get_class("XLNK_IUNKNOWN"));
}

TEST_F(ProjectTest, RenamedProjectFilesItsNewRootInItsNewCluster) {
    prj.reset_root();
    prj.add_cluster(server.xlnk_cluster());
    add_coclass();
    prj.set_name("Other");
    prj.reset_root();

    EXPECT_EQ(prj.get_cluster("Demo"), nullptr);
    EXPECT_EQ(class_names("Other"), std::vector<std::string>{"MAIN"});
    EXPECT_EQ(prj.generate(), 0);
    EXPECT_TRUE(std::filesystem::exists(env.path("D/MAIN.e")));
}

TEST_F(ProjectTest, OwnClusterMovesWithTheProjectFolderButAMovedOneStays) {
    prj.reset_root();
    prj.set_path(env.path("E"));
    EXPECT_EQ(prj.get_cluster("Demo")->path(), env.path("E"));
    std::dynamic_pointer_cast<EWS_CLUSTER_NEW>(prj.get_cluster("Demo"))->set_path(env.path("Elsewhere"));
    prj.set_path(env.path("F"));
    EXPECT_EQ(prj.get_cluster("Demo")->path(), env.path("Elsewhere"));
}

TEST_F(ProjectTest, ClustersAreUniqueByExactName) {
    prj.reset_root();
    prj.add_cluster(server.xlnk_cluster());
    prj.add_cluster(server.xlnk_cluster());
    prj.add_cluster(std::make_shared<EWS_CLUSTER_NEW>(server, "Lib", env.path("L1")));
    prj.add_cluster(std::make_shared<EWS_CLUSTER_NEW>(server, "lib", env.path("L2")));
    prj.add_cluster(std::make_shared<EWS_CLUSTER_NEW>(server, "Lib", env.path("L3")));
    prj.add_cluster(server.tarn_cluster());

    std::vector<std::string> names;
    for (const auto& cluster : prj.clusters()) names.push_back(cluster->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Demo", "Lib", "lib", "tarn", "xlnk"}));
    EXPECT_EQ(prj.esd_clusters(), "CL Demo " + env.path("D") + "\r\nCL Lib " + env.path("L1") +
                                      "\r\nCL lib " + env.path("L2") + "\r\nCL tarn $QN_Lib/tarn\r\n" +
                                      "CL xlnk $QN_Lib/platform/win32/com/xlnk\r\n");
    EXPECT_EQ(recorded(server.messages()), (std::vector<Recorded>{{MESSAGE_CODE::cluster_exists, {"Lib"}}}));
}

TEST_F(ProjectTest, ClassNamesAreUniqueInAClusterInAnyCase) {
    prj.reset_root();
    auto cluster = prj.root_cluster();
    prj.add_class(std::make_shared<EWS_CLASS_NEW>(prj, "Foo", cluster));
    prj.add_class(std::make_shared<EWS_CLASS_NEW>(prj, "FOO", cluster));
    EXPECT_EQ(class_names("Demo"), (std::vector<std::string>{"MAIN", "Foo"}));
    EXPECT_EQ(recorded(server.messages()), (std::vector<Recorded>{{MESSAGE_CODE::class_exists, {"FOO"}}}));
    EXPECT_EQ(std::dynamic_pointer_cast<EWS_CLASS_NEW>(prj.get_class("foo"))->path(), env.path("D/Foo.e"));
}

TEST_F(ProjectTest, ClassOfANewClusterNamedLikeALibraryStaysOutside) {
    prj.add_cluster(server.tarn_cluster());
    auto stray = std::make_shared<EWS_CLASS_NEW>(prj, "Stray", std::make_shared<EWS_CLUSTER_NEW>(server, "tarn", env.path("T")));
    prj.add_class(stray);
    EXPECT_EQ(prj.get_class("Stray"), nullptr);
    EXPECT_EQ(recorded(server.messages()), (std::vector<Recorded>{{MESSAGE_CODE::cluster_exists, {"tarn"}}}));
}

TEST_F(ProjectTest, ClassFiledIntoTheProjectsClusterOfItsNameLandsThere) {
    prj.reset_root();
    auto look_alike = std::make_shared<EWS_CLUSTER_NEW>(server, "Demo", env.path("elsewhere"));
    auto c = std::make_shared<EWS_CLASS_NEW>(prj, "Extra", look_alike);
    prj.add_class(c);
    EXPECT_EQ(c->cluster(), prj.get_cluster("Demo"));
    EXPECT_EQ(c->path(), env.path("D/Extra.e"));
    EXPECT_EQ(class_names("Demo"), (std::vector<std::string>{"MAIN", "Extra"}));
}

TEST_F(ProjectTest, ClusterWithOnlyTheRootHasNoScripts) {
    prj.set_target(EWS_PROJECT::ews_target_dll);
    prj.reset_root();
    const auto cluster = prj.get_cluster("Demo");
    EXPECT_EQ(cluster->reg_file_text(), std::nullopt);
    EXPECT_EQ(cluster->cluster_bat_text(), std::nullopt);
    EXPECT_EQ(cluster->generating_info(),
              "The new Eiffel cluster 'Demo' will be placed\r\nat the '" + env.path("D") +
                  "'\r\nFollowing data will be placed at the cluster:\r\n  Classes:\r\n    MAIN : 'MAIN.e'\r\n");
}

TEST_F(ProjectTest, GeneratingInfoDescribesEveryFile) {
    prj.reset_root();
    prj.add_cluster(server.xlnk_cluster());
    add_coclass();
    const std::string line(52, '-');
    const std::string d = env.path("D");
    EXPECT_EQ(prj.generating_info(),
              line + "\r\nThe following files will be generated:\r\n\r\n" + line +
                  "\r\nThe new Eiffel project 'Demo' will be placed\r\nat the '" + d + "'\r\n" + line +
                  "\r\nThe debug project file : '" + d + "/debug.esd'\r\nThe final project file : '" + d +
                  "/final.esd'\r\n" + line + "\r\nThe new Eiffel cluster 'Demo' will be placed\r\nat the '" + d +
                  "'\r\nFollowing data will be placed at the cluster:\r\n  Classes:\r\n    MAIN : 'MAIN.e'\r\n"
                  "    XLNK_IDemo : 'XLNK_IDemo.e'\r\n    CDemo : 'CDemo.e'\r\n  Additional files:\r\n"
                  "    Batch file : '" + d + "/cluster.bat'\r\n    Registry file : '" + d + "/Demo.reg'\r\n" + line +
                  "\r\n");
}

TEST_F(ProjectTest, GenerateCountsTheErrorsItRecorded) {
    prj.set_target(EWS_PROJECT::ews_target_exe_console);
    prj.reset_root();
    std::filesystem::remove(env.templ_dir() + "/root_e.qnt");
    EXPECT_EQ(prj.generate(), 1);
    EXPECT_EQ(recorded(server.messages()),
              (std::vector<Recorded>{{MESSAGE_CODE::cannot_find_template, {env.templ_dir(), "root_e.qnt"}}}));
    EXPECT_TRUE(std::filesystem::exists(env.path("D/debug.esd")));
    EXPECT_EQ(prj.generate(), 1);
}

TEST_F(ProjectTest, BadNamesStopGenerationBeforeAnyFile) {
    prj.set_target(EWS_PROJECT::ews_target_exe_console);
    prj.reset_root();
    auto cluster = std::make_shared<EWS_CLUSTER_NEW>(server, "a|b", env.path("C"));
    prj.add_cluster(cluster);
    auto escaping = std::make_shared<EWS_CLASS_NEW>(prj, "../x", prj.root_cluster());
    prj.add_class(escaping);
    prj.set_name("My&Project");
    EXPECT_FALSE(prj.is_valid());
    EXPECT_FALSE(cluster->is_valid());
    EXPECT_FALSE(escaping->is_valid());
    EXPECT_TRUE(prj.root()->is_valid());

    EXPECT_EQ(prj.generate(), 3);
    EXPECT_EQ(recorded(server.messages()),
              (std::vector<Recorded>{{MESSAGE_CODE::cannot_open_file, {env.path("D/debug.esd")}},
                                     {MESSAGE_CODE::cannot_open_file, {env.path("D/../x.e")}},
                                     {MESSAGE_CODE::cannot_open_file, {env.path("C/a|b.reg")}}}));
    EXPECT_FALSE(std::filesystem::exists(env.path("D")));
    EXPECT_FALSE(std::filesystem::exists(env.path("C")));
    EXPECT_FALSE(std::filesystem::exists(env.path("x.e")));
}

// The project folder is named relative here and absolute in its own cluster; its failure is
// told once, with the system's reason, and stands for every file it was to hold.
TEST_F(ProjectTest, AFolderThatCannotBeMadeIsToldOnceForAllItsFiles) {
    env.tree.write("file", "x");
    const CurrentFolder current(env.path(""));
    prj.set_path("file/D");
    prj.set_target(EWS_PROJECT::ews_target_exe_console);
    prj.reset_root();
    EXPECT_EQ(prj.generate(), 1);
    EXPECT_EQ(recorded(server.messages()),
              (std::vector<Recorded>{{MESSAGE_CODE::unmade_folder, {env.path("file/D"), "Not a directory"}}}));
}

// The first try to make the project folder fails; its cluster makes it, and nothing failed.
TEST_F(ProjectTest, AFolderALaterStepMakesIsNoFailure) {
    prj.set_target(EWS_PROJECT::ews_target_exe_console);
    prj.reset_root();
    const FailingCall mkdir_fails(Call::mkdir, env.path("D"), EIO);
    EXPECT_EQ(prj.generate(), 0);
    EXPECT_TRUE(mkdir_fails.happened());
    EXPECT_TRUE(recorded(server.messages()).empty());
    for (const char* file : {"D/MAIN.e", "D/debug.esd", "D/final.esd"}) EXPECT_TRUE(std::filesystem::exists(env.path(file))) << file;
}

// A file that cannot be replaced names the step that failed and the system's reason.
TEST_F(ProjectTest, AFailedFileNamesTheStepThatFailed) {
    prj.set_target(EWS_PROJECT::ews_target_exe_console);
    prj.reset_root();
    const struct {
        Call call;
        int error;
        const char* step;
        const char* reason;
    } cases[] = {
        {Call::open, EACCES, "create", "Permission denied"},
        {Call::write, ENOSPC, "write", "No space left on device"},
        {Call::fsync, EIO, "sync", "Input/output error"},
        {Call::rename, EXDEV, "rename", "Invalid cross-device link"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(call_name(c.call));
        MESSAGE_SERVER messages;
        EWS_TMPL_SERVER tmpl(env.path("bin"), messages);
        tmpl.make_folder(env.path("D"));
        const FailingCall fails(c.call, "debug.esd", c.error);
        EXPECT_FALSE(tmpl.write_file(env.path("D/debug.esd"), "text\r\n"));
        EXPECT_EQ(recorded(messages),
                  (std::vector<Recorded>{{MESSAGE_CODE::step_failed, {env.path("D/debug.esd"), c.step, c.reason}}}));
    }
}

TEST_F(ProjectTest, ComRootIsValidOnlyWithValidCoclasses) {
    prj.reset_root();
    prj.add_cluster(server.xlnk_cluster());
    EXPECT_TRUE(com_root()->is_valid());
    auto coclass = add_coclass();
    EXPECT_TRUE(com_root()->is_valid());
    coclass->delete_interface(0);
    EXPECT_FALSE(coclass->is_valid());
    EXPECT_FALSE(com_root()->is_valid());
}

TEST_F(ProjectTest, InterfaceWithoutLibraryExtendsNothing) {
    prj.reset_root();
    add_coclass();
    EXPECT_EQ(prj.generate(), 0);
    EXPECT_EQ(env.tree.read("D/XLNK_IDemo.e"),
              "co_int\r\nFILE_NAME=[XLNK_IDemo.e]\r\nCLASS_NAME=[XLNK_IDemo]\r\nIMPL_INT=[]\r\nMETHODS=[]\r\n");
}

}  // namespace
