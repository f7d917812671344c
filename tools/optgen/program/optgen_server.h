#pragma once

#include "message_server.h"

#include "optgen/cmd_line_bulder.h"
#include "optgen/option_reporter.h"

// optgen's one builder, whose codes become numbered messages of the list.
class OPTGEN_SERVER : private OptionReporter {
public:
    // Errors are printed as they are reported. `ms` must outlive the server.
    explicit OPTGEN_SERVER(MESSAGE_SERVER& ms);

    CMD_LINE_BULDER& clb();

private:
    void error(const std::string& code, Parameters parameters) override;
    void info(const std::string& code, Parameters parameters) override;

    MESSAGE_SERVER& ms_;
    CMD_LINE_BULDER clb_;
};
