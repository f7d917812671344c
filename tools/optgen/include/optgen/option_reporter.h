#pragma once

#include "messages/parameter.h"
#include "msgproject/error_reporter.h"

#include <string>

// Where the builder's errors and progress go, by message code ("OG2", "OGI01"); each program
// maps the codes to its own table.
class OptionReporter : public ErrorReporter {
public:
    virtual void info(const std::string& code, Parameters parameters) = 0;
};
