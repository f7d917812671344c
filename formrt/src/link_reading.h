#pragma once

#include <loomstore.h>

// Reading the properties of one link item; a missing property fails with the given text.

[[noreturn]] void fail(const char* text);

// The kind letter; no letter fails "Tag missed".
char kind_letter(ItemHandle link);

// A required string property: missing fails with missing_text, a null text with void_text.
const char* required_text(ItemHandle link, PropertySign sign, const char* missing_text,
                          const char* void_text);

bool has_property(ItemHandle link, PropertySign sign);
