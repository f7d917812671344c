#include "connection_text.h"

#include <cctype>

namespace {

// Where the entry starting at `start` ends: at its first ';' outside braces, or the text's end.
std::size_t entry_end(const std::string& text, std::size_t start) {
    bool braced = false;
    for (std::size_t at = start; at < text.size(); ++at) {
        if (text[at] == '{') braced = true;
        else if (text[at] == '}') braced = false;
        else if (text[at] == ';' && !braced) return at;
    }
    return text.size();
}

bool is_password_entry(const std::string& entry) {
    const std::size_t equals = entry.find('=');
    if (equals == std::string::npos) return false;
    std::string keyword;
    for (std::size_t at = 0; at < equals; ++at) {
        const unsigned char c = static_cast<unsigned char>(entry[at]);
        if (!std::isspace(c)) keyword += static_cast<char>(std::toupper(c));
    }
    return keyword == "PWD";
}

}  // namespace

std::string without_password(const std::string& connection) {
    std::string shown;
    for (std::size_t start = 0; start < connection.size();) {
        const std::size_t end = entry_end(connection, start);
        const std::size_t next = end < connection.size() ? end + 1 : end;
        if (!is_password_entry(connection.substr(start, end - start))) shown += connection.substr(start, next - start);
        start = next;
    }
    return shown;
}
