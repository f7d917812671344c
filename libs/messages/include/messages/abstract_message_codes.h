#pragma once

#include <cstdint>
#include <string>

// What a program knows of its message numbers: validity, kind, code text and kind name.
class ABSTRACT_MESSAGE_CODES {
public:
    virtual ~ABSTRACT_MESSAGE_CODES() = default;

    virtual bool is_valid_message_id(int id) const = 0;
    // 0 for an invalid number.
    virtual std::uint8_t message_type(int id) const = 0;
    // Empty for an invalid number.
    virtual std::string message_code(int id) const = 0;
    // The name of the message's kind: kinds 1 to 4 by the four names below, any other "Message".
    // A program that declares kinds of its own names them here.
    virtual std::string message_name(int id) const;

    static const std::string& error_name();
    static const std::string& fatal_error_name();
    static const std::string& information_name();
    static const std::string& warning_name();
};
