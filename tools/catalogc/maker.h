#pragma once

#include "message_server.h"
#include "options_server.h"

#include "msgproject/error_reporter.h"
#include "msgproject/messages_builder.h"

#include <optional>
#include <string>

// The catalogc program: loads the message projects of its command line into one builder and
// writes msg_code.e and the message file named after the first project, or lists the errors.
class MAKER : public MESSAGE_SERVER, private ErrorReporter {
public:
    // The command line is parsed on first use of opt.
    MAKER(int argc, const char* const* argv);

    // The exit code: 1 when an error was recorded, else 0.
    int make();

    OPTIONS_SERVER& opt();
    MESSAGES_BUILDER& mb();
    // The banner text without parameters.
    std::string version();
    // The folder and base name of `file_name` joined with `extension`, which includes its dot.
    static std::string change_extension(const std::string& file_name, const std::string& extension);

private:
    void error(const std::string& code, Parameters parameters) override;
    void load_projects(const Words& file_list);
    void report_mixed_pair(const MixedPair& mixed);

    int argc_;
    const char* const* argv_;
    std::optional<OPTIONS_SERVER> opt_;
    std::optional<MESSAGES_BUILDER> mb_;
};
