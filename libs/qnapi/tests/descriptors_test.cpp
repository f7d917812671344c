/*
 * Checks descriptor logic that needs no dispatcher: formatting of messages and names, splitting of
 * feature lists, and the mapping between flag bits and queries. Most tests walk a table of cases,
 * each labelled with `SCOPED_TRACE` so that a failure names its row.
 */
#include "qnapi/descriptors.h"
#include "qnapi/qnapi_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Descriptors, MessageOutShowsThePositionOnlyWhenBothPartsAreSet) {
    const struct {
        std::int32_t line;
        std::int32_t pos;
        std::string out;
    } cases[] = {
        {7, 3, "Error VE01: (3:7) x"},
        {0, 3, "Error VE01: x"},
        {7, 0, "Error VE01: x"},
        {-1, 3, "Error VE01: x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.out);
        const QNAPI_MESSAGE_DSC message("Error", "APPLICATION", "application.e", "demo", c.line, c.pos, "VE01", "x", true);
        EXPECT_EQ(message.out(), c.out);
    }
}

// The name is cut right at the bracket, so "LIST [G]" keeps its trailing space while "LIST[G]" has
// none. An unset name gives empty text instead of failing.
TEST(Descriptors, ClassNameStopsAtTheBracketAndDropsExpanded) {
    const struct {
        Text name;
        std::string class_name;
    } cases[] = {
        {"LIST [G]", "LIST "},
        {"LIST[G]", "LIST"},
        {"expanded FOO", "FOO"},
        {"expanded LIST [G]", "LIST "},
        {"ANY", "ANY"},
        {"", ""},
        {std::nullopt, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.value_or("void"));
        EXPECT_EQ(QNAPI_CLASS_DSC(c.name, "base", 1).class_name(), c.class_name);
    }
}

