/*
 * Runs a command through the dispatcher and records its status in the error server before
 * returning it, so both give the same outcome.
 */
#include "qnapi/commands.h"
#include "qnapi/qnapi_error_server.h"
#include "qnapi/standard_dispatcher.h"

std::int32_t QNAPI_CLIENT_COMMAND::execute(STANDARD_DISPATCHER& disp, QNAPI_ERROR_SERVER& err_srv) {
    const std::int32_t status = disp.invoke(*this);
    err_srv.set_last_status(status);
    return status;
}

const std::shared_ptr<QNAPI_CLASS_DSC>& CMD_QNAPI_LOAD_CLASS::cls_template() {
    static const auto empty = std::make_shared<QNAPI_CLASS_DSC>();
    return empty;
}
