#pragma once

#include "qnapi/transport.h"

#include <cstdint>
#include <memory>

class QNAPI_CLIENT_COMMAND;

// Sends a command as a block over its transport and takes the answer into the command.
class STANDARD_DISPATCHER {
public:
    explicit STANDARD_DISPATCHER(std::unique_ptr<TRANSPORT> transport);

    void set_transport(std::unique_ptr<TRANSPORT> transport);
    TRANSPORT& transport() const;

    // The service's status; a reply that is not a whole block of the command's own class, and
    // any failure on the way, give qnapi::status_unexpected and leave the command as it was.
    std::int32_t invoke(QNAPI_CLIENT_COMMAND& command);

private:
    std::unique_ptr<TRANSPORT> transport_;
};
