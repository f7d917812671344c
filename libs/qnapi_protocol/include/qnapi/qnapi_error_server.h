#pragma once

#include "qnapi/block_fields.h"
#include "qnapi/descriptors.h"

#include <cstdint>
#include <memory>

// The status of the last command sent.
class QNAPI_ERROR_SERVER {
public:
    std::int32_t last_status() const;
    void set_last_status(std::int32_t status);
    bool was_error() const;
    // Always void: the service keeps no error list.
    ArrayRef<std::shared_ptr<QNAPI_MESSAGE_DSC>> get_qnapi_errors() const;

private:
    std::int32_t last_status_ = 0;
};
