#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// A failure of a container: the code's message, " at " and where it happened.
class CONTAINER_ERROR : public std::runtime_error {
public:
    CONTAINER_ERROR(int code, const std::string& text) : std::runtime_error(text), code_(code) {}
    int code() const { return code_; }

private:
    int code_;
};

// Raises a failure with its text.
class ERROR_HANDLER_ {
public:
    [[noreturn]] static void err_report(int code, const std::string& text) { throw CONTAINER_ERROR(code, text); }
};

// The containers' failures: the code's message, " at " and the location.
class CONTAINER_ERROR_HANDLER_ : public ERROR_HANDLER_ {
public:
    // Stands for a missing name.
    static constexpr std::string_view unspecified = "???";

    static std::string_view error_messages_(int code);
    // The location is the object's type name, the other object's type in parentheses when there
    // is one, "." and the operation; "???" stands for a missing name.
    [[noreturn]] static void stop(std::string_view type_name, std::string_view other_type,
                                  std::string_view operation, int code);
};
