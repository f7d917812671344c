#pragma once

#include "host_repository.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qnhost {

// The service behind qnapi_dispatch_call. It reads the repository of the folder that
// QNHOST_REPOSITORY names (else qnhost/ beside the running program) once per folder, keeps one
// project or library open, logs each command to QNHOST_LOG and fails the command class that
// QNHOST_FAIL names.
class HostService {
public:
    std::int32_t call(const void* request, void** reply);

private:
    // The repository of the folder the environment names now; null when it cannot be read.
    const HostRepository* repository();

    std::optional<std::string> folder_;
    std::optional<HostRepository> repository_;
    std::optional<std::string> open_;
    // The last answer, the service's until the next call.
    std::vector<std::byte> reply_;
};

HostService& service();

}  // namespace qnhost
