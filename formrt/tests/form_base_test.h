#pragma once

#include "base_writing.h"
#include "testing/scripted_user.h"

#include <corerun/corerun.hpp>

#include <loomstore.h>

#include <string>
#include <vector>

// A base of the test's own, corerun strict with its reports collected, and the scripted user.
// A report left at the end fails the test.
class FormBaseTest : public ScriptedUser, public BaseWriting {
protected:
    explicit FormBaseTest(const char* base_name);
    ~FormBaseTest() override;

    static std::string utf8(const char16_t* text);

    JNIEnv* env = get_jni_table(0);
    FormBaseHandle base;

private:
    std::vector<std::string> reports_;
    corerun::ReportSink previous_sink_;
};
