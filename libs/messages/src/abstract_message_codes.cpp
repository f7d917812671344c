/*
 * Turns the numeric kind of a message into the word printed before its code, taking the kind from
 * the virtual message_type.
 */
#include "messages/abstract_message_codes.h"

std::string ABSTRACT_MESSAGE_CODES::message_name(int id) const {
    switch (message_type(id)) {
    case 1: return error_name();
    case 2: return fatal_error_name();
    case 3: return information_name();
    case 4: return warning_name();
    // Kind 0, which GENERATED_MESSAGE_CODES gives for an id outside its tables, gets this name.
    default: return "Message";
    }
}

const std::string& ABSTRACT_MESSAGE_CODES::error_name() {
    static const std::string name = "Error";
    return name;
}

const std::string& ABSTRACT_MESSAGE_CODES::fatal_error_name() {
    static const std::string name = "Fatal error";
    return name;
}

const std::string& ABSTRACT_MESSAGE_CODES::information_name() {
    static const std::string name = "Information";
    return name;
}

const std::string& ABSTRACT_MESSAGE_CODES::warning_name() {
    static const std::string name = "Warning";
    return name;
}
