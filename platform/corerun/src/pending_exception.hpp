#pragma once

#include <jni.h>

#include <string>

namespace corerun {

// The one pending exception of the table: an EXCEPTION object that the slot holds until it is
// cleared or replaced.
class PendingException {
public:
    bool pending() const { return id_ != 0; }
    const std::string& text() const { return text_; }

    void raise(std::string text);
    // A new local reference to the exception object; null when none is pending.
    jobject occurred();
    void clear();

private:
    jint id_ = 0;
    std::string text_;
};

}  // namespace corerun
