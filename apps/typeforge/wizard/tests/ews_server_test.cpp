/*
 * Checks the server's naming and path helpers, its search for free names, and the interface list
 * it reads from the library tree. The helpers are static and are tested with tables of input and
 * expected output. The other tests run on a temporary tree, and two of them remove or rewrite
 * interfaces.lst before building the server, to see which names it then works with.
 */
#include "wizard/ews_server.h"

#include "model/ews_class_new.h"
#include "model/ews_project.h"

#include "recorded_messages.h"
#include "typeforge_tree.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

struct TextCase {
    std::string input;
    std::string expected;
};

TEST(EwsServerHelpers, TextAndPathRules) {
    // A separator is added just when the folder lacks one; an empty or missing folder gives the
    // bare name.
    const std::vector<std::pair<std::optional<std::string>, std::string>> full_paths{
        {"/x/", "/x/y.e"}, {"/x", "/x/y.e"}, {"", "y.e"}, {std::nullopt, "y.e"}};
    for (const auto& [folder, expected] : full_paths) EXPECT_EQ(EWS_SERVER::full_path(folder, "y.e"), expected);

    // The prefix goes only if something is left: XLNK_ alone stays whole, as C alone does in the
    // next table.
    const std::vector<TextCase> vp_names{{"XLNK_IDemo", "IDemo"}, {"XLNK_", "XLNK_"}, {"IFoo", "IFoo"}, {"", ""}};
    for (const auto& c : vp_names) EXPECT_EQ(EWS_SERVER::get_vp_name(c.input), c.expected) << c.input;

    const std::vector<TextCase> coclass_names{{"CDemo", "Demo"}, {"C", "C"}, {"Demo", "Demo"}};
    for (const auto& c : coclass_names) EXPECT_EQ(EWS_SERVER::coclass_name(c.input), c.expected) << c.input;

    EXPECT_EQ(EWS_SERVER::long_name("My New Project"), "My_New_Project");
    // A default Parameter reads Void, and so does an empty list.
    EXPECT_EQ(EWS_SERVER::a2s({"a", Parameter(), 3}), "aVoid3");
    EXPECT_EQ(EWS_SERVER::a2s({}), "Void");
    EXPECT_EQ(EWS_SERVER::absolute_path("/a/b/../c/./d/"), "/a/c/d");
    EXPECT_EQ(EWS_SERVER::absolute_path("x/../y"), (std::filesystem::current_path() / "y").string());
    // An empty path has no absolute form: fs_absolute_path() answers nullopt and absolute_path()
    // an empty text.
    EXPECT_EQ(EWS_SERVER::fs_absolute_path(""), std::nullopt);
    EXPECT_EQ(EWS_SERVER::absolute_path(""), "");

    // A letter comes first, then letters, digits or underscores.
    const std::vector<std::pair<std::string, bool>> identifiers{
        {"Demo", true}, {"My_Project", true}, {"a1_", true}, {"", false}, {"1a", false},
        {"_a", false},  {"../x", false},      {"a&b", false}, {"a|b", false}, {"a\"b", false}, {"a\\b", false}};
    for (const auto& [name, valid] : identifiers) EXPECT_EQ(EWS_SERVER::is_identifier(name), valid) << name;
}

// The tests build their own server, so they can change the tree before the server reads it.
class EwsServerTest : public ::testing::Test {
protected:
    TypeforgeTree env;
};

