/*
 * Builds a file's new content through a writer: start copies the unchanged beginning, write adds
 * what follows and commit puts the result in place. Small pieces gather in pending_ until flush
 * hands them on. A caught failure ends in fail, which drops the writer, and its absence is what
 * later calls test.
 */
#include "file_rewrite.h"

#include <algorithm>
#include <cerrno>
#include <new>
#include <system_error>
#include <utility>

namespace {

constexpr std::size_t block_size = 256 * 1024;

}  // namespace

FileRewrite::FileRewrite(std::string file, InputFile& input) : file_(std::move(file)), input_(input) {}

void FileRewrite::start(std::uint64_t offset) {
    const files::Durability durability =
        input_.where().is_long() ? files::Durability::synced : files::Durability::data_synced;
    try {
        writer_.emplace(input_.where().path(), durability);
        pending_.reserve(block_size);
        // An offset of 600 KiB is copied as 256, 256 and 88 KiB. The writer is tested each round
        // because flush may have failed and dropped it.
        for (std::uint64_t copied = 0; copied < offset && writer_;) {
            pending_.resize(static_cast<std::size_t>(std::min<std::uint64_t>(block_size, offset - copied)));
            const std::size_t got = input_.read_at(copied, pending_.data(), pending_.size());
            // The file shrank while it was read: the bytes it had are gone.
            if (got < pending_.size()) throw files::FileFailure(files::Step::read, file_, EIO);
            flush();
            copied += got;
        }
    } catch (const files::FileFailure& e) {
        fail(e);
    } catch (const std::system_error& e) {
        fail(files::FileFailure(files::Step::read, file_, e.code().value()));
    } catch (const std::bad_alloc&) {
        fail(out_of_memory());
    }
}

bool FileRewrite::started() const {
    // A failed start counts as started, so a caller that asks first does not begin again.
    return writer_.has_value() || failure_.has_value();
}

// Bytes that would fill a block go out at once, without a copy: a long line costs no second
// copy of itself.
void FileRewrite::write(std::string_view bytes) {
    if (!writer_) return;
    // With 200 KiB pending, 50 more are kept, while 56 reach the block size and go out. What is
    // kept fits the space reserved in start.
    if (pending_.size() + bytes.size() < block_size) {
        pending_ += bytes;
        return;
    }
    // Pending bytes come earlier in the file, so they must go out first.
    flush();
    write_through(bytes);
}

const std::optional<files::FileFailure>& FileRewrite::failure() const {
    return failure_;
}

std::optional<std::string> FileRewrite::folder_to_sync() const {
    // The writer stays after a successful commit, so its target can still be asked for.
    if (!writer_ || input_.where().is_long()) return std::nullopt;
    return writer_->target_path();
}

bool FileRewrite::commit() {
    if (!writer_) return false;
    flush();
    try {
        // Tested again, since the flush above may have dropped the writer.
        if (writer_) writer_->commit();
    } catch (const files::FileFailure& e) {
        fail(e);
    } catch (const std::bad_alloc&) {
        fail(out_of_memory());
    }
    return !failure_;
}

void FileRewrite::flush() {
    write_through(pending_);
    pending_.clear();
}

void FileRewrite::write_through(std::string_view bytes) {
    if (!writer_) return;
    try {
        writer_->write(bytes.data(), bytes.size());
    } catch (const files::FileFailure& e) {
        fail(e);
    }
}

files::FileFailure FileRewrite::out_of_memory() const {
    return files::FileFailure(files::Step::write, file_, ENOMEM);
}

void FileRewrite::fail(const files::FileFailure& failure) {
    // Without a writer, write does nothing and commit returns false.
    writer_.reset();
    pending_.clear();
    failure_ = failure;
}
