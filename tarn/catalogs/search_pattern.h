#pragma once

#include <optional>
#include <string>

class DATABASE;

// A name as a catalog search pattern that matches only itself: "_", "%" and the driver's escape
// character are escaped with it.
std::optional<std::string> exact_pattern(DATABASE& database, const std::optional<std::string>& name);

// Whether a name a catalog function returned is the one asked for, under the data source's
// identifier case.
bool same_identifier(DATABASE& database, const std::string& returned, const std::string& asked);
