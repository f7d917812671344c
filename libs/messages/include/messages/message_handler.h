#pragma once

#include "messages/abstract_message_codes.h"
#include "messages/generated_message_codes.h"
#include "messages/parameter.h"

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

// The stored text of each line of a message file, line 1 first; a line that was not accepted
// has none.
using MessageTexts = std::vector<std::optional<std::string>>;

// Reads a program's message file against its code table and builds the finished texts of its
// messages. A file that cannot be read or does not belong to the program never stops the
// program: error_code records it, and messages without a stored text show their parameters.
class MESSAGE_HANDLER : public ABSTRACT_MESSAGE_CODES {
public:
    // Values of error_code.
    static constexpr int file_accepted = 1;
    static constexpr int file_unreadable = 2;
    static constexpr int file_not_actual = 3;
    static constexpr int file_invalid = 4;

    // Reads the file at once (make_open). `codes` must outlive the handler.
    MESSAGE_HANDLER(std::string file_name, const GENERATED_MESSAGE_CODES& codes);

    // Reads the lines of `file` into text; true when every line is accepted and the file has
    // as many lines as the table has codes. Lines end with LF or CR LF; the last one may lack it.
    bool load(std::istream& file);

    bool has_error() const;
    // The error text of error_code; empty while the file is accepted.
    std::string error() const;

    // The stored text of `id` expanded with `parameters`; without a stored text the parameters
    // alone.
    std::string message_text(int id, const Parameters& parameters, bool append) const;
    // Expands escapes and parameter references of `stored`; with `append` the printed forms of
    // the non-void parameters follow.
    static std::string prepare_message_string(const std::string& stored, const Parameters& parameters, bool append);

    bool is_valid_message_id(int id) const override;
    std::uint8_t message_type(int id) const override;
    std::string message_code(int id) const override;
    std::string message_name(int id) const override;

    // Drops the texts; kinds, names and codes stay.
    void close();

    static const std::string& empty_string();

    const std::string& file_name() const;
    int error_code() const;
    const std::optional<MessageTexts>& text() const;
    const GENERATED_MESSAGE_CODES& codes() const;

private:
    std::string file_name_;
    int error_code_ = file_accepted;
    std::optional<MessageTexts> text_;
    const GENERATED_MESSAGE_CODES& codes_;
};
