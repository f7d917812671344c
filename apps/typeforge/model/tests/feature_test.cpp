#include "model/ews_entity_new.h"
#include "model/ews_feature_new.h"
#include "model/ews_std_cotype.h"
#include "model/ews_type_new.h"

#include "generator/ews_tmpl_server.h"
#include "typeforge_messages/message_server.h"

#include "typeforge_tree.h"

#include <gtest/gtest.h>

namespace {

TypeRef type(const std::string& name) {
    return std::make_shared<EWS_TYPE_NEW>(name);
}

EntityRef param(const std::string& name, const std::string& type_name) {
    return std::make_shared<EWS_ENTITY_NEW>(name, type(type_name));
}

EWS_FEATURE_NEW with_body(EWS_FEATURE_NEW feature, const std::string& body) {
    feature.set_implementation(body);
    return feature;
}

EWS_FEATURE_NEW of_kind(EWS_FEATURE_NEW feature, int kind) {
    feature.set_ftr_kind(kind);
    return feature;
}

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
    EWS_TMPL_SERVER tmpl{env.path("bin"), messages};
};

TEST_F(FeatureTextTest, ChoosesTemplateAndVariablesByKind) {
    const Entities two{param("a", "INTEGER"), param("b", "XLNK_BSTR")};
    const std::string default_impl = "IMPL=[      -- Place your code here]\r\n";
    const std::string two_params = "PARAMS=[ftr_par a INTEGERftr_par b XLNK_BSTR]\r\n";
    auto constant = of_kind(EWS_FEATURE_NEW("max", {}, type("INTEGER")), EWS_FEATURE_NEW::constant_kind);
    constant.set_const_value("10");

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
    EXPECT_FALSE(messages.has_list());
}

TEST_F(FeatureTextTest, TextUsesTheFeaturesOwnKind) {
    auto deferred = of_kind(EWS_FEATURE_NEW("f", {}, nullptr), EWS_FEATURE_NEW::deferred_kind);
    EXPECT_EQ(deferred.text(tmpl), std::nullopt);
    EXPECT_EQ(EWS_FEATURE_NEW("make", {}, nullptr).text(tmpl),
              "proc_va\r\nFT=[do]\r\nNAME=[make]\r\nIMPL=[      -- Place your code here]\r\n");
}

TEST(EwsFeature, CallTextNamesTheParameters) {
    const Entities two{param("a", "INTEGER"), param("b", "XLNK_BSTR")};
    EXPECT_EQ(EWS_FEATURE_NEW("f", two, nullptr).call_text(), "f (a_, b_)");
    EXPECT_EQ(EWS_FEATURE_NEW("make", {}, nullptr).call_text(), "make");
}

TEST(EwsFeature, OrdersByNameWithCase) {
    EXPECT_TRUE(EWS_FEATURE_NEW("Get", {}, nullptr) < EWS_FEATURE_NEW("get", {}, nullptr));
    EXPECT_FALSE(EWS_FEATURE_NEW("get", {}, nullptr) < EWS_FEATURE_NEW("Get", {}, nullptr));
}

}  // namespace
