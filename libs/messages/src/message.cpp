/*
 * Ties a message id and its parameters to the handler that supplies kind, name, code and text,
 * which are looked up on each call instead of being stored. The answers of to_add and is_error
 * steer PROJECT_MESSAGE::add.
 */
#include "messages/message.h"

#include <algorithm>
#include <utility>

MESSAGE::MESSAGE(int id, Parameters text, const MESSAGE_HANDLER& handler)
    : id_(id), text_(std::move(text)), handler_(handler) {}

int MESSAGE::id() const {
    return id_;
}

const Parameters& MESSAGE::text() const {
    return text_;
}

bool MESSAGE::append_param() const {
    return append_param_;
}

void MESSAGE::set_append_param(bool append) {
    append_param_ = append;
}

const MESSAGE_HANDLER& MESSAGE::handler() const {
    return handler_;
}

std::uint8_t MESSAGE::type() const {
    return handler_.message_type(id_);
}

std::string MESSAGE::message_name() const {
    return handler_.message_name(id_);
}

std::string MESSAGE::message_code() const {
    return handler_.message_code(id_);
}

std::string MESSAGE::msg() const {
    return handler_.message_text(id_, text_, append_param_);
}

std::string MESSAGE::out() const {
    // Id 0, used for the warning about the message file, takes this path and shows its text
    // without name and code.
    if (!handler_.is_valid_message_id(id_)) return msg();
    return message_name() + " " + message_code() + ": " + msg();
}

bool MESSAGE::to_add() const {
    return true;
}

bool MESSAGE::is_error() const {
    return false;
}

// Orders by id, then parameter by parameter, void first, and last by parameter count. Values
// compare by printed form, so 10 comes before 9, and the number 1 is equivalent to the string "1".
std::weak_ordering operator<=>(const MESSAGE& left, const MESSAGE& right) {
    if (auto by_id = left.id_ <=> right.id_; by_id != 0) return by_id;
    auto common = std::min(left.text_.size(), right.text_.size());
    for (std::size_t i = 0; i < common; ++i) {
        const auto& a = left.text_[i];
        const auto& b = right.text_[i];
        if (a.is_void() || b.is_void()) {
            if (auto by_void = b.is_void() <=> a.is_void(); by_void != 0) return by_void;
            continue;
        }
        if (auto by_text = a.out() <=> b.out(); by_text != 0) return by_text;
    }
    return left.text_.size() <=> right.text_.size();
}

bool ERROR::is_error() const {
    return true;
}

std::string INFORMATION::out() const {
    return msg();
}

bool INFORMATION::to_add() const {
    return false;
}
