#pragma once

#include <optional>
#include <string>

// The folders of the development environment that typeforge needs, each read once from its
// setting (the process environment, then the registry).
class COM_ENVIRONMENT_SERVER {
public:
    // QN_BIN, the binary folder; void when it is not set.
    const std::optional<std::string>& qn_bin();
    // QN_LIB, the library folder; void when it is not set.
    const std::optional<std::string>& qn_lib();
    // The installation folder, the parent of the binary folder; void without QN_BIN.
    const std::optional<std::string>& qn();

private:
    std::optional<std::optional<std::string>> qn_bin_;
    std::optional<std::optional<std::string>> qn_lib_;
    std::optional<std::optional<std::string>> qn_;
};
