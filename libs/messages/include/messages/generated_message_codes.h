#pragma once

#include "messages/abstract_message_codes.h"

#include <cstdint>
#include <string>
#include <vector>

// The base of a program's generated table MESSAGE_CODE: message number n is position n of
// `codes` and `types`, and line n of the program's message file.
class GENERATED_MESSAGE_CODES : public ABSTRACT_MESSAGE_CODES {
public:
    virtual const std::vector<std::string>& codes() const = 0;
    virtual const std::vector<std::uint8_t>& types() const = 0;

    bool is_valid_message_id(int id) const override;
    std::uint8_t message_type(int id) const override;
    std::string message_code(int id) const override;
};
