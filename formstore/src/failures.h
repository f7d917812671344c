#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace loomstore {

// A store failure: a kind from the table below and a value (a line or an errno, -1 when none).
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

    mexception(int32_t kind, int32_t value) : kind(kind), value(value) {}

    // The kind's text, with the value appended as a line unless it is -1.
    const char* Message();

    int32_t kind;
    int32_t value;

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

    // "stream failure <code> (errno <error>)", preceded by the file and followed by the
    // system's text for the error when there are any.
    std::string Message() const;

    int32_t code;
    int32_t error;
    std::string file;
};

}  // namespace loomstore
