/*
 * Keeps each text in one malloc block, which the destructor or Adopt frees.
 */
#include "Mstring.h"

#include <cstdlib>
#include <cstring>

namespace classlib {

namespace {

char* copy_of(const char* text, std::size_t n) {
    char* block = static_cast<char*>(std::malloc(n + 1));
    std::memcpy(block, text, n);
    block[n] = '\0';
    return block;
}

}  // namespace

String::String(const char* text) {
    if (text) buffer = copy_of(text, std::strlen(text));
}

String::String(const String& other) {
    if (!other.IsEmpty()) buffer = copy_of(other.buffer, other.Length());
}

// Copies exactly n bytes, but Length stops at the first NUL among them.
String::String(const char* text, std::size_t n) {
    if (text) buffer = copy_of(text, n);
}

// Unlike Assign, an empty source empties the target, as a copy would be empty.
String& String::operator=(const String& other) {
    if (this == &other) return *this;
    if (other.IsEmpty())
        Adopt(nullptr);
    else
        Assign(other);
    return *this;
}

String::~String() { std::free(buffer); }

std::size_t String::Length() const { return buffer ? std::strlen(buffer) : 0; }

void String::Assign(const String& source) { Assign(source.buffer); }

void String::Assign(const char* text) {
    // A null text leaves the target unchanged. Text from inside the own buffer works too, because
    // the copy is finished before Adopt frees the old block.
    if (!text || text == buffer) return;
    Adopt(copy_of(text, std::strlen(text)));
}

// The block must come from malloc, or be null for empty.
void String::Adopt(char* block) {
    std::free(buffer);
    buffer = block;
}

}  // namespace classlib
