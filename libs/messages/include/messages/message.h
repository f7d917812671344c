#pragma once

#include "messages/message_handler.h"
#include "messages/parameter.h"

#include <compare>
#include <cstdint>
#include <string>

// One reported message: its number and parameters. Kind name, code and text come from the
// handler by number, whatever the class.
class MESSAGE {
public:
    // `handler` must outlive the message.
    MESSAGE(int id, Parameters text, const MESSAGE_HANDLER& handler);
    virtual ~MESSAGE() = default;

    int id() const;
    const Parameters& text() const;
    bool append_param() const;
    void set_append_param(bool append);
    const MESSAGE_HANDLER& handler() const;

    std::uint8_t type() const;
    std::string message_name() const;
    std::string message_code() const;
    std::string msg() const;

    // "<kind name> <code>: <msg>" for a number the table knows, else msg alone.
    virtual std::string out() const;
    // Whether a list keeps the message.
    virtual bool to_add() const;
    // Whether a list counts the message as an error.
    virtual bool is_error() const;

    // By number, then by the parameters' printed forms position by position (void first), then
    // fewer parameters first.
    friend std::weak_ordering operator<=>(const MESSAGE& left, const MESSAGE& right);

private:
    int id_;
    Parameters text_;
    bool append_param_ = false;
    const MESSAGE_HANDLER& handler_;
};

class ERROR : public MESSAGE {
public:
    using MESSAGE::MESSAGE;
    bool is_error() const override;
};

class WARNING : public MESSAGE {
public:
    using MESSAGE::MESSAGE;
};

// Printed at once as its text alone and never kept.
class INFORMATION : public MESSAGE {
public:
    using MESSAGE::MESSAGE;
    std::string out() const override;
    bool to_add() const override;
};
