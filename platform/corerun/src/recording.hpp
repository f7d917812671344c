#pragma once

#include <string>

namespace corerun {

// True while calls are recorded, through the API or into the file named by CORERUN_LOG.
bool recording();
void record(const std::string& line);

}  // namespace corerun
