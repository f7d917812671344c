#pragma once

#include <cstddef>
#include <string_view>

// The first position at or after `from` where `text` occurs in `bytes`, as std::string_view::find
// answers, npos for none. A text of two bytes or more is looked for by its first and last bytes
// sixteen positions at a time, which passes over ordinary text several times faster than looking
// for the first byte alone.
std::size_t find_text(std::string_view bytes, std::string_view text, std::size_t from = 0);
