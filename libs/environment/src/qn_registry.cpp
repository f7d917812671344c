/*
 * Reads one string setting from the registry. The key path is opened one component at a time, with
 * OpenKey holding just the deepest key reached, and the value is then read from that key. A
 * failure under the user's root leads to a second try under the machine's.
 */
#include "environment/qn_registry.h"

#include <string_view>
#include <vector>

namespace {

// Closes a key that this routine opened; the roots are never closed.
class OpenKey {
public:
    explicit OpenKey(HKEY root) : key_(root) {}
    ~OpenKey() { close(); }
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;

    HKEY get() const { return key_; }

    // The child is opened relative to key_, so the old key may be closed only after that succeeds.
    // On failure the object keeps the key it had.
    bool open_child(const std::string& name) {
        HKEY child = nullptr;
        if (RegOpenKeyExA(key_, name.c_str(), 0, KEY_READ, &child) != ERROR_SUCCESS) return false;
        close();
        key_ = child;
        owned_ = true;
        return true;
    }

private:
    void close() {
        if (owned_) RegCloseKey(key_);
    }

    HKEY key_;
    bool owned_ = false;
};

std::optional<std::string> string_value(HKEY key, const std::string& name) {
    DWORD type = 0;
    DWORD size = 0;
    // With no buffer this call reports just the type and the size to allocate.
    if (RegQueryValueExA(key, name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS || type != REG_SZ)
        return std::nullopt;
    std::vector<BYTE> data(size);
    if (RegQueryValueExA(key, name.c_str(), nullptr, &type, data.data(), &size) != ERROR_SUCCESS || type != REG_SZ)
        return std::nullopt;
    // The second call sets size to the bytes it really wrote, which may be fewer than were
    // allocated.
    std::string value(data.begin(), data.begin() + size);
    // The stored size counts the terminating NUL.
    if (auto end = value.find('\0'); end != std::string::npos) value.resize(end);
    return value;
}

}  // namespace

std::optional<std::string> QN_REGISTRY::value(const std::string& name) const {
    if (auto user = get_value_from_hkey(HKEY_CURRENT_USER, name)) return user;
    return get_value_from_hkey(HKEY_LOCAL_MACHINE, name);
}

std::optional<std::string> QN_REGISTRY::get_value_from_hkey(HKEY root, const std::string& name) const {
    OpenKey key(root);
    std::string_view path = node_name();
    for (std::size_t start = 0;;) {
        auto end = path.find('\\', start);
        // For the last component end is npos; the huge count is cut by substr to the rest of the
        // path.
        if (!key.open_child(std::string(path.substr(start, end - start)))) return std::nullopt;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return string_value(key.get(), name);
}

const std::string& QN_REGISTRY::node_name() {
    static const std::string name = "Software\\Orrelon\\Quillon";
    return name;
}
