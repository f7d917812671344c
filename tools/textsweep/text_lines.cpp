/*
 * Finds line ends only as next is called; lines are views into the caller's bytes, which must
 * outlive them, and next_ carries the position between next and skip_to.
 */
#include "text_lines.h"

#include <algorithm>
#include <cstring>

TextLines::TextLines(std::string_view bytes) : bytes_(bytes) {}

bool TextLines::next() {
    if (next_ >= bytes_.size()) return false;
    offset_ = next_;
    const void* lf = std::memchr(bytes_.data() + offset_, '\n', bytes_.size() - offset_);
    std::size_t end = bytes_.size();
    if (lf) {
        end = static_cast<std::size_t>(static_cast<const char*>(lf) - bytes_.data());
        next_ = end + 1;
        // Without the first test, an empty line would look at the byte before its own start.
        if (end > offset_ && bytes_[end - 1] == '\r') --end;
    } else {
        next_ = end;
    }
    line_ = bytes_.substr(offset_, end - offset_);
    return true;
}

void TextLines::skip_to(std::size_t offset) {
    if (offset <= next_ || next_ >= bytes_.size()) return;
    offset = std::min(offset, bytes_.size());
    // An LF at the offset itself is left out, since it ends the line sought: in "a\nb\n", offset 3
    // sets next_ to 2.
    const void* lf = ::memrchr(bytes_.data() + next_, '\n', offset - next_);
    if (lf) next_ = static_cast<std::size_t>(static_cast<const char*>(lf) - bytes_.data()) + 1;
}

std::size_t TextLines::next_offset() const {
    return next_;
}

std::string_view TextLines::line() const {
    return line_;
}

std::size_t TextLines::offset() const {
    return offset_;
}
