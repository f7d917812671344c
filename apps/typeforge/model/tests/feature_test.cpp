/*
 * Checks how features turn into Eiffel text and which class files they write. The text tests
 * render through templates in a temporary tree, where the output shows the chosen template and the
 * variables it received. The generation tests set up a project in such a tree, call generate and
 * compare the files found in the project folder. Small helpers build types, parameters and feature
 * variants so that the cases fit in tables.
 */
#include "model/ews_entity_new.h"
#include "model/ews_feature_new.h"
#include "model/ews_interface_new.h"
#include "model/ews_model_server.h"
#include "model/ews_project.h"
#include "model/ews_ptr_cotype.h"
#include "model/ews_std_cotype.h"
#include "model/ews_type_new.h"

#include "generator/ews_tmpl_server.h"
#include "typeforge_messages/message_server.h"

#include "typeforge_tree.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace {

TypeRef type(const std::string& name) {
    return std::make_shared<EWS_TYPE_NEW>(name);
}

EntityRef param(const std::string& name, const std::string& type_name) {
    return std::make_shared<EWS_ENTITY_NEW>(name, type(type_name));
}

// Takes the feature by value and returns the changed copy, so a case can be built inside the
// table; of_kind works the same way.
EWS_FEATURE_NEW with_body(EWS_FEATURE_NEW feature, const std::string& body) {
    feature.set_implementation(body);
    return feature;
}

EWS_FEATURE_NEW of_kind(EWS_FEATURE_NEW feature, int kind) {
    feature.set_ftr_kind(kind);
    return feature;
}

// The text is optional because some kinds of feature have no rendering, which is different from an
// empty one.
struct FeatureCase {
    std::string title;
    EWS_FEATURE_NEW feature;
    bool deferred;
    std::optional<std::string> text;
};

class FeatureTextTest : public ::testing::Test {
protected:
    TypeforgeTree env;
    MESSAGE_SERVER messages;
    // Built from the two members above, so it has to be declared after them.
    EWS_TMPL_SERVER tmpl{env.path("bin"), messages};
};

