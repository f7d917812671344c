#include "file_rewrite.h"

#include <algorithm>
#include <cerrno>
#include <exception>
#include <system_error>
#include <utility>

namespace {

constexpr std::size_t block_size = 256 * 1024;

}  // namespace

FileRewrite::FileRewrite(std::string file, InputFile& input) : file_(std::move(file)), input_(input) {}

void FileRewrite::start(std::uint64_t offset) {
    try {
        writer_.emplace(file_, files::Durability::data_synced);
        pending_.reserve(block_size);
        for (std::uint64_t copied = 0; copied < offset && writer_;) {
            pending_.resize(static_cast<std::size_t>(std::min<std::uint64_t>(block_size, offset - copied)));
            const std::size_t got = input_.read_at(copied, pending_.data(), pending_.size());
            // The file shrank while it was read: the bytes it had are gone.
            if (got < pending_.size()) throw std::system_error(EIO, std::generic_category(), file_);
            flush();
            copied += got;
        }
    } catch (const std::exception&) {
        fail();
    }
}

bool FileRewrite::started() const {
    return writer_.has_value() || failed_;
}

void FileRewrite::write(std::string_view bytes) {
    if (!writer_) return;
    pending_ += bytes;
    if (pending_.size() >= block_size) flush();
}

bool FileRewrite::failed() const {
    return failed_;
}

const std::string& FileRewrite::replaced_path() const {
    return writer_->target_path();
}

bool FileRewrite::commit() {
    if (!writer_) return false;
    flush();
    try {
        if (writer_) writer_->commit();
    } catch (const std::exception&) {
        fail();
    }
    return !failed_;
}

void FileRewrite::flush() {
    if (!writer_) return;
    try {
        writer_->write(pending_.data(), pending_.size());
    } catch (const std::exception&) {
        fail();
    }
    pending_.clear();
}

void FileRewrite::fail() {
    writer_.reset();
    pending_.clear();
    failed_ = true;
}
