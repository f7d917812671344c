#pragma once

#include <corerun/corerun.hpp>

#include <string>
#include <vector>

// Every test runs in strict mode and fails on any "corerun:" report, unless it collects the
// reports it expects with a StrictReports.
class StrictReports {
public:
    StrictReports();
    ~StrictReports();
    StrictReports(const StrictReports&) = delete;
    StrictReports& operator=(const StrictReports&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
    corerun::ReportSink previous_;
};