// A body selects the wi template, parameters without a body select wa, and neither selects va; the
// prefix is funk with a result type and proc without. The body decides first: a procedure with a
// body but no parameters uses proc_wi and gets an empty PARAMS.
TEST_F(FeatureTextTest, ChoosesTemplateAndVariablesByKind) {
    const Entities two{param("a", "INTEGER"), param("b", "XLNK_BSTR")};
    // The placeholder body expected when a feature has no implementation of its own. Deferred
    // features get an empty IMPL instead.
    const std::string default_impl = "IMPL=[      -- Place your code here]\r\n";
    // Each parameter is rendered by its own template, and the results are joined here without a
    // separator.
    const std::string two_params = "PARAMS=[ftr_par a INTEGERftr_par b XLNK_BSTR]\r\n";
    auto constant = of_kind(EWS_FEATURE_NEW("max", {}, type("INTEGER")), EWS_FEATURE_NEW::constant_kind);
    constant.set_const_value("10");

    // Deferred attributes and constants are expected as functions, since only the deferred form
    // can stand for them; the constant's value 10 then disappears. A feature whose own kind is
    // deferred, or is the unknown 7, gives no text whatever the flag says.
    const std::vector<FeatureCase> cases{
        {"procedure", EWS_FEATURE_NEW("make", {}, nullptr), false,
         "proc_va\r\nFT=[do]\r\nNAME=[make]\r\n" + default_impl},
        {"procedure with body", with_body(EWS_FEATURE_NEW("make", {}, nullptr), "  x := 1"), false,
         "proc_wi\r\nFT=[do]\r\nNAME=[make]\r\nIMPL=[  x := 1]\r\nPARAMS=[]\r\n"},
        {"function with body", with_body(EWS_FEATURE_NEW("f", two, type("INTEGER")), "b"), false,
         "funk_wi\r\nFT=[do]\r\nNAME=[f]\r\nTYPE=[INTEGER]\r\nIMPL=[b]\r\n" + two_params},
        {"function with parameters", EWS_FEATURE_NEW("f", two, type("INTEGER")), false,
         "funk_wa\r\nFT=[do]\r\nNAME=[f]\r\nTYPE=[INTEGER]\r\n" + default_impl + two_params},
        {"procedure with parameters", EWS_FEATURE_NEW("p", two, nullptr), false,
         "proc_wa\r\nFT=[do]\r\nNAME=[p]\r\n" + default_impl + two_params},
        {"function", EWS_FEATURE_NEW("f", {}, type("STRING")), false,
         "funk_va\r\nFT=[do]\r\nNAME=[f]\r\nTYPE=[STRING]\r\n" + default_impl},
        {"deferred function", EWS_FEATURE_NEW("f", {}, type("STRING")), true,
         "funk_va\r\nFT=[deferred]\r\nNAME=[f]\r\nTYPE=[STRING]\r\nIMPL=[]\r\n"},
        {"once function", of_kind(EWS_FEATURE_NEW("f", {}, type("STRING")), EWS_FEATURE_NEW::once_kind), false,
         "funk_va\r\nFT=[once]\r\nNAME=[f]\r\nTYPE=[STRING]\r\n" + default_impl},
        {"attribute", EWS_FEATURE_NEW::make_attr("fc", type("CDemo")), false, "cls_attr fc CDemo"},
        {"deferred attribute", EWS_FEATURE_NEW::make_attr("fc", type("CDemo")), true,
         "funk_va\r\nFT=[deferred]\r\nNAME=[fc]\r\nTYPE=[CDemo]\r\nIMPL=[]\r\n"},
        {"constant", constant, false, "const\r\nNAME=[max]\r\nTYPE=[INTEGER]\r\nVALUE=[10]\r\n"},
        {"deferred constant", constant, true,
         "funk_va\r\nFT=[deferred]\r\nNAME=[max]\r\nTYPE=[INTEGER]\r\nIMPL=[]\r\n"},
        {"deferred kind", of_kind(EWS_FEATURE_NEW("f", {}, nullptr), EWS_FEATURE_NEW::deferred_kind), false,
         std::nullopt},
        {"deferred kind, deferred", of_kind(EWS_FEATURE_NEW("f", {}, nullptr), EWS_FEATURE_NEW::deferred_kind), true,
         std::nullopt},
        {"unknown kind", of_kind(EWS_FEATURE_NEW("f", {}, nullptr), 7), false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(c.feature.ftr_text(tmpl, c.deferred), c.text);
    }
    // Rendering must also stay silent: neither the chosen templates nor the cases without text may
    // leave a message.
    EXPECT_FALSE(messages.has_list());
}

// Here no deferred flag is passed, so the feature's own kind decides: the deferred kind gives no
// text, and an ordinary procedure gives the same text as in the table above.
TEST_F(FeatureTextTest, TextUsesTheFeaturesOwnKind) {
    auto deferred = of_kind(EWS_FEATURE_NEW("f", {}, nullptr), EWS_FEATURE_NEW::deferred_kind);
    EXPECT_EQ(deferred.text(tmpl), std::nullopt);
    EXPECT_EQ(EWS_FEATURE_NEW("make", {}, nullptr).text(tmpl),
              "proc_va\r\nFT=[do]\r\nNAME=[make]\r\nIMPL=[      -- Place your code here]\r\n");
}

// Each parameter name gains a trailing underscore in the call, so a becomes a_. Without parameters
// the parentheses are left out too.
TEST(EwsFeature, CallTextNamesTheParameters) {
    const Entities two{param("a", "INTEGER"), param("b", "XLNK_BSTR")};
    EXPECT_EQ(EWS_FEATURE_NEW("f", two, nullptr).call_text(), "f (a_, b_)");
    EXPECT_EQ(EWS_FEATURE_NEW("make", {}, nullptr).call_text(), "make");
}

// Upper-case G (71) sorts before lower-case g (103), so the two spellings stay distinct, unlike
// type names, which compare without regard to case.
TEST(EwsFeature, OrdersByNameWithCase) {
    EXPECT_TRUE(EWS_FEATURE_NEW("Get", {}, nullptr) < EWS_FEATURE_NEW("get", {}, nullptr));
    EXPECT_FALSE(EWS_FEATURE_NEW("get", {}, nullptr) < EWS_FEATURE_NEW("Get", {}, nullptr));
}

// Generating a feature writes the classes of the wizard that its result and parameters name;
// COM types and classes named by a library write nothing.
TEST(EwsFeature, GenerateWritesTheClassesItsTypesName) {
    TypeforgeTree env;
    EWS_MODEL_SERVER server;
    // The interfaces below are built on this project, so its folder is where their files are
    // expected.
    EWS_PROJECT prj(server);
    prj.set_name("Demo");
    prj.set_path(env.path("Demo"));
    const auto interface = [&](const std::string& name) { return std::make_shared<EWS_INTERFACE_NEW>(name, nullptr, prj, nullptr); };
    const auto with_type = [](const std::string& name, TypeRef type) { return std::make_shared<EWS_ENTITY_NEW>(name, type); };
    const auto i4 = std::make_shared<EWS_STD_COTYPE>(EWS_COTYPE_BASE::VT_I4);

    // Each case lists the exact set of file names expected, so an extra file fails the test just
    // as a missing one does.
    const struct {
        const char* title;
        EWS_FEATURE_NEW feature;
        std::set<std::string> written;
    } cases[] = {
        {"result and parameter classes",
         EWS_FEATURE_NEW("paint", {with_type("a", interface("XLNK_IA")), with_type("n", i4)}, interface("XLNK_IB")),
         {"XLNK_IA.e", "XLNK_IB.e"}},
        {"a parameter class of a procedure", EWS_FEATURE_NEW("take", {with_type("c", interface("XLNK_IC"))}, nullptr),
         {"XLNK_IC.e"}},
        {"an attribute's class", EWS_FEATURE_NEW::make_attr("fd", interface("XLNK_ID")), {"XLNK_ID.e"}},
        {"COM types, named classes and no type",
         EWS_FEATURE_NEW("f",
                         {with_type("p", std::make_shared<EWS_PTR_COTYPE>(i4)), with_type("s", type("STRING")),
                          with_type("v", nullptr)},
                         std::make_shared<EWS_STD_COTYPE>(EWS_COTYPE_BASE::VT_BSTR)),
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // Emptying the folder before each case keeps files of an earlier case out of the count. It
        // must exist again before generate runs, and the listing below needs it even when nothing
        // is written.
        std::filesystem::remove_all(env.path("Demo"));
        std::filesystem::create_directories(env.path("Demo"));
        c.feature.generate();
        // A set makes the comparison independent of the order in which the directory is listed,
        // which is unspecified.
        std::set<std::string> written;
        for (const auto& entry : std::filesystem::directory_iterator(env.path("Demo")))
            written.insert(entry.path().filename().string());
        EXPECT_EQ(written, c.written);
    }
    // Also covers the parameter with a null type: it must be passed over without any message.
    EXPECT_FALSE(server.messages().has_list());
}

TEST(EwsEntity, GenerateWritesItsTypesClassOnly) {
    TypeforgeTree env;
    EWS_MODEL_SERVER server;
    EWS_PROJECT prj(server);
    prj.set_name("Demo");
    prj.set_path(env.path("Demo"));
    // The emptiness check below needs an existing folder, as is_empty throws on a missing path.
    std::filesystem::create_directories(env.path("Demo"));
    EWS_ENTITY_NEW("untyped", nullptr).generate();
    EWS_ENTITY_NEW("named", type("STRING")).generate();
    // Has to come before the interface is generated. It shows that neither a missing type nor a
    // type known only by name writes a file.
    EXPECT_TRUE(std::filesystem::is_empty(env.path("Demo")));
    // The same call on an entity whose type is an interface of the project must write that
    // interface's file, named after it.
    EWS_ENTITY_NEW("c", std::make_shared<EWS_INTERFACE_NEW>("XLNK_IE", nullptr, prj, nullptr)).generate();
    EXPECT_TRUE(std::filesystem::exists(env.path("Demo/XLNK_IE.e")));
}

}  // namespace
