#pragma once

#include <string>

// One message type of a project: its identifier and the name shown for its messages.
class MESSAGE_TYPE_DSC {
public:
    const std::string& name() const;
    const std::string& text() const;
    void set_name(std::string name);
    void set_text(std::string text);

    // Types are told apart by name alone.
    bool is_equal(const MESSAGE_TYPE_DSC& other) const;
    // Names by character codes.
    bool operator<(const MESSAGE_TYPE_DSC& other) const;

private:
    std::string name_;
    std::string text_;
};
