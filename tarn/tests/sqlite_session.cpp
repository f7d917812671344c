/*
 * Sends one statement to the sqlite3 shell for the test's database file and returns its output
 * without the final line end, or nothing if the pipe cannot be opened.
 */
#include "sqlite_session.h"

#include <array>
#include <cstdio>
#include <memory>

std::string SqliteSession::shell(const std::string& statement) const {
    const std::string command = "sqlite3 '" + file() + "' \"" + statement + "\"";
    std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(command.c_str(), "r"), pclose);
    std::string answer;
    std::array<char, 256> buffer;
    while (pipe && fgets(buffer.data(), buffer.size(), pipe.get())) answer += buffer.data();
    if (!answer.empty() && answer.back() == '\n') answer.pop_back();
    return answer;
}
