#pragma once

#include "win32/user.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

// A test with the scripted user: what it was asked without an answer fails the test, and so do
// answers it never needed.
class ScriptedUser : public ::testing::Test {
protected:
    ScriptedUser() {
        win32::user::start_test([this](const std::string& message) { failures_.push_back(message); });
    }
    ~ScriptedUser() override {
        EXPECT_THAT(failures_, ::testing::IsEmpty());
        EXPECT_EQ(win32::user::steps_left(), 0u);
    }

private:
    std::vector<std::string> failures_;
};
