#pragma once

#include <cstddef>
#include <string_view>

namespace classlib {

// One owned NUL-terminated byte string; a null buffer is the empty string.
class String {
public:
    String() = default;
    String(const char* text);  // NOLINT: texts convert freely, as everywhere in the store
    String(const String& other);
    String(const char* text, std::size_t n);
    String& operator=(const String& other);
    virtual ~String();

    std::size_t Length() const;
    bool IsEmpty() const { return Length() == 0; }
    const char* Text() const { return buffer; }
    std::string_view View() const { return buffer ? std::string_view(buffer) : std::string_view(); }

    void Assign(const String& source);
    void Assign(const char* text);
    void Adopt(char* block);

    static bool Equals(const String& a, const String& b) { return a.View() == b.View(); }
    static bool Less(const String& a, const String& b) { return a.View() < b.View(); }

private:
    char* buffer = nullptr;
};

}  // namespace classlib
