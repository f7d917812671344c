#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace loomstore {

// A store failure: a kind from the table below, a value (a line or an errno, -1 when none) and,
// where the failure arose, its reason in words.
class mexception {
public:
    enum Kind : int32_t {
        Internal = -2,
        ReadingFile = -1,
        None = 0,
        Generic = 1,
        Impossible = 2,
        BadPropertyPath = 3,
        MissedBrace = 4,
        UnexpectedCharacter = 5,
        BadBoolean = 6,
        BadSignature = 7,
        BadObjectTag = 8,
        ReadFailure = 9,
    };

    mexception(int32_t kind, int32_t value, std::string reason = {})
        : kind(kind), value(value), reason(std::move(reason)) {}

    // The kind's text, with the value appended as a line unless it is -1.
    const char* Message();
    // The reason when one was given, else Message.
    std::string Describe();

    int32_t kind;
    int32_t value;
    std::string reason;

private:
    char text[76] = {};
};

// A stream failure: what failed, the errno at that moment (0 when none) and the file's name
// (empty for a stream in memory).
class file_exception {
public:
    enum Code : int32_t { Open = 0, Read = 1, Write = 2, ShortRead = 3, StringTooLong = 4, Memory = 5 };

    file_exception(int32_t code, int32_t error, std::string file = {})
        : code(code), error(error), file(std::move(file)) {}

    // What became of the file, with the system's text for the error when there is one, and the
    // code: "ends too early (stream failure 3)".
    std::string Reason() const;
    // The reason preceded by the file's name, when there is one.
    std::string Message() const;

    int32_t code;
    int32_t error;
    std::string file;
};

}  // namespace loomstore
