#pragma once

#include "optgen/switch_options.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// An allowed or initial value: a character as its text with the single quotes, a string or file
// name with its double quotes, an integer, a real.
using ArgValue = std::variant<std::string, std::int32_t, double>;

// The text of a value as descriptions and generated classes write it; reals with 8 significant
// digits.
std::string value_text(const ArgValue& value);

// The text of a value in the generated class: as value_text, with a quote or percent sign inside
// a string or character written as Eiffel escapes it (%" and %%); an escape of a string written
// with its percent sign stays as it is.
std::string eiffel_text(const ArgValue& value);

// "True" or "False".
std::string boolean_word(bool b);

// One switch: its name, value type, allowed and initial values and options. Each setter answers
// whether the item was accepted; the kind decides what it accepts.
class ARG_TYPE : public SwitchOptions {
public:
    virtual ~ARG_TYPE() = default;

    // The kind word, "SIMPLE_SWITCH" and so on.
    virtual std::string_view kind() const = 0;

    bool set_name(std::string s);
    virtual bool set_component_type(const std::string& word);
    virtual bool add_value(const std::optional<std::string>& text);
    virtual bool add_begin_value(const std::optional<std::string>& text);
    // "case_sensitive" for every kind, the file options for FILE switches only.
    bool add_opt(const std::optional<std::string>& word);
    // True when no values are allowed explicitly or `value` is one of them.
    bool find(const ArgValue& value) const;

    // The kind, the value type, the quoted name and the allowed values, for messages.
    std::string out() const;
    // The kind and the value type.
    std::string type_for_print() const;

    const std::optional<std::string>& arg_name() const;
    const std::optional<std::string>& inst() const;
    bool is_file_inst() const;
    // "STRING" for a file type.
    std::optional<std::string> inst_type() const;
    const std::optional<std::vector<ArgValue>>& values() const;
    const std::optional<std::vector<ArgValue>>& begin_value() const;

protected:
    // The value `text` stands for under the value type; none when it is not accepted.
    std::optional<ArgValue> converted(const std::optional<std::string>& text) const;
    bool append_begin_value(const std::optional<std::string>& text);

private:
    std::optional<std::string> arg_name_;
    std::optional<std::string> inst_;
    std::optional<std::vector<ArgValue>> values_;
    std::optional<std::vector<ArgValue>> begin_value_;
};

// A switch without value: present or not.
class SIMPLE_SWITCHE : public ARG_TYPE {
public:
    std::string_view kind() const override;
    bool set_component_type(const std::string& word) override;
    bool add_value(const std::optional<std::string>& text) override;
    bool add_begin_value(const std::optional<std::string>& text) override;
};

// A switch with one value.
class ONCE_SWITCHE : public ARG_TYPE {
public:
    std::string_view kind() const override;
    bool add_begin_value(const std::optional<std::string>& text) override;
};

// A switch with any number of values.
class LIST_SWITCHE : public ARG_TYPE {
public:
    std::string_view kind() const override;
};
