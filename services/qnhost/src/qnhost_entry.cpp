#include "qnapi/dispatch_call.h"

#include "host_service.h"
#include "qnapi/status.h"

#include <exception>
#include <iostream>

extern "C" int32_t qnapi_dispatch_call(const void* request, void** reply) {
    try {
        return qnhost::service().call(request, reply);
    } catch (const std::exception& error) {
        std::cerr << "qnhost: " << error.what() << "\n";
        return qnapi::status_failed;
    }
}
