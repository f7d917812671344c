/*
 * Forwards each request unchanged to the `qnapi_dispatch_call` function.
 */
#include "qnapi/qnapi_dll_transport.h"

#include "qnapi/dispatch_call.h"

std::int32_t QNAPI_DLL_TRANSPORT::dispatch_call(const void* request, void** reply) {
    return qnapi_dispatch_call(request, reply);
}
