#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace win32 {

// Splits a command line into words the way the platform's C run time builds argv. The first
// word, the program name, ends at a blank outside quotes; its quotes are dropped and its
// backslashes kept. In the other words, quotes group blanks into a word, "" inside quotes is
// a literal quote, and backslashes are literal except before a quote: 2n backslashes and a
// quote give n backslashes and a grouping quote, 2n + 1 give n backslashes and a literal quote.
// An unclosed quote runs to the end of the line. Blanks are spaces and tabs.
std::vector<std::string> split_command_line(std::string_view line);

}  // namespace win32
