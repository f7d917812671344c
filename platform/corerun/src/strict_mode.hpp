#pragma once

#include <string>

namespace corerun {

bool strict();
// In strict mode, hands "corerun: <what>" to the report sink.
void report(const std::string& what);

}  // namespace corerun
