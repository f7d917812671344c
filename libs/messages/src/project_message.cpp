/*
 * Collects reported messages and decides which are dropped, printed at once or kept. A message
 * enters through add, which applies the filters, echoes and counts errors; add_msg only appends.
 * The filters are consulted again when the list is displayed, so disabling an id or a kind also
 * hides messages kept earlier. Text leaves through the pure virtual print, which the heir
 * supplies.
 */
#include "messages/project_message.h"

#include <algorithm>
#include <utility>

PROJECT_MESSAGE::PROJECT_MESSAGE(std::string file_name, const GENERATED_MESSAGE_CODES& code) {
    handler_ = create_handler(std::move(file_name), code);
}

std::unique_ptr<MESSAGE_HANDLER> PROJECT_MESSAGE::create_handler(std::string file_name,
                                                                 const GENERATED_MESSAGE_CODES& code) {
    auto handler = std::make_unique<MESSAGE_HANDLER>(std::move(file_name), code);
    if (handler->has_error()) report_handler_error(*handler);
    return handler;
}

void PROJECT_MESSAGE::message(int id, Parameters parameters) {
    add(std::make_unique<MESSAGE>(id, std::move(parameters), *handler_));
}

void PROJECT_MESSAGE::add(std::unique_ptr<MESSAGE> m) {
    // An ignored message is neither echoed nor counted as an error.
    if (!not_ignore(*m)) return;
    if (!m->to_add()) {
        print(m->out());
        return;
    }
    // The message stays at the same heap address when its pointer moves into the list, so this
    // reference remains valid.
    const MESSAGE& kept = *m;
    add_msg(std::move(m));
    if (echo_on_) {
        print("\n");
        display_message(kept);
        print("\n");
    }
    if (kept.is_error()) {
        ++errors_count_;
        // With a maximum of 3, the hook runs at the third error and again at each later one until
        // reset. A maximum of 0 or less turns it off.
        if (max_error_count_ > 0 && errors_count_ >= max_error_count_) stop_after_n_errors();
    }
}

void PROJECT_MESSAGE::add_msg(std::unique_ptr<MESSAGE> m) {
    messages_.push_back(std::move(m));
}

bool PROJECT_MESSAGE::not_ignore(const MESSAGE& m) const {
    return !disabled_messages_.contains(m.id()) && !disabled_types_.contains(m.type());
}

void PROJECT_MESSAGE::disable(int id) {
    disabled_messages_.insert(id);
}

void PROJECT_MESSAGE::enable(int id) {
    disabled_messages_.erase(id);
}

void PROJECT_MESSAGE::disable_type(std::uint8_t type) {
    disabled_types_.insert(type);
}

void PROJECT_MESSAGE::enable_type(std::uint8_t type) {
    disabled_types_.erase(type);
}

void PROJECT_MESSAGE::set_echo(bool on) {
    echo_on_ = on;
}

void PROJECT_MESSAGE::set_max_error_count(int n) {
    max_error_count_ = n;
}

// A warning about the message file is forgotten too, and is not added again.
void PROJECT_MESSAGE::reset() {
    errors_count_ = 0;
    messages_.clear();
}

int PROJECT_MESSAGE::messages_count() const {
    return static_cast<int>(messages_.size());
}

// Asks the filters as they are now, so it can be false while messages_count is above 0.
bool PROJECT_MESSAGE::has_messages_for_print() const {
    return std::ranges::any_of(messages_, [this](const auto& m) { return not_ignore(*m); });
}

void PROJECT_MESSAGE::display(const std::optional<std::string>& header, const std::optional<std::string>& footer) {
    if (header) {
        print(*header);
        print("\n");
    }
    for (const auto& m : messages_) {
        if (not_ignore(*m)) display_message(*m);
        print("\n");
    }
    if (footer) {
        print(*footer);
        print("\n");
    }
}

void PROJECT_MESSAGE::display_message(const MESSAGE& m) {
    print(m.out());
}

void PROJECT_MESSAGE::stop_after_n_errors() {}

const std::vector<std::unique_ptr<MESSAGE>>& PROJECT_MESSAGE::messages() const {
    return messages_;
}

int PROJECT_MESSAGE::errors_count() const {
    return errors_count_;
}

const MESSAGE_HANDLER& PROJECT_MESSAGE::handler() const {
    return *handler_;
}

const std::set<int>& PROJECT_MESSAGE::disabled_messages() const {
    return disabled_messages_;
}

const std::set<std::uint8_t>& PROJECT_MESSAGE::disabled_types() const {
    return disabled_types_;
}

bool PROJECT_MESSAGE::echo_on() const {
    return echo_on_;
}

int PROJECT_MESSAGE::max_error_count() const {
    return max_error_count_;
}

// Goes through add_msg because this runs inside the constructor, where print must not be called.
// Id 0 has no stored text, so message_text falls back to the parameters and the warning shows the
// handler's error text.
void PROJECT_MESSAGE::report_handler_error(const MESSAGE_HANDLER& handler) {
    add_msg(std::make_unique<WARNING>(0, Parameters{handler.error()}, handler));
}
