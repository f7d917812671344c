/*
 * Remembers one status, overwritten each time a client command executes, and derives from that
 * last value alone whether there was an error.
 */
#include "qnapi/qnapi_error_server.h"

#include "qnapi/status.h"

std::int32_t QNAPI_ERROR_SERVER::last_status() const {
    return last_status_;
}

void QNAPI_ERROR_SERVER::set_last_status(std::int32_t status) {
    last_status_ = status;
}

bool QNAPI_ERROR_SERVER::was_error() const {
    return qnapi::failed(last_status_);
}

ArrayRef<std::shared_ptr<QNAPI_MESSAGE_DSC>> QNAPI_ERROR_SERVER::get_qnapi_errors() const {
    return nullptr;
}
