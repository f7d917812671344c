#pragma once

#include "qnapi/block_format.h"
#include "qnapi/transport.h"

#include <cstdint>
#include <memory>
#include <vector>

// A service in the test: it keeps what it was sent and answers with the status and block it is
// told, whatever the request.
class FakeTransport : public TRANSPORT {
public:
    std::int32_t status = 0;
    // Handed back through the reply cell when it is not empty.
    std::vector<std::byte> reply;

    int calls = 0;
    bool reply_cell_given = false;
    std::shared_ptr<qnapi::BlockObject> request;

    std::int32_t dispatch_call(const void* block, void** reply_cell) override {
        ++calls;
        reply_cell_given = reply_cell != nullptr;
        request = qnapi::read_block(qnapi::block_extent(block));
        if (reply_cell && !reply.empty()) *reply_cell = reply.data();
        return status;
    }
};
