#pragma once

#include <string>

// Starts programs without waiting for them.
class EXECUTION_SERVER {
public:
    // 0 when the process was created, -1 otherwise.
    int exec(const std::string& command_line);
};
