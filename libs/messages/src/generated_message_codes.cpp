/*
 * Looks up message codes and kinds by id, id 1 being element 0.
 */
#include "messages/generated_message_codes.h"

#include <cstddef>

bool GENERATED_MESSAGE_CODES::is_valid_message_id(int id) const {
    return id >= 1 && static_cast<std::size_t>(id) <= codes().size();
}

std::uint8_t GENERATED_MESSAGE_CODES::message_type(int id) const {
    // An id past the end of a shorter kinds table has kind 0.
    if (!is_valid_message_id(id) || static_cast<std::size_t>(id) > types().size()) return 0;
    return types()[id - 1];
}

std::string GENERATED_MESSAGE_CODES::message_code(int id) const {
    if (!is_valid_message_id(id)) return {};
    return codes()[id - 1];
}
