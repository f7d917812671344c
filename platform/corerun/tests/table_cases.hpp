#pragma once

#include <gtest/gtest.h>

#include <string>

// Tables of cases: each case has a name, which names its test. Every table is instantiated
// under the prefix "corerun".
struct CaseName {
    template <typename Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const {
        return info.param.name;
    }
};
