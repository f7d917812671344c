/*
 * Turns a failure code and the place it happened into one text and raises it as a CONTAINER_ERROR.
 */
#include "containers/container_error.h"

#include <array>

std::string_view CONTAINER_ERROR_HANDLER_::error_messages_(int code) {
    static constexpr std::array<std::string_view, 10> messages = {
        "container is empty",     "container is full", "unexpected error",  "container is protected",
        "key is not found",       "item is not found", "key duplucation",   "item duplication",
        "possible loss of data",  "cursor is out of range"};
    // Codes run from 1 to 10. For others at() throws std::out_of_range, also for 0, where 0 - 1
    // wraps to a huge index.
    return messages.at(static_cast<std::size_t>(code - 1));
}

void CONTAINER_ERROR_HANDLER_::stop(std::string_view type_name, std::string_view other_type,
                                    std::string_view operation, int code) {
    // For type LIST_, no other type, operation put and code 4, the text is "container is protected
    // at LIST_.put".
    std::string location(type_name.empty() ? unspecified : type_name);
    if (!other_type.empty()) location += "(" + std::string(other_type) + ")";
    location += "." + std::string(operation.empty() ? unspecified : operation);
    err_report(code, std::string(error_messages_(code)) + " at " + location);
}
