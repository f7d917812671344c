/*
 * Turns failures into thrown TarnFailure objects with one text layout. The raising calls form a
 * chain: fail_op() adds the driver's diagnostics and calls fail(), which settles the message and
 * calls d_raise(), the one place that throws. No state is kept between calls.
 */
#include "odbc/tarn_error_handler.h"

#include "odbc/odbc_status.h"

#include <array>
#include <cctype>

std::string_view TARN_ERROR_HANDLER::msgs(int code) {
    static constexpr std::array<std::string_view, 12> texts = {
        "unexpected error", "not found",     "duplication not allowed", "allocation failed",
        "bad type",         "external error", "not supported",          "illegal conversion",
        "data is not valid", "syntax error",  "out of range",           "not allowed"};
    // Code 1 reads index 0, "unexpected error", and code 12 reads index 11, "not allowed". A code
    // outside 1 to 12 makes at() throw std::out_of_range instead.
    return texts.at(static_cast<std::size_t>(code - 1));
}

void TARN_ERROR_HANDLER::fail(std::string_view class_name, std::string_view feature,
                              const std::optional<std::string>& message, int code) {
    // The code is looked up only when no message is given, so a caller with its own message may
    // use a code outside the table.
    std::string text = message ? *message : std::string(msgs(code));
    if (text.empty()) text = "[unknown]";
    d_raise(compose_feature_name(class_name, feature), text, code);
}

void TARN_ERROR_HANDLER::d_raise(const std::string& feature_text, const std::string& message, int code) {
    throw TarnFailure(code, "(" + std::to_string(code) + ") " + feature_text + ": " + message);
}

void TARN_ERROR_HANDLER::fail_op(std::string_view class_name, std::string_view feature,
                                 const std::optional<std::string>& operation, ODBC_STATUS* status) {
    // The message is passed on even when it stayed empty, so failure 6 raised here never shows the
    // table's "external error". With no operation and no status it reads "[unknown]".
    std::string message;
    if (operation && !operation->empty()) message = "'" + *operation + "'";
    if (status) {
        status->set_errors_list();
        message += "  " + status->first_error();
    }
    fail(class_name, feature, message, 6);
}

std::string TARN_ERROR_HANDLER::compose_feature_name(std::string_view class_name, std::string_view feature) {
    std::string name(class_name);
    // The cast to unsigned char is needed because toupper() is undefined for negative values other
    // than EOF. Only the class part changes: "Session" and "attach" give "SESSION.attach".
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name + "." + std::string(feature);
}
