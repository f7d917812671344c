#pragma once

#include <string>
#include <vector>

// The features the links of a form base name, each as "CLASS.feature", and those of them the
// host table does not find as the runtime asks for them.
struct FormBindings {
    std::vector<std::string> bound;
    std::vector<std::string> unregistered;
};

// Reads the form base the program embeds as resource (type, 1) and asks corerun's host table
// for every feature its links name, wherever in a form they are. Throws std::runtime_error when
// the program holds no such base.
FormBindings embedded_form_bindings(const char* type);
