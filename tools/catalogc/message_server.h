#pragma once

#include "message_code.h"

#include "messages/program_message_server.h"

// catalogc's message file, code table, output and message list; catalogdesk shares them.
class MESSAGE_SERVER : public ProgramMessageServer<MESSAGE_CODE> {
public:
    MESSAGE_SERVER() : ProgramMessageServer("catalogc.qnm", FirstOutput{}) {}
};
