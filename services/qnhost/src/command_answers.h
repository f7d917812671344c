#pragma once

#include "host_repository.h"
#include "qnapi/commands.h"

#include <cstdint>
#include <optional>
#include <string>

namespace qnhost {

// Answers commands from a repository: fills `ret` and gives the status. The service keeps one
// project or library open, named in `open`.
class CommandAnswers {
public:
    CommandAnswers(const HostRepository& repository, std::optional<std::string>& open);

    std::int32_t answer(QNAPI_CLIENT_COMMAND& command);

private:
    const HostRepository& repository_;
    std::optional<std::string>& open_;
};

// The name a command is about: its first field when that is a name or a descriptor with one.
std::optional<std::string> key_argument(QNAPI_CLIENT_COMMAND& command);

}  // namespace qnhost
