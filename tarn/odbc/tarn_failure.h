#pragma once

#include <stdexcept>
#include <string>

// A coded failure of the library; its text is "(code) CLASS.feature: message".
class TarnFailure : public std::runtime_error {
public:
    TarnFailure(int code, const std::string& text) : std::runtime_error(text), code_(code) {}
    int code() const { return code_; }

private:
    int code_;
};
