#pragma once

#include "containers/container_error.h"

#include <string>
#include <string_view>

// The root of the containers: their error services and the operation names failures give.
class SIMPLE_CONTAINER_ {
public:
    static constexpr std::string_view f_wipe_out = "wipe_out";
    static constexpr std::string_view f_restructure = "restructure";
    static constexpr std::string_view f_remove_last = "remove_last";
    static constexpr std::string_view f_remove_all = "remove_all";
    static constexpr std::string_view f_remove = "remove";
    static constexpr std::string_view f_put = "put";
    static constexpr std::string_view f_merge = "merge";
    static constexpr std::string_view f_forth = "forth";
    static constexpr std::string_view f_extend = "extend";
    static constexpr std::string_view f_back = "back";
    static constexpr std::string_view f_allocate = "allocate";

    virtual ~SIMPLE_CONTAINER_() = default;

    // The generating type name, where failures say they happened.
    virtual std::string type_name() const = 0;
    virtual int count() const = 0;
    bool empty() const { return count() == 0; }
    static const CONTAINER_ERROR_HANDLER_& errhlg() {
        static const CONTAINER_ERROR_HANDLER_ handler;
        return handler;
    }

protected:
    SIMPLE_CONTAINER_() = default;
    SIMPLE_CONTAINER_(const SIMPLE_CONTAINER_&) = default;
    SIMPLE_CONTAINER_& operator=(const SIMPLE_CONTAINER_&) = default;

    [[noreturn]] void fault(std::string_view operation, int code) const { errhlg().stop(type_name(), "", operation, code); }
    // Code 3, with the type of the other object involved.
    [[noreturn]] void halt(std::string_view other_type, std::string_view operation) const {
        errhlg().stop(type_name(), other_type, operation, 3);
    }
};
