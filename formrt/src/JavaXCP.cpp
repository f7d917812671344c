/*
 * Builds the texts of the exceptions that the binding code throws. Constructors copy their parts
 * into strings, and GetText joins them on demand into a buffer owned by the exception object. A
 * feature exception can be thrown without a class name and be given one later, on its way up to
 * the handler.
 */
#include "loomrun/JavaXCP.h"

#include "loomrun/error_boxes.h"

#include <cstring>
#include <source_location>

namespace {

// A null text is the caller's fault; the user chooses between ending and going on.
std::string required(const char* text, std::source_location where = std::source_location::current()) {
    // The default argument is evaluated at the call, so the line reported is that of the
    // constructor that received the null.
    if (text != nullptr) return text;
    assertion_failed("JavaXCP", static_cast<int>(where.line()));
    return {};
}

std::string text_or_empty(const char* text) { return text == nullptr ? std::string() : text; }

}  // namespace

// The returned pointer is good until the next GetText on the same object or the end of that
// object. A handler that needs the text longer must copy it.
const char* CVLException::keep_text(const std::string& text) {
    // The previous text goes first, so a caller that kept it sees it invalid, not stale.
    text_buffer_.reset();
    text_buffer_ = std::make_unique<char[]>(text.size() + 1);
    std::memcpy(text_buffer_.get(), text.c_str(), text.size() + 1);
    return text_buffer_.get();
}

CDescriptionException::CDescriptionException(const char* message)
    : message_(required(message)) {}

CDescriptionException::CDescriptionException(const char* message, const char* addition)
    : message_(required(message) + text_or_empty(addition)) {}

const char* CDescriptionException::GetText() { return keep_text(message_); }

CClassException::CClassException(const char* message, const char* class_name)
    : CDescriptionException(message), class_name_(required(class_name)) {}

const char* CClassException::GetText() { return keep_text(message() + "\n" + class_name_); }

void CClassException::replace_class_name(const char* class_name) {
    class_name_ = required(class_name);
}

CFeatureException::CFeatureException(const char* message, const char* class_name,
                                     const char* feature_name)
    : CClassException(message, class_name), feature_name_(required(feature_name)) {}

// The empty class name makes HasClassName false until SetClassName supplies one.
CFeatureException::CFeatureException(const char* message, const char* feature_name)
    : CFeatureException(message, "", feature_name) {}

// Message "field not found", class "A" and feature "b" give "field not found", a line break and
// "A.b".
const char* CFeatureException::GetText() {
    return keep_text(message() + "\n" + class_name() + "." + feature_name_);
}

void CFeatureException::SetClassName(const char* class_name) { replace_class_name(class_name); }

bool CFeatureException::HasClassName() const { return !class_name().empty(); }

CNativeCallException::CNativeCallException(const char* message)
    : CDescriptionException(message) {}

CRoutineCallException::CRoutineCallException(JNIEnv* env, const char* class_name,
                                             const char* routine_name)
    : env_(env), class_name_(required(class_name)), routine_name_(required(routine_name)) {}

const char* CRoutineCallException::GetText() {
    return keep_text(class_name_ + "." + routine_name_);
}
