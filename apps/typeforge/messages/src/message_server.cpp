#include "typeforge_messages/message_server.h"

#include <utility>

MESSAGE_SERVER::MESSAGE_SERVER(QN_FILE_FINDER finder)
    : ProgramMessageServer("typeforge.qnm", FirstOutput{"typeforge.out", PROJECT_OUTPUT::nowhere}, std::move(finder)) {}

STANDARD_MESSAGES& MESSAGE_SERVER::pm() {
    has_list_ = true;
    return ProgramMessageServer::pm();
}

bool MESSAGE_SERVER::has_list() const {
    return has_list_;
}

int MESSAGE_SERVER::errors_count() {
    return has_list_ ? pm().errors_count() : 0;
}
