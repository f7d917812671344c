#pragma once

#include <istream>
#include <string>
#include <string_view>

namespace files {

// Reads the next line of a text whose lines end in LF or CR LF; the line end, and a CR
// before it, is dropped. Lines may be of any length. False when nothing is left.
bool read_line(std::istream& in, std::string& line);

// Appends a line and the CR LF that the system's own text files put after each line.
void append_crlf_line(std::string& text, std::string_view line);

}  // namespace files
