/*
 * Puts corerun into the state a Binding test needs and takes it back: the constructor turns strict
 * mode on and routes reports into reports_, and the destructor undoes both, then fails the test if
 * a report arrived.
 */
#include "binding_fixture.h"

#include "text/utf.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>

Binding::Binding() {
    register_customer_host();
    object = corerun::handle_of(customer);
    partner.count = 7;
    partner.name = "Partner";
    corerun::set_strict(true);
    previous_sink_ =
        corerun::set_report_sink([this](std::string_view line) { reports_.emplace_back(line); });
    loomrun_clear_exception();
}

Binding::~Binding() {
    // Cleared while the sink is still in place, so a report made by the clearing is collected too.
    loomrun_clear_exception();
    corerun::set_report_sink(previous_sink_);
    corerun::set_strict(false);
    EXPECT_THAT(reports_, ::testing::IsEmpty());
}

std::string Binding::utf8(const char16_t* text) {
    return text == nullptr ? std::string("<null>") : text::utf16_to_utf8(text);
}

std::string Binding::pending_text() {
    char16_t* text = loomrun_exception_text();
    if (text == nullptr) return "";
    std::string converted = utf8(text);
    // The text belongs to the caller and is freed once converted.
    std::free(text);
    return converted;
}

std::vector<std::string> Binding::without_frames(std::vector<std::string> lines) {
    std::erase_if(lines, [](const std::string& line) {
        return line.starts_with("PushLocalFrame") || line.starts_with("PopLocalFrame");
    });
    return lines;
}
