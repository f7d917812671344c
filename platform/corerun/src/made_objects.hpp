#pragma once

#include <corerun/object.hpp>

#include <string>
#include <utility>

namespace corerun {

// Objects only the table makes; their classes are STRING and EXCEPTION.
class StringObject final : public Object {
public:
    explicit StringObject(std::string text) : text(std::move(text)) {}
    std::string text;
};

class ExceptionObject final : public Object {
public:
    explicit ExceptionObject(std::string text) : text(std::move(text)) {}
    std::string text;
};

}  // namespace corerun
