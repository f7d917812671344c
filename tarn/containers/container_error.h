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

class CONTAINER_ERROR_HANDLER_ {
public:
    static std::string_view error_messages_(int code);
    // The location is the object's type name, the other object's type in parentheses when there
    // is one, "." and the operation; "???" stands for a missing name.
    [[noreturn]] static void stop(std::string_view type_name, std::string_view other_type,
                                  std::string_view operation, int code);
};
