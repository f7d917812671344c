#pragma once

#include "chain_base.h"
#include "customer_host.h"

#include "loomrun/binding.h"
#include "testing/temp_folder.h"

#include <corerun/corerun.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A customer of the C++ host, chains in a base of the test's own, corerun strict and its
// reports collected: a test passes only when corerun saw no misuse.
class Binding : public ::testing::Test {
protected:
    Binding();
    ~Binding() override;

    // The pending exception's text, or "" when none is pending.
    static std::string pending_text();
    static std::string utf8(const char16_t* text);

    // The recorded table calls of the action, without the frame calls every entry makes.
    template <typename Action>
    std::vector<std::string> recorded(Action action) {
        corerun::start_recording();
        action();
        return without_frames(corerun::stop_recording());
    }

    JNIEnv* env = get_jni_table(0);
    TempFolder folder;
    ChainBase base{folder};
    Customer customer;
    Customer partner;
    jobject object;

private:
    static std::vector<std::string> without_frames(std::vector<std::string> lines);

    std::vector<std::string> reports_;
    corerun::ReportSink previous_sink_;
};
