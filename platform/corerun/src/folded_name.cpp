#include "folded_name.hpp"

namespace corerun {
namespace {

// ASCII only: host names are identifiers, and std::tolower would consult the locale.
unsigned char folded(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 'A' && byte <= 'Z' ? byte + ('a' - 'A') : byte;
}

}  // namespace

std::size_t FoldedHash::operator()(std::string_view name) const noexcept {
    std::size_t hash = 14695981039346656037ull;
    for (char c : name) hash = (hash ^ folded(c)) * 1099511628211ull;
    return hash;
}

bool FoldedEqual::operator()(std::string_view a, std::string_view b) const noexcept {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (folded(a[i]) != folded(b[i])) return false;
    return true;
}

}  // namespace corerun
