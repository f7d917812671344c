#pragma once

#include "message_code.h"

#include "environment/qn_file_finder.h"
#include "messages/program_message_server.h"
#include "messages/standard_messages.h"

// typeforge's message file, code table and message list. The list is only recorded: the echo
// stays off and the output goes nowhere, so nothing reaches "typeforge.out".
class MESSAGE_SERVER : public ProgramMessageServer<MESSAGE_CODE> {
public:
    explicit MESSAGE_SERVER(QN_FILE_FINDER finder = {});

    // Made on the first report.
    STANDARD_MESSAGES& pm();
    bool has_list() const;
    // How many errors were recorded; 0 without making the list.
    int errors_count();

private:
    bool has_list_ = false;
};