TEST_F(EwsServerTest, UniqueNamesSkipTakenNamesInAnyCase) {
    EWS_SERVER server;
    EWS_PROJECT prj(server);
    prj.set_name("Demo");
    EXPECT_EQ(server.unique_coclass_name(prj), "CDemo");
    auto cluster = prj.root_cluster();
    // Lower case on purpose: cdemo already blocks CDemo, so the suffix 1 follows, and taking
    // CDemo1 as well leads to 2.
    prj.add_class(std::make_shared<EWS_CLASS_NEW>(prj, "cdemo", cluster));
    EXPECT_EQ(server.unique_coclass_name(prj), "CDemo1");
    prj.add_class(std::make_shared<EWS_CLASS_NEW>(prj, "CDemo1", cluster));
    EXPECT_EQ(server.unique_coclass_name(prj), "CDemo2");

    // The leading C is dropped before XLNK_I is put in front, so CDemo and Demo give the same
    // name, while a lone C stays. Without a class, XXX takes its place.
    const EWS_CLASS_NEW demo(prj, "CDemo", nullptr);
    const EWS_CLASS_NEW c(prj, "C", nullptr);
    const EWS_CLASS_NEW plain(prj, "Demo", nullptr);
    EXPECT_EQ(server.unique_interface_name(prj, &demo, std::nullopt), "XLNK_IDemo");
    EXPECT_EQ(server.unique_interface_name(prj, &c, std::nullopt), "XLNK_IC");
    EXPECT_EQ(server.unique_interface_name(prj, &plain, std::nullopt), "XLNK_IDemo");
    EXPECT_EQ(server.unique_interface_name(prj, &demo, "Events"), "XLNK_IDemoEvents");
    EXPECT_EQ(server.unique_interface_name(prj, nullptr, std::nullopt), "XLNK_IXXX");

    prj.set_name("");
    EXPECT_EQ(server.unique_coclass_name(prj), "CXXX");
}

TEST_F(EwsServerTest, ShippedInterfaceListGivesTheLibraryInterfaces) {
    EWS_SERVER server;
    EWS_PROJECT prj(server);
    prj.add_cluster(server.xlnk_cluster());
    EXPECT_EQ(server.xlnk_interfaces().size(), 150u);
    auto unknown = std::dynamic_pointer_cast<EWS_INTERFACE_BASE>(prj.get_class("xlnk_iunknown"));
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->name(), "XLNK_IUNKNOWN");
    EXPECT_EQ(unknown->int_name(), "IUnknown");
    EXPECT_EQ(unknown->cluster(), server.xlnk_cluster());
    // The built-in names also number 150, so it is the absence of messages that shows the shipped
    // file was read.
    EXPECT_FALSE(server.messages().has_list());
}

TEST_F(EwsServerTest, MissingInterfaceListIsReportedOnceAndTheBuiltInNamesServe) {
    const std::string list = env.path("lib/platform/win32/com/xlnk/interfaces.lst");
    std::filesystem::remove(list);
    EWS_SERVER server;
    EXPECT_EQ(server.xlnk_interfaces().size(), 150u);
    EXPECT_EQ(server.co_control_categories().size(), 15u);
    EXPECT_EQ(server.xlnk_interface("iunknown")->int_name(), "IUnknown");
    // Several lookups lead to one message, which names the missing file.
    EXPECT_EQ(recorded(server.messages()), (std::vector<Recorded>{{MESSAGE_CODE::cannot_open_file, {list}}}));
}

TEST_F(EwsServerTest, InterfaceListLinesAreTakenWholeWithoutCr) {
    std::string list;
    for (int i = 0; i < 10; ++i) list += "IName" + std::to_string(i) + "\r\n";
    env.tree.write("lib/platform/win32/com/xlnk/interfaces.lst", list);
    EWS_SERVER server;
    EXPECT_EQ(server.co_interface_names().size(), 10u);
    for (const auto& pair : server.co_interface_names()) EXPECT_EQ(pair.co_name()->find('\r'), std::string::npos);
    EXPECT_EQ(server.xlnk_interface("INAME3")->int_name(), "IName3");
    // IUnknown is a built-in name but not in this file, so a list that can be read replaces the
    // built-in names instead of adding to them.
    EXPECT_EQ(server.xlnk_interface("IUnknown"), nullptr);
}

TEST_F(EwsServerTest, ControlCategoriesHoldTheirLibraryInterfaces) {
    EWS_SERVER server;
    const auto& categories = server.co_control_categories();
    ASSERT_EQ(categories.size(), 15u);
    EXPECT_EQ(categories[0]->name(), "XLNK_OLEOBJECT");
    EXPECT_EQ(categories[0]->cat_name(), "OLEOBJECT");
    // Categories are looked up by position, so these indexes pin their order; entry 9 holds two
    // interfaces.
    EXPECT_EQ(categories[6]->interfaces().front()->int_name(), "IOleInPlaceObject");
    ASSERT_EQ(categories[9]->interfaces().size(), 2u);
    EXPECT_EQ(categories[9]->interfaces()[0]->int_name(), "IPersistStorage");
    EXPECT_EQ(categories[0]->cluster(), categories[14]->cluster());
    EXPECT_EQ(categories[0]->cluster()->name(), "XLNK");
}

}  // namespace
