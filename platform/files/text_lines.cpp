/*
 * Reads lines ended by LF or CRLF and appends lines ended by CRLF.
 */
#include "files/text_lines.h"

namespace files {

bool read_line(std::istream& in, std::string& line) {
    if (!std::getline(in, line)) return false;
    // Removes at most one CR.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

void append_crlf_line(std::string& text, std::string_view line) {
    text.append(line);
    text.append("\r\n");
}

}  // namespace files
