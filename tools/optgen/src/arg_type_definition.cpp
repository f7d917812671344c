/*
 * Pairs a variable name with the switch it owns, builds the switch from its kind word and prints
 * both as one line.
 */
#include "optgen/arg_type_definition.h"

#include "optgen/tokens.h"

#include <utility>

void ARG_TYPE_DEFINITION::set_var_name(std::string s) {
    var_name_ = std::move(s);
}

// A refused word leaves an earlier switch in place; an accepted one replaces it, which ends the
// life of the object arg_type returned before.
bool ARG_TYPE_DEFINITION::set_type(const std::optional<std::string>& word) {
    if (!word) return false;
    std::string kind = *word;
    for (char& c : kind) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    if (kind == TOKENS::simple_switch) {
        arg_type_ = std::make_unique<SIMPLE_SWITCHE>();
    } else if (kind == TOKENS::once_switch) {
        arg_type_ = std::make_unique<ONCE_SWITCHE>();
    } else if (kind == TOKENS::list_switch) {
        arg_type_ = std::make_unique<LIST_SWITCHE>();
    } else {
        return false;
    }
    return true;
}

// An integer switch reads, for example, speed : ONCE_SWITCH [ INTEGER ] "s" { 1, 2 } = (1).
std::string ARG_TYPE_DEFINITION::out() const {
    std::string text = var_name_.value_or("Void") + " : " + (arg_type_ ? arg_type_->out() : "Void");
    if (arg_type_ && arg_type_->begin_value()) {
        std::string values;
        for (const auto& v : *arg_type_->begin_value()) {
            if (!values.empty()) values += ", ";
            values += value_text(v);
        }
        text += " = (" + values + ")";
    }
    return text;
}

const std::optional<std::string>& ARG_TYPE_DEFINITION::var_name() const {
    return var_name_;
}

ARG_TYPE* ARG_TYPE_DEFINITION::arg_type() const {
    return arg_type_.get();
}
