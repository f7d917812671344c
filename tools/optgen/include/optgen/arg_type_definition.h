#pragma once

#include "optgen/arg_type.h"

#include <memory>
#include <optional>
#include <string>

// One entry of a description: the variable that holds a switch in the generated class, and the
// switch. Definitions are ordered by variable name.
class ARG_TYPE_DEFINITION {
public:
    void set_var_name(std::string s);
    // Makes the switch of a kind word, compared upper-cased; false for any other word.
    bool set_type(const std::optional<std::string>& word);

    // "var : <switch>" and " = (<initial values>)" when there are any.
    std::string out() const;

    const std::optional<std::string>& var_name() const;
    // Null until set_type succeeds.
    ARG_TYPE* arg_type() const;

private:
    std::optional<std::string> var_name_;
    std::unique_ptr<ARG_TYPE> arg_type_;
};
