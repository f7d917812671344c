#pragma once

#include "messages/parameter.h"

#include <string>

// Where a message project's errors go, by message code ("MT2"): each program maps the codes to
// the numbers of its own table, so the library needs none.
class ErrorReporter {
public:
    virtual ~ErrorReporter() = default;

    virtual void error(const std::string& code, Parameters parameters) = 0;
};
