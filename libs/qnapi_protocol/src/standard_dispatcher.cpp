/*
 * Writes a command as a block, sends it through the transport it owns and copies the reply into
 * the same command. A std::exception on the way becomes status_unexpected, so invoke reports it by
 * its return value.
 */
#include "qnapi/standard_dispatcher.h"

#include "qnapi/block_format.h"
#include "qnapi/commands.h"
#include "qnapi/status.h"

#include <exception>
#include <utility>

STANDARD_DISPATCHER::STANDARD_DISPATCHER(std::unique_ptr<TRANSPORT> transport) : transport_(std::move(transport)) {}

void STANDARD_DISPATCHER::set_transport(std::unique_ptr<TRANSPORT> transport) {
    transport_ = std::move(transport);
}

TRANSPORT& STANDARD_DISPATCHER::transport() const {
    return *transport_;
}

std::int32_t STANDARD_DISPATCHER::invoke(QNAPI_CLIENT_COMMAND& command) {
    try {
        void* reply = nullptr;
        std::int32_t status = 0;
        {
            // This scope frees the request block before the reply is decoded, so the two are not
            // held in memory together.
            const std::vector<std::byte> request = qnapi::write_block(command);
            status = transport_->dispatch_call(request.data(), command.has_result() ? &reply : nullptr);
        }
        if (qnapi::failed(status) || reply == nullptr || !command.has_result()) return status;
        // The reply block stays the service's; only its copy in objects is kept.
        const auto answer = std::dynamic_pointer_cast<CLIENT_COMMAND>(qnapi::read_block(qnapi::block_extent(reply)));
        // copy_from needs an answer of the command's own class; on a mismatch the command keeps
        // its fields, even though the call itself succeeded.
        if (!answer || answer->block_class_name() != command.block_class_name()) return qnapi::status_unexpected;
        command.copy_from(*answer);
        return status;
    } catch (const std::exception&) {
        return qnapi::status_unexpected;
    }
}
