#pragma once

#include <unistd.h>

#include <string>
#include <vector>

// A program with its arguments, as run_program takes them.
struct ProgramWords {
    std::string program;
    std::vector<std::string> arguments;
};

// Starts the program as a user without privileges: as root, under the user nobody through
// setpriv, since root reads and writes files whatever their rights; otherwise as it is. Files
// such a run uses must be open to every user.
inline ProgramWords as_plain_user(const std::string& program, const std::vector<std::string>& arguments) {
    if (::geteuid() != 0) return {program, arguments};
    std::vector<std::string> words{"--reuid=65534", "--regid=65534", "--clear-groups", program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    return {"/usr/bin/setpriv", words};
}
