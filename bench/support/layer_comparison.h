#pragma once

// What the benchmarks that set the runtime against the window layer share.

#include <benchmark/benchmark.h>

#include <windows.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

// Dispatches every message the windows queued, paints included.
inline void dispatch_pending() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

// The class of the plain top-level windows the layer's side puts its controls in.
inline const char16_t* frame_class() {
    static const char16_t* name = [] {
        WNDCLASSW frame{};
        frame.lpfnWndProc = DefWindowProcW;
        frame.lpszClassName = u"BenchFrame";
        RegisterClassW(&frame);
        return u"BenchFrame";
    }();
    return name;
}

// Keeps each benchmark's time per iteration, so the ratio of two can be printed after the run;
// with repetitions, the median of them.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const std::string name = run.run_name.str();
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                times_[name] = run.GetAdjustedRealTime();
                medians_[name] = true;
            } else if (run.run_type == Run::RT_Iteration && run.iterations > 0 && !medians_[name]) {
                times_[name] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // "<what>runtime / layer = R (goal: at most 3)" when both ran.
    void PrintRatio(const std::string& what, const std::string& runtime_name, const std::string& layer_name) const {
        const auto runtime = times_.find(runtime_name);
        const auto layer = times_.find(layer_name);
        if (runtime == times_.end() || layer == times_.end() || layer->second <= 0) return;
        std::printf("%sruntime / layer = %.2f (goal: at most 3)\n", what.c_str(), runtime->second / layer->second);
    }

private:
    std::map<std::string, double> times_;
    std::map<std::string, bool> medians_;
};
