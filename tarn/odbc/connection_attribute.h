#pragma once

#include <optional>
#include <string>
#include <vector>

// One keyword of a connection string, with the label and choices a driver may offer for it.
class CONNECTION_ATTRIBUTE {
public:
    CONNECTION_ATTRIBUTE() = default;
    CONNECTION_ATTRIBUTE(const std::string& keyword, const std::string& label, const std::vector<std::string>& choices)
        : keyword_(keyword), label_(label), choices_(choices) {}

    // "KEY:label=value", "KEY={a,b}" for choices; "?" stands for no value.
    void from_string(const std::string& text);
    void print_it() const;

    const std::string& keyword() const { return keyword_; }
    const std::optional<std::string>& label() const { return label_; }
    const std::vector<std::string>& choices() const { return choices_; }
    const std::optional<std::string>& value() const { return value_; }
    void set_keyword(const std::string& s) { keyword_ = s; }
    void set_label(const std::optional<std::string>& s) { label_ = s; }
    void set_choices(const std::vector<std::string>& c) { choices_ = c; }
    void set_value(const std::optional<std::string>& s) { value_ = s; }

private:
    std::string keyword_;
    std::optional<std::string> label_;
    std::vector<std::string> choices_;
    std::optional<std::string> value_;
};
