#include "wizard/ews_server.h"
#include "wizard/help_server.h"

#include "counting_guids.h"
#include "recorded_messages.h"
#include "typeforge_tree.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

TEST(HelpViewer, CommandIsCutInFrontOfItsFirstSwitch) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"\"/opt/html view/viewer\" -new %1", "\"/opt/html view/viewer\" "},
        {"/usr/local/bin/htmlview -new %1", "/usr/local/bin/htmlview "},
        {"viewer /new %1", "viewer "},
        {"viewer %1", "viewer %1"},
        {"/usr/bin/viewer", "/usr/bin/viewer"},
        {"-x viewer", "-x viewer"},
        {"/x viewer", "/x viewer"},
        {"/opt/my-tools/viewer %1", "/opt/my"},
        {"viewer /Mode:/p/a %1", "viewer "},
    };
    for (const auto& [command, program] : cases) EXPECT_EQ(HELP_SERVER::viewer_program(command), program) << command;
}

// A viewer in a folder of its own on PATH that writes its arguments, one a line, into its log.
class HelpTest : public ::testing::Test {
protected:
    HelpTest() {
        tree.environment.set("PATH", (viewer_folder.path("") + ":" + std::getenv("PATH")).c_str());
        viewer_folder.write("fakeviewer", "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"" + log_path() +
                                              ".part\"\nmv \"" + log_path() + ".part\" \"" + log_path() + "\"\n",
                            0755);
        std::filesystem::create_directories(help_dir());
    }

    std::string log_path() const { return viewer_folder.path("viewer.log"); }
    std::string help_dir() const { return tree.path("doc/qn/tools/typeforge"); }

    void associate(const std::string& command) const {
        std::ofstream(tree.registry.path("html.reg"))
            << "REGEDIT4\n\n[HKEY_CLASSES_ROOT\\.htm]\n@=\"htmlfile\"\n\n"
            << "[HKEY_CLASSES_ROOT\\htmlfile\\shell\\open\\command]\n@=\"" << command << "\"\n";
    }

    void write_document(const std::string& name) const { std::ofstream(help_dir() + "/" + name) << "<html></html>\n"; }

    // The viewer's arguments once it has written them.
    std::vector<std::string> viewer_arguments() const {
        for (int tries = 0; tries < 500 && !std::filesystem::exists(log_path()); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::vector<std::string> lines;
        std::ifstream log(log_path());
        for (std::string line; std::getline(log, line);) lines.push_back(line);
        return lines;
    }

    TypeforgeTree tree;
    TempFolder viewer_folder;
    EWS_SERVER server{CountingGuids{}};
};

TEST_F(HelpTest, ViewerGetsTheDocumentAsOneArgument) {
    associate("fakeviewer -new %1");
    write_document("new project.htm");
    server.hlp().run_help("new project.htm");
    const std::string document = tree.path("bin") + "/../doc/qn/tools/typeforge/new project.htm";
    EXPECT_THAT(viewer_arguments(), ElementsAre(document));
    EXPECT_THAT(recorded(server.messages()), IsEmpty());
}

TEST_F(HelpTest, MissingDocumentIsReportedWithItsPath) {
    associate("fakeviewer -new %1");
    server.hlp().run_help("generating.htm");
    const std::string document = tree.path("bin") + "/../doc/qn/tools/typeforge/generating.htm";
    EXPECT_THAT(recorded(server.messages()), ElementsAre(Recorded{3, {document}}));
    EXPECT_FALSE(std::filesystem::exists(log_path()));
}

TEST_F(HelpTest, NoAssociationIsReported) {
    write_document("generating.htm");
    server.hlp().run_help("generating.htm");
    const std::string document = tree.path("bin") + "/../doc/qn/tools/typeforge/generating.htm";
    EXPECT_THAT(recorded(server.messages()), ElementsAre(Recorded{1, {document}}));
}

TEST_F(HelpTest, WithoutQnBinTheBareNameIsReported) {
    associate("fakeviewer -new %1");
    tree.environment.set("QN_BIN", nullptr);
    EWS_SERVER without_bin{CountingGuids{}};
    without_bin.hlp().run_help("generating.htm");
    // The message file is not found without QN_BIN either, which is recorded first.
    EXPECT_THAT(recorded(without_bin.messages()), Contains(Recorded{3, {"generating.htm"}}));
    EXPECT_FALSE(std::filesystem::exists(log_path()));
}

TEST(ShippedHelp, FolderHoldsExactlyTheWizardsDocuments) {
    std::vector<std::string> expected{
        "class.htm", "create new project.htm", "generating.htm", "implemented coclasses.htm",
        "new aggregated coclass.htm", "new cluster.htm", "new connectable coclass.htm", "new control.htm",
        "new coclass.htm", "new dispatched coclass.htm", "new interface.htm", "new interface1.htm",
        "new interface2.htm", "new method.htm", "new parameter.htm", "new project.htm", "new property.htm",
        "root class.htm", "select category.htm", "select cluster.htm", "select cotype.htm",
        "select interface.htm", "set guid.htm"};
    std::sort(expected.begin(), expected.end());
    std::vector<std::string> names;
    for (const auto& entry :
         std::filesystem::directory_iterator(qn::testing::build_path(STAGED_QUILLON) + "/doc/qn/tools/typeforge"))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, expected);
}

}  // namespace
