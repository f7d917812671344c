#pragma once

#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include "testing/tree_paths.h"

// What sqlbatch echoes while running a script file on a data source of the test's sandbox.
inline std::string sqlbatch_echo(const std::string& dsn, const std::string& script_file) {
    const std::string command =
        qn::testing::build_path(SQLBATCH) + " -DSN:" + dsn + " -Script:" + script_file + " -Echo </dev/null";
    std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(command.c_str(), "r"), pclose);
    std::string output;
    std::array<char, 256> buffer;
    while (pipe && fgets(buffer.data(), buffer.size(), pipe.get())) output += buffer.data();
    return output;
}
