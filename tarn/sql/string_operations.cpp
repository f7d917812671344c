#include "sql/string_operations.h"

std::string STRING_OPERATIONS::trim(std::string_view s) {
    const std::size_t first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(s.substr(first, s.find_last_not_of(' ') - first + 1));
}

std::string STRING_OPERATIONS::rotate(std::string_view s, char c) {
    const std::size_t p = s.find(c);
    if (p == std::string_view::npos) return std::string(s);
    return std::string(s.substr(p + 1)) + c + std::string(s.substr(0, p));
}

std::string STRING_OPERATIONS::rtrim(std::string_view s) {
    const std::size_t end = s.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string() : std::string(s.substr(0, end + 1));
}
