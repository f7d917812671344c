#pragma once

#include "qnapi/transport.h"

// The compiler service in process, through qnhost's one entry.
class QNAPI_DLL_TRANSPORT : public TRANSPORT {
public:
    std::int32_t dispatch_call(const void* request, void** reply) override;
};
