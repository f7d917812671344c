#include "msgproject/text_file_reader.h"

#include "files/file_failure.h"
#include "files/text_lines.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string_view>

std::vector<std::string> read_text_file(const std::string& name) {
    std::error_code ignored;
    // A folder opens like a file here, and reading it only fails later.
    if (std::filesystem::is_directory(name, ignored)) throw files::FileFailure(files::Step::open, name, EISDIR);
    errno = 0;
    std::ifstream in(name, std::ios::binary);
    if (!in.is_open()) throw files::FileFailure(files::Step::open, name, errno != 0 ? errno : EIO);
    std::vector<std::string> lines;
    for (std::string line; files::read_line(in, line);) lines.push_back(line);
    // Editors that save UTF-8 may start the file with a byte-order mark; it belongs to no line.
    constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
    if (!lines.empty() && lines.front().starts_with(byte_order_mark)) lines.front().erase(0, byte_order_mark.size());
    if (in.bad()) throw files::FileFailure(files::Step::read, name, errno != 0 ? errno : EIO);
    return lines;
}
