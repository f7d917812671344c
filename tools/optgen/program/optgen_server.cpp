/*
 * Joins the builder to the message list by turning its text codes into message numbers.
 */
#include "optgen_server.h"

#include <utility>

// The builder merely stores the reference to this still unfinished object, calling nothing through
// it yet.
OPTGEN_SERVER::OPTGEN_SERVER(MESSAGE_SERVER& ms) : ms_(ms), clb_(*this) {
    ms_.pm().set_echo(true);
}

CMD_LINE_BULDER& OPTGEN_SERVER::clb() {
    return clb_;
}

void OPTGEN_SERVER::error(const std::string& code, Parameters parameters) {
    ms_.pm().error(MESSAGE_CODE::number_of(code), std::move(parameters));
}

void OPTGEN_SERVER::info(const std::string& code, Parameters parameters) {
    ms_.pm().info(MESSAGE_CODE::number_of(code), std::move(parameters));
}
