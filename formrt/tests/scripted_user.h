#pragma once

#include "win32/user.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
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

    // The texts of the boxes shown so far, after the first skipped ones.
    static std::vector<std::string> box_texts(std::size_t skipped = 0) {
        std::vector<std::string> texts;
        const std::vector<win32::user::Box> boxes = win32::user::boxes();
        for (std::size_t index = skipped; index < boxes.size(); ++index) texts.push_back(boxes[index].text);
        return texts;
    }

private:
    std::vector<std::string> failures_;
};
