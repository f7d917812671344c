/*
 * Holds one option error as a code with the details its message needs, and turns it into text when
 * out is called. Which details are used depends on the code.
 */
#include "args/arg_error.h"

#include <utility>

namespace {

// A missing name shows as a pair of quotes with nothing between.
std::string quoted(const std::optional<std::string>& name) {
    std::string text(1, '"');
    text += name.value_or("");
    text += '"';
    return text;
}

}  // namespace

ARG_ERROR::ARG_ERROR(int code, std::optional<std::string> name, std::optional<std::string> type, int param)
    : code_(code), name_(std::move(name)), type_(std::move(type)), param_(param) {}

int ARG_ERROR::code() const {
    return code_;
}

const std::optional<std::string>& ARG_ERROR::name() const {
    return name_;
}

const std::optional<std::string>& ARG_ERROR::type() const {
    return type_;
}

int ARG_ERROR::param() const {
    return param_;
}

std::string ARG_ERROR::out() const {
    switch (code_) {
    case 1: return "Unknown option: " + quoted(name_);
    // The list getters report code 2 without a name, so the message then ends early.
    case 2: return name_ ? "Invalid value in option " + quoted(name_) : "Invalid value in option";
    case 3: return "Invalid parameter #" + std::to_string(param_) + " in option " + quoted(name_);
    case 4: return "Invalid number of values in option " + quoted(name_);
    default: return "Unknown error in options";
    }
}
