/*
 * Cuts a file into windows of whole lines by searching the buffered bytes backwards for the last
 * line end. What follows it is carried to the front of the buffer and completed by further reads;
 * the buffer doubles when it is full without a line end. The constructor already fills the buffer,
 * so the first window starts from bytes at hand.
 */
#include "line_windows.h"

#include <cstring>
#include <utility>

LineWindows::LineWindows(InputFile& input, ReadBuffer& buffer, std::function<void(std::size_t size)> growing)
    : input_(input), buffer_(buffer), growing_(std::move(growing)), first_size_(buffer.size()) {
    fill();
    binary_ = ::is_binary({buffer_.data(), filled_});
}

LineWindows::~LineWindows() {
    if (buffer_.size() > first_size_) buffer_.shrink(first_size_, 0);
}

bool LineWindows::is_binary() const {
    return binary_;
}

bool LineWindows::next() {
    // The bytes after a window move to the front; they hold no line end.
    const std::size_t carried = filled_ - taken_;
    // On the first call nothing was taken yet, and the bytes read by the constructor must still be
    // searched.
    if (taken_ > 0) searched_ = carried;
    std::memmove(buffer_.data(), buffer_.data() + taken_, carried);
    offset_ += taken_;
    filled_ = carried;
    taken_ = 0;
    if (buffer_.size() > first_size_ && carried <= first_size_) buffer_.shrink(first_size_, carried);
    for (;;) {
        const void* end = ::memrchr(buffer_.data() + searched_, '\n', filled_ - searched_);
        if (end) {
            // With "ab\ncd" buffered, the window is "ab\n", and "cd" is carried into the next.
            taken_ = static_cast<std::size_t>(static_cast<const char*>(end) - buffer_.data()) + 1;
            return true;
        }
        if (at_end_) {
            taken_ = filled_;
            return taken_ > 0;
        }
        searched_ = filled_;
        // A full buffer would leave fill nothing to ask for, so the end would never be seen and
        // the loop would not finish.
        if (filled_ == buffer_.size()) grow();
        fill();
    }
}

std::string_view LineWindows::window() const {
    return {buffer_.data(), taken_};
}

std::uint64_t LineWindows::offset() const {
    return offset_;
}

bool LineWindows::is_last() const {
    return at_end_ && taken_ == filled_;
}

void LineWindows::fill() {
    const std::size_t wanted = buffer_.size() - filled_;
    const std::size_t got = input_.read(buffer_.data() + filled_, wanted);
    filled_ += got;
    at_end_ = got < wanted;
}

void LineWindows::grow() {
    const std::size_t size = 2 * buffer_.size();
    if (growing_) growing_(size);
    buffer_.grow(size, filled_);
}
