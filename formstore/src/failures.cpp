/*
 * Turns store and stream failures into text. mexception::Describe uses the reason given at the
 * throw and otherwise falls back on Message, which joins the words of kind_text with the value.
 * file_exception::Message puts the file's name before Reason, which joins the code's wording, the
 * system's error text and the code's number.
 */
#include "failures.h"

#include <cstdio>
#include <cstring>

namespace loomstore {

namespace {

const char* kind_text(int32_t kind) {
    switch (kind) {
        case mexception::Internal: return "Internal";
        case mexception::ReadingFile: return "Reading file";
        case mexception::None: return "None";
        case mexception::Generic: return "Generic";
        case mexception::Impossible: return "This is impossible";
        case mexception::BadPropertyPath: return "Bad property path";
        case mexception::MissedBrace: return "Missed format character '}'";
        case mexception::UnexpectedCharacter: return "Unexpected character";
        case mexception::BadBoolean: return "Bad BOOLEAN constant";
        case mexception::BadSignature: return "Bad signature";
        case mexception::BadObjectTag: return "Bad object tag";
        case mexception::ReadFailure: return "Form base cannot be read";
        // kind is a plain integer, so a number outside the table can arrive; it gets empty words
        // and Message still adds its punctuation and value.
        default: return "";
    }
}

}  // namespace

// The text is built in the object's own buffer, so the pointer lasts no longer than the exception
// and the next call overwrites it; snprintf cuts what does not fit. BadSignature with value -1
// gives "Bad signature.", while value 12 ends in a comma and puts "Line: 12" on a second line.
const char* mexception::Message() {
    // A read failure carries an error code, not a line.
    if (kind == ReadFailure)
        std::snprintf(text, sizeof text, "%s (error %d).", kind_text(kind), value);
    else if (value == -1)
        std::snprintf(text, sizeof text, "%s.", kind_text(kind));
    else
        std::snprintf(text, sizeof text, "%s,\nLine: %d", kind_text(kind), value);
    return text;
}

std::string mexception::Describe() { return reason.empty() ? std::string(Message()) : reason; }

std::string file_exception::Reason() const {
    std::string text;
    switch (code) {
        case Open: text = "cannot be opened"; break;
        case Read: text = "cannot be read"; break;
        case Write: text = "cannot be written"; break;
        case ShortRead: text = "ends too early"; break;
        case StringTooLong: text = "holds a string longer than the rest of the file"; break;
        case Memory: text = "needs memory that cannot be had"; break;
        default: text = "fails"; break;
    }
    if (error != 0) text += std::string(": ") + std::strerror(error);
    return text + " (stream failure " + std::to_string(code) + ")";
}

// Code 3 with error 0 and file "a" gives "a: ends too early (stream failure 3)".
std::string file_exception::Message() const { return (file.empty() ? std::string() : file + ": ") + Reason(); }

}  // namespace loomstore
