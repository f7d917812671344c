#pragma once

#include "message_code.h"

#include "messages/program_message_server.h"

// textsweep's message file, code table, output and message list.
class MESSAGE_SERVER : public ProgramMessageServer<MESSAGE_CODE> {
public:
    MESSAGE_SERVER() : ProgramMessageServer("textsweep.qnm", FirstOutput{}) {}
};
