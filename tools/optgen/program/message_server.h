#pragma once

#include "message_code.h"

#include "messages/program_message_server.h"

// optgen's message file, code table, output and message list.
class MESSAGE_SERVER : public ProgramMessageServer<MESSAGE_CODE> {
public:
    MESSAGE_SERVER() : ProgramMessageServer("optgen.qnm", FirstOutput{}) {}
};
