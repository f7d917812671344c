#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace win32 {

// A failure of the script whose message keeps the script's texts whole: what() of the standard
// exceptions ends at the first NUL byte of an argument.
template <typename Standard>
class ScriptFailure : public Standard {
public:
    explicit ScriptFailure(std::string message) : Standard(message), message_(std::move(message)) {}
    const std::string& message() const { return message_; }

private:
    std::string message_;
};

// A line or queued step that is no step, or whose arguments do not fit it.
using BadStep = ScriptFailure<std::invalid_argument>;
// A step that does not fit the screen: a missing or ambiguous target, a grayed menu entry ...
using StepRefused = ScriptFailure<std::runtime_error>;

[[noreturn]] inline void refuse(const std::string& why) { throw StepRefused(why); }

}  // namespace win32
