/*
 * Holds a message type's name and text and compares types by name alone, so two types whose texts
 * differ still count as equal.
 */
#include "msgproject/message_type_dsc.h"

#include <utility>

const std::string& MESSAGE_TYPE_DSC::name() const {
    return name_;
}

const std::string& MESSAGE_TYPE_DSC::text() const {
    return text_;
}

void MESSAGE_TYPE_DSC::set_name(std::string name) {
    name_ = std::move(name);
}

void MESSAGE_TYPE_DSC::set_text(std::string text) {
    text_ = std::move(text);
}

bool MESSAGE_TYPE_DSC::is_equal(const MESSAGE_TYPE_DSC& other) const {
    return name_ == other.name_;
}

bool MESSAGE_TYPE_DSC::operator<(const MESSAGE_TYPE_DSC& other) const {
    return name_ < other.name_;
}
