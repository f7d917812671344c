#pragma once

#include <cstdint>

// What the base embedded in the resource tests holds; a build step writes it.
namespace demo_base {

constexpr const char* class_name = "Demo";
constexpr int32_t form_id = 1;
constexpr const char* embedded_alias = "Embedded";

}  // namespace demo_base
