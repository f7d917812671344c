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

// The entry's keyword in upper case without blanks; empty for an entry without "=".
std::string keyword_of(const std::string& entry) {
    const std::size_t equals = entry.find('=');
    if (equals == std::string::npos) return {};
    std::string keyword;
    for (std::size_t at = 0; at < equals; ++at) {
        const unsigned char c = static_cast<unsigned char>(entry[at]);
        if (!std::isspace(c)) keyword += static_cast<char>(std::toupper(c));
    }
    return keyword;
}

// Calls `each` with every entry and the text from its start to the next entry's.
template <class Each>
void for_each_entry(const std::string& connection, Each each) {
    for (std::size_t start = 0; start < connection.size();) {
        const std::size_t end = entry_end(connection, start);
        const std::size_t next = end < connection.size() ? end + 1 : end;
        each(connection.substr(start, end - start), connection.substr(start, next - start));
        start = next;
    }
}

}  // namespace

std::string without_password(const std::string& connection) {
    std::string shown;
    for_each_entry(connection, [&](const std::string& entry, const std::string& text) {
        if (keyword_of(entry) != "PWD") shown += text;
    });
    return shown;
}

std::string with_lock_wait(const std::string& connection, int milliseconds) {
    bool named = false;
    for_each_entry(connection, [&](const std::string& entry, const std::string&) {
        named = named || keyword_of(entry) == "TIMEOUT";
    });
    if (named) return connection;
    const bool ended = connection.empty() || connection.back() == ';';
    return connection + (ended ? "" : ";") + "Timeout=" + std::to_string(milliseconds) + ";";
}
