#include "model/gtlb_int_name.h"
#include "model/xlnk_name_server.h"

#include <gtest/gtest.h>

namespace {

TEST(XlnkNameServer, GivesTheSameStringOnEveryCall) {
    const std::string& prefix = XLNK_NAME_SERVER::xlnk_prefix();
    std::string longer = prefix;
    longer += "IFoo";
    EXPECT_EQ(&XLNK_NAME_SERVER::xlnk_prefix(), &prefix);
    EXPECT_EQ(XLNK_NAME_SERVER::xlnk_prefix(), "XLNK_");
    EXPECT_EQ(XLNK_NAME_SERVER::std_dispatch_coclass_name(), "XLNK_STANDARD_DISPATCHED_CLASS");
}

TEST(GtlbIntName, SearchKeyFindsThePairInAnyCase) {
    const auto pair = GTLB_INT_NAME::co_make("IUnknown");
    const auto key = GTLB_INT_NAME::e_make("iunknown");
    EXPECT_EQ(pair.e_name(), "IUNKNOWN");
    EXPECT_EQ(pair.co_name(), "IUnknown");
    EXPECT_EQ(key.co_name(), std::nullopt);
    EXPECT_TRUE(key == pair);
    EXPECT_EQ(GTLB_INT_NAME::Hash()(key), GTLB_INT_NAME::Hash()(pair));
}

}  // namespace
