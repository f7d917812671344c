#pragma once

#include <loomrun/free_deleter.h>

#include <cstdint>
#include <memory>

// Every result is a new block allocated with malloc that the caller frees with free; a null
// input gives a null result. Malformed input becomes U+FFFD. The owning types below take such
// blocks, so no text is freed by hand.

using WideText = std::unique_ptr<char16_t[], FreeDeleter>;
using Utf8Text = std::unique_ptr<char[], FreeDeleter>;

char16_t* utf8_to_wide(const char* text);
char16_t* dup_wide_string(const char16_t* text);
char* wide_to_utf8(const char16_t* text);

// Converts exactly length units, embedded 0 units included; byte_count receives the length of
// the result without its closing 0, and is left untouched for a null text.
char* wide_to_utf8_counted(const char16_t* text, int32_t length, int32_t* byte_count);

// The list is texts each ended by a 0 byte, the list ended by a second 0 byte.
char16_t* utf8_list_to_wide(const char* list);
