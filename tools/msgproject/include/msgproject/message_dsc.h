#pragma once

#include "msgproject/message_type_dsc.h"

#include <string>
#include <string_view>

// One message of a project. The text is held unescaped; the project file and the message file
// hold its escaped form.
class MESSAGE_DSC {
public:
    const std::string& name() const;
    const std::string& code() const;
    // One of the builder's types, or null; the builder owns it.
    const MESSAGE_TYPE_DSC* type() const;
    const std::string& editable_text() const;

    void set_name(std::string name);
    void set_code(std::string code);
    void set_type(const MESSAGE_TYPE_DSC* type);
    // Stores `text` with each escape sequence turned into the character it stands for; a percent
    // sign before any other character, a parameter reference for one, stays with it.
    void set_text(std::string_view text);
    // Stores `text` as it stands, escape sequences included.
    void set_editable_text(std::string text);
    // The escaped form of editable_text; a percent sign before a digit stays as it is.
    std::string text() const;

    // The escape characters and the characters they stand for, position by position.
    static const std::string& escape_symbols();
    static const std::string& real_symbols();

    // Messages are told apart by name alone.
    bool is_equal(const MESSAGE_DSC& other) const;
    // Names by character codes; this order gives the message numbers.
    bool operator<(const MESSAGE_DSC& other) const;

private:
    std::string name_;
    std::string code_;
    const MESSAGE_TYPE_DSC* type_ = nullptr;
    std::string editable_text_;
};
