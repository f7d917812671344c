#pragma once

#include <stdexcept>
#include <string>

// An exception a program raises by name. Thrown out of a routine the runtime called, it becomes
// the host table's pending exception, which the runtime describes.
class DeveloperException : public std::runtime_error {
public:
    explicit DeveloperException(const std::string& name) : std::runtime_error(name) {}

    std::string name() const { return what(); }
};

// The platform's exception service as host objects reach it.
class ExceptionService {
public:
    [[noreturn]] void raise(const std::string& name) const;
};
