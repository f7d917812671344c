#pragma once

#include "messages/generated_message_codes.h"
#include "messages/message.h"
#include "messages/message_handler.h"
#include "messages/parameter.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The messages a program reported, with filters, counters and display. Where printing goes is
// up to the heir.
class PROJECT_MESSAGE {
public:
    // Reads the message file; a file with an error gives the list's first entry, a warning
    // whose text is the handler's error text.
    PROJECT_MESSAGE(std::string file_name, const GENERATED_MESSAGE_CODES& code);
    virtual ~PROJECT_MESSAGE() = default;
    PROJECT_MESSAGE(const PROJECT_MESSAGE&) = delete;
    PROJECT_MESSAGE& operator=(const PROJECT_MESSAGE&) = delete;

    void message(int id, Parameters parameters);
    // Drops an ignored message; keeps (and with echo prints) one to add, counting errors; prints
    // anything else at once without keeping it.
    void add(std::unique_ptr<MESSAGE> m);
    void add_msg(std::unique_ptr<MESSAGE> m);
    bool not_ignore(const MESSAGE& m) const;

    void disable(int id);
    void enable(int id);
    void disable_type(std::uint8_t type);
    void enable_type(std::uint8_t type);
    void set_echo(bool on);
    void set_max_error_count(int n);

    // Forgets the messages and the error count; filters, echo and handler stay.
    void reset();
    int messages_count() const;
    bool has_messages_for_print() const;

    // The header, every kept message, the footer, each followed by a line feed; an ignored
    // message leaves an empty line.
    void display(const std::optional<std::string>& header, const std::optional<std::string>& footer);
    virtual void display_message(const MESSAGE& m);
    // Called each time the error count reaches max_error_count; the list itself goes on.
    virtual void stop_after_n_errors();

    const std::vector<std::unique_ptr<MESSAGE>>& messages() const;
    int errors_count() const;
    const MESSAGE_HANDLER& handler() const;
    const std::set<int>& disabled_messages() const;
    const std::set<std::uint8_t>& disabled_types() const;
    bool echo_on() const;
    int max_error_count() const;

protected:
    virtual void print(const std::string& text) = 0;
    // Reads the message file; a file with an error is reported with report_handler_error.
    std::unique_ptr<MESSAGE_HANDLER> create_handler(std::string file_name, const GENERATED_MESSAGE_CODES& code);
    void report_handler_error(const MESSAGE_HANDLER& handler);

private:
    std::vector<std::unique_ptr<MESSAGE>> messages_;
    int errors_count_ = 0;
    // On the heap, so the warning about its file can refer to it before the list holds it.
    std::unique_ptr<MESSAGE_HANDLER> handler_;
    std::set<int> disabled_messages_;
    std::set<std::uint8_t> disabled_types_;
    bool echo_on_ = false;
    int max_error_count_ = 0;
};
