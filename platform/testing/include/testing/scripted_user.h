#pragma once

// A test with the window layer's scripted user: a question it had no answer for fails the test,
// and so does an answer it never needed. Tests using it link win32 and GoogleMock.

#include "win32/user.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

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

    // Each box shown so far as "caption|flags|text", flags in hex.
    static std::vector<std::string> shown_boxes() {
        std::vector<std::string> shown;
        for (const win32::user::Box& box : win32::user::boxes()) {
            char flags[16];
            std::snprintf(flags, sizeof flags, "0x%x", box.flags);
            shown.push_back(box.caption + "|" + flags + "|" + box.text);
        }
        return shown;
    }

private:
    std::vector<std::string> failures_;
};
