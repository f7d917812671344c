/*
 * Both entry points have a pending host exception described first, then pass the message on with
 * the caller's unit and line.
 */
#include "form_assertions.h"

#include "loomrun/error_boxes.h"

#include "host_table.h"

#include <string>

namespace {

// "src/forms/Form.cpp" gives "Form". Without a slash npos + 1 is 0, so nothing is erased.
std::string unit_of(const std::source_location& where) {
    std::string unit = where.file_name();
    unit.erase(0, unit.find_last_of('/') + 1);
    return unit.substr(0, unit.find('.'));
}

void describe_pending(JNIEnv* host_table) {
    if (host_table != nullptr) describe_host_exception(host_table);
}

}  // namespace

int form_assertion(JNIEnv* host_table, const char* message, std::source_location where) {
    describe_pending(host_table);
    return assertion_failed_text(message, unit_of(where).c_str(), static_cast<int>(where.line()));
}

int form_assertion_arg(JNIEnv* host_table, const char* message, const char* argument, std::source_location where) {
    describe_pending(host_table);
    return assertion_failed_text_arg(message, argument, unit_of(where).c_str(), static_cast<int>(where.line()));
}
