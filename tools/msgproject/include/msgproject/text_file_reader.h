#pragma once

#include <string>
#include <vector>

// The lines of a text file, with LF or CR LF line ends and without a UTF-8 byte-order mark at its
// start. Throws files::FileFailure, at step open or read, when the file cannot be opened (a
// folder cannot) or read.
std::vector<std::string> read_text_file(const std::string& name);
