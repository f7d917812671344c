/*
 * Turns strict mode on for the whole test program and routes each report to a test failure, except
 * while a StrictReports object collects them.
 */
#include "strict_reports.hpp"

#include <gtest/gtest.h>

#include <string_view>

namespace {

void fail_on_report(std::string_view line) { ADD_FAILURE() << line; }

// References still held when the tests are over are leaks of the test that ran.
class StrictEnvironment : public testing::Environment {
public:
    void SetUp() override {
        corerun::set_strict(true);
        corerun::set_report_sink(fail_on_report);
    }
    void TearDown() override {
        // Runs while the failing sink is still installed; after the next line a held reference
        // would no longer fail anything.
        corerun::report_held_references();
        corerun::set_report_sink({});
    }
};

[[maybe_unused]] testing::Environment* const strict_environment =
    testing::AddGlobalTestEnvironment(new StrictEnvironment);

}  // namespace

StrictReports::StrictReports()
    : previous_(
          corerun::set_report_sink([this](std::string_view line) { lines_.emplace_back(line); })) {}

StrictReports::~StrictReports() { corerun::set_report_sink(std::move(previous_)); }
