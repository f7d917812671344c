/*
 * Turns reports into strings a test can compare: error and info share record(), so both kinds land
 * in one list in order of arrival.
 */
#pragma once

#include "optgen/option_reporter.h"

#include <string>
#include <utility>
#include <vector>

// Keeps each report as "CODE(parameters)".
class RecordingReporter : public OptionReporter {
public:
    void error(const std::string& code, Parameters parameters) override { record(code, std::move(parameters)); }
    void info(const std::string& code, Parameters parameters) override { record(code, std::move(parameters)); }

    std::vector<std::string> reports;

private:
    // Wrapping the list in one Parameter lets out() print it whole; without parameters the result
    // is "OG11()".
    void record(const std::string& code, Parameters parameters) {
        reports.push_back(code + "(" + Parameter(std::move(parameters)).out() + ")");
    }
};
