/*
 * Checks the strings the name server hands out and the equality and hashing of name pairs. The
 * server's accessors are static and return const references, so one table of plain function
 * pointers can hold them, and each result can be compared by address as well as by value. A name
 * pair is built in two ways, from a spelled name or as a search key, and the last test requires
 * the two to be interchangeable in a lookup.
 */
#include "model/gtlb_int_name.h"
#include "model/xlnk_name_server.h"

#include <gtest/gtest.h>

namespace {

TEST(XlnkNameServer, GivesTheSameStringOnEveryCall) {
    const std::string& prefix = XLNK_NAME_SERVER::xlnk_prefix();
    // A copy takes the append, since the accessor's string is shared by its callers; the value
    // check below would fail if it had become XLNK_IFoo.
    std::string longer = prefix;
    longer += "IFoo";
    EXPECT_EQ(&XLNK_NAME_SERVER::xlnk_prefix(), &prefix);
    EXPECT_EQ(XLNK_NAME_SERVER::xlnk_prefix(), "XLNK_");
    EXPECT_EQ(XLNK_NAME_SERVER::std_dispatch_coclass_name(), "XLNK_STANDARD_DISPATCHED_CLASS");
}

TEST(XlnkNameServer, NamesTheBindingLibrarysClassesAndPrefixes) {
    using Name = const std::string& (*)();
    const struct {
        const char* feature;
        Name name;
        const char* value;
    } cases[] = {
        {"aggregated_coclass_name", &XLNK_NAME_SERVER::aggregated_coclass_name, "XLNK_AGGREGATED_CLASS"},
        {"non_aggregated_coclass_name", &XLNK_NAME_SERVER::non_aggregated_coclass_name, "XLNK_NON_AGGREGATED_CLASS"},
        {"std_dispatch_coclass_name", &XLNK_NAME_SERVER::std_dispatch_coclass_name, "XLNK_STANDARD_DISPATCHED_CLASS"},
        {"connectable_coclass_name", &XLNK_NAME_SERVER::connectable_coclass_name, "XLNK_CONNECTABLE_CLASS"},
        {"control_coclass_name", &XLNK_NAME_SERVER::control_coclass_name, "XLNK_CONTROL"},
        {"default_interface_name", &XLNK_NAME_SERVER::default_interface_name, "default_interface"},
        {"default_outgoing_interface_name", &XLNK_NAME_SERVER::default_outgoing_interface_name,
         "default_outgoing_interface"},
        {"xlnk_prefix", &XLNK_NAME_SERVER::xlnk_prefix, "XLNK_"},
        {"unknown_interface_name", &XLNK_NAME_SERVER::unknown_interface_name, "XLNK_IUNKNOWN"},
        {"dispatch_interface_name", &XLNK_NAME_SERVER::dispatch_interface_name, "XLNK_IDISPATCH"},
        {"iunknown_non_aggregated_name", &XLNK_NAME_SERVER::iunknown_non_aggregated_name,
         "XLNK_IUNKNOWN_NON_AGGREGATED"},
        {"coint_impll_name", &XLNK_NAME_SERVER::coint_impll_name, "XLNK_CLASS_BASE"},
        {"corootclass_name", &XLNK_NAME_SERVER::corootclass_name, "XLNK_CLASS"},
        {"corootdll_name", &XLNK_NAME_SERVER::corootdll_name, "XLNK_DLL"},
        {"corootinterface_name", &XLNK_NAME_SERVER::corootinterface_name, "XLNK_INTERFACE_SERVER"},
        {"client_prefix", &XLNK_NAME_SERVER::client_prefix, "CLIENT_"},
        {"enum_prefix", &XLNK_NAME_SERVER::enum_prefix, "ENUM_"},
        {"union_prefix", &XLNK_NAME_SERVER::union_prefix, "UNION_"},
    };
    for (const auto& c : cases) {
        // The same two expectations run for each row, so the trace is what tells which accessor
        // failed.
        SCOPED_TRACE(c.feature);
        EXPECT_EQ(c.name(), c.value);
        EXPECT_EQ(&c.name(), &c.name()) << "one object on every call";
    }
}

TEST(GtlbIntName, SearchKeyFindsThePairInAnyCase) {
    const auto pair = GTLB_INT_NAME::co_make("IUnknown");
    const auto key = GTLB_INT_NAME::e_make("iunknown");
    EXPECT_EQ(pair.e_name(), "IUNKNOWN");
    EXPECT_EQ(pair.co_name(), "IUnknown");
    // The key carries no co_name and still has to equal the pair, so equality cannot depend on
    // that part.
    EXPECT_EQ(key.co_name(), std::nullopt);
    EXPECT_TRUE(key == pair);
    // Objects that compare equal must hash alike, or a lookup by the key in an unordered container
    // could probe another bucket and miss the pair.
    EXPECT_EQ(GTLB_INT_NAME::Hash()(key), GTLB_INT_NAME::Hash()(pair));
}

}  // namespace
