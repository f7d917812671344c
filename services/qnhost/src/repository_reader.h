#pragma once

#include "host_repository.h"

#include <stdexcept>
#include <string>

namespace qnhost {

// A folder that cannot be read, or the first line of a file that does not parse, as
// "<file>:<line>: <reason>".
class RepositoryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads every "*.qnr" file of the folder, in the order of their names (README.md gives the
// line format), and resolves what the files refer to. Throws RepositoryError.
HostRepository read_repository(const std::string& folder);

}  // namespace qnhost
