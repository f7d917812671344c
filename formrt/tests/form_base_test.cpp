/*
 * Gives a test its own form base under strict corerun checking and fails the test if a report was
 * collected.
 */
#include "form_base_test.h"

#include "loomrun/binding.h"

#include "text/utf.h"

#include <gmock/gmock.h>

FormBaseTest::FormBaseTest(const char* base_name) {
    corerun::set_strict(true);
    previous_sink_ = corerun::set_report_sink([this](std::string_view line) { reports_.emplace_back(line); });
    loomrun_clear_exception();
    base = vlf_new_base(base_name, 0);
}

FormBaseTest::~FormBaseTest() {
    // The base is closed while the sink still collects, so reports raised by closing count too.
    vlf_close_base(base);
    loomrun_clear_exception();
    corerun::set_report_sink(previous_sink_);
    corerun::set_strict(false);
    EXPECT_THAT(reports_, ::testing::IsEmpty());
}

std::string FormBaseTest::utf8(const char16_t* text) {
    return text == nullptr ? std::string("<null>") : text::utf16_to_utf8(text);
}
