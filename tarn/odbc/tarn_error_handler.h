#pragma once

#include "odbc/tarn_failure.h"

#include <optional>
#include <string>
#include <string_view>

class ODBC_STATUS;

// Raises the library's coded failures.
class TARN_ERROR_HANDLER {
public:
    // The text of codes 1 to 12.
    static std::string_view msgs(int code);
    // No message stands for the code's text; an empty one for "[unknown]".
    [[noreturn]] static void fail(std::string_view class_name, std::string_view feature,
                                  const std::optional<std::string>& message, int code);
    // Failure 6 for a failed ODBC call; reads the status's diagnostic records, so it must follow
    // the failed call with no ODBC call in between.
    [[noreturn]] static void fail_op(std::string_view class_name, std::string_view feature,
                                     const std::optional<std::string>& operation, ODBC_STATUS* status);
    static std::string compose_feature_name(std::string_view class_name, std::string_view feature);
    // Raises "(code) " + feature text + ": " + message as it stands.
    [[noreturn]] static void d_raise(const std::string& feature_text, const std::string& message, int code);
};