// Spaces and empty pieces are part of the contract, and the empty text still yields one name.
TEST(Descriptors, FeatureNamesSplitAtEveryCommaUntrimmed) {
    const struct {
        std::string text;
        std::vector<Text> names;
    } cases[] = {
        {"a,", {"a", ""}},
        {"", {""}},
        {"a,b", {"a", "b"}},
        {" a , b", {" a ", " b"}},
        {",,", {"", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto names = QNAPI_COMMANDS::to_ftr_names(c.text);
        // The array's lower bound is 1, although `items` itself is indexed from 0.
        EXPECT_EQ(names->lower, 1);
        EXPECT_EQ(names->items, c.names);
    }
}

// Bit 0x04 makes a cluster and takes precedence over 0x08, which makes a library, as the 0x0C row
// shows. With neither bit set the kind is a project, whatever the two lowest bits hold. The value
// 0xFF still reads as a cluster but is the one row that is not a universe.
TEST(Descriptors, ClusterFlagsTellTheKind) {
    const struct {
        std::uint8_t flags;
        bool project, library, cluster, universe;
    } cases[] = {
        {0x00, true, false, false, true},
        {0x08, false, true, false, true},
        {0x04, false, false, true, true},
        {0x0C, false, false, true, true},
        {0x03, true, false, false, true},
        {0xFF, false, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.flags));
        const QNAPI_CLUSTER_DSC dsc("x", std::nullopt, c.flags);
        EXPECT_EQ(dsc.is_project(), c.project);
        EXPECT_EQ(dsc.is_library(), c.library);
        EXPECT_EQ(dsc.is_cluster(), c.cluster);
        EXPECT_EQ(dsc.is_universe(), c.universe);
    }
}

// Each of the first four rows sets one flag, which ties it to its bit; the last combines them:
// 0x01 + 0x02 + 0x04 + 0x40 = 0x47.
TEST(Descriptors, ClassFlagsSetAndReadTheirBits) {
    const struct {
        bool deferred, expanded, bit_2, separate;
        std::int32_t flags;
    } cases[] = {
        {true, false, false, false, 0x01},
        {false, true, false, false, 0x02},
        {false, false, true, false, 0x04},
        {false, false, false, true, 0x40},
        {true, true, true, true, 0x47},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        QNAPI_FULL_CLASS_DSC dsc;
        // A bit outside the four is set beforehand, to show that `set_flags` leaves it in place.
        dsc.flags = 0x100;
        dsc.set_flags(c.deferred, c.expanded, c.bit_2, c.separate);
        EXPECT_EQ(dsc.flags, c.flags | 0x100);
        EXPECT_EQ(dsc.is_deferred(), c.deferred);
        EXPECT_EQ(dsc.is_expanded(), c.expanded);
        EXPECT_EQ(dsc.is_separate(), c.separate);
    }
    QNAPI_FULL_CLASS_DSC dsc;
    EXPECT_FALSE(dsc.is_template());
    EXPECT_FALSE(dsc.is_instantination());
    // Both arrays are empty, so the queries depend on the array being present and not on its size.
    dsc.constraint = qnapi::make_array<std::shared_ptr<QNAPI_FORMAL_GENERIC_DSC>>();
    dsc.factual_generics = qnapi::make_array<std::shared_ptr<QNAPI_TYPE_DSC>>();
    EXPECT_TRUE(dsc.is_template());
    EXPECT_TRUE(dsc.is_instantination());
}

// A feature is a routine when it is neither an attribute nor a constant. The type then decides
// between the two kinds of routine: a once feature of type INTEGER is a function, and a frozen one
// without a type is a procedure. An attribute has a type too, yet is not a function.
TEST(Descriptors, FeatureFlagsTellTheKindOfFeature) {
    const auto integer = std::make_shared<QNAPI_TYPE_DSC>("INTEGER", 0);
    const struct {
        const char* what;
        std::vector<bool> bits;  // attribute, constant, once, frozen, deferred, external
        std::shared_ptr<QNAPI_TYPE_DSC> type;
        std::int32_t flags;
        bool routine, function, procedure;
    } cases[] = {
        {"attribute", {true, false, false, false, false, false}, integer, 0x01, false, false, false},
        {"constant", {false, true, false, false, false, false}, integer, 0x02, false, false, false},
        {"once function", {false, false, true, false, false, false}, integer, 0x04, true, true, false},
        {"frozen procedure", {false, false, false, true, false, false}, nullptr, 0x08, true, false, true},
        {"deferred", {false, false, false, false, true, false}, nullptr, 0x10, true, false, true},
        {"external", {false, false, false, false, false, true}, integer, 0x20, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QNAPI_FULL_FEATURE_DSC dsc;
        dsc.type = c.type;
        // The order of `bits` must match both the parameters of `set_flags` and the array read
        // back below, or the round trip would compare different flags.
        dsc.set_flags(c.bits[0], c.bits[1], c.bits[2], c.bits[3], c.bits[4], c.bits[5]);
        EXPECT_EQ(dsc.flags, c.flags);
        const bool read[] = {dsc.is_attribute(), dsc.is_constant(), dsc.is_once(), dsc.is_frozen(), dsc.is_deferred(),
                             dsc.is_external()};
        EXPECT_EQ(std::vector<bool>(std::begin(read), std::end(read)), c.bits);
        EXPECT_EQ(dsc.is_routine(), c.routine);
        EXPECT_EQ(dsc.is_function(), c.function);
        EXPECT_EQ(dsc.is_procedure(), c.procedure);
    }
}

// Unlike the generics tested above, an array that is present but empty does not count;
// `has_arguments()` turns true with the first item.
TEST(Descriptors, ArgumentsCountOnlyWhenThereIsOne) {
    QNAPI_FULL_FEATURE_DSC dsc;
    EXPECT_FALSE(dsc.has_arguments());
    dsc.arguments = qnapi::make_array<std::shared_ptr<QNAPI_ENTITY_DSC>>();
    EXPECT_FALSE(dsc.has_arguments());
    dsc.arguments->items.push_back(std::make_shared<QNAPI_ENTITY_DSC>());
    EXPECT_TRUE(dsc.has_arguments());
}

}  // namespace
