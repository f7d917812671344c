#pragma once

#include <functional>
#include <string>

// The text of the library failure the action raises; empty when it raises none.
std::string failure_of(const std::function<void()>& action);
