/*
 * Reads one part of a connection string character by character and prints what it holds. Each mark
 * redirects the characters that follow to the label or to a new value.
 */
#include "odbc/connection_attribute.h"

#include <iostream>

void CONNECTION_ATTRIBUTE::from_string(const std::string& text) {
    keyword_.clear();
    label_.reset();
    choices_.clear();
    value_.reset();
    std::string* current = &keyword_;
    std::vector<std::string> values;
    for (const char ch : text) {
        if (ch == '{' || ch == '}') continue;
        if (ch == ':') {
            label_.emplace();
            current = &*label_;
        } else if (ch == '=' || ch == ',') {
            values.emplace_back();
            // Set anew after each emplace_back, since a growing vector may move its strings.
            current = &values.back();
        } else {
            *current += ch;
        }
    }
    // A single value is the chosen one, even in braces: "KEY={a}" gives value a, "KEY={a,b}" two
    // choices.
    if (values.size() == 1) {
        if (values.front() != "?") value_ = values.front();
        return;
    }
    choices_ = values;
}

void CONNECTION_ATTRIBUTE::print_it() const {
    std::cout << "Keyword >" << keyword_ << "<";
    if (label_) std::cout << "\tLabel >" << *label_ << "<";
    if (!choices_.empty()) {
        std::cout << "\tChoices: ";
        for (const std::string& choice : choices_) std::cout << choice << ' ';
    }
    if (value_) std::cout << "\tValue >" << *value_ << "<";
}
