#pragma once

#include <clocale>
#include <string>

// LC_NUMERIC of the test's choice while it lives; the previous one comes back after.
class NumericLocale {
public:
    explicit NumericLocale(const char* name) : previous_(std::setlocale(LC_NUMERIC, nullptr)) {
        chosen_ = std::setlocale(LC_NUMERIC, name) != nullptr;
    }
    ~NumericLocale() { std::setlocale(LC_NUMERIC, previous_.c_str()); }
    NumericLocale(const NumericLocale&) = delete;
    NumericLocale& operator=(const NumericLocale&) = delete;

    bool chosen() const { return chosen_; }

private:
    std::string previous_;
    bool chosen_ = false;
};
