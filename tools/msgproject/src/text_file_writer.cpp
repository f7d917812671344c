/*
 * Collects lines into blocks and passes them to a SafeFileWriter. A file failure is caught and
 * kept in failure_ instead of thrown, later lines are then dropped, and closing tells whether the
 * file was stored. Several writers can be closed together: if one has already failed, none is
 * committed, and a failure during the commit goes to the writer whose file it names.
 */
#include "msgproject/text_file_writer.h"

#include "files/safe_file_writer.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace {

constexpr std::size_t block_size = 64 * 1024;

}  // namespace

TextFileWriter::TextFileWriter(std::string name) : name_(std::move(name)) {
    try {
        file_ = std::make_unique<files::SafeFileWriter>(name_);
    } catch (const files::FileFailure& failure) {
        // file_ stays null in this case; write_block looks at failure_ first and so does not touch
        // it.
        failure_ = failure;
    }
}

TextFileWriter::~TextFileWriter() = default;

void TextFileWriter::put_line(std::string_view line) {
    block_.append(line);
    block_ += '\n';
    // A block may exceed the size by part of its last line, as lines are not split.
    if (block_.size() >= block_size) write_block();
}

void TextFileWriter::write_block() {
    if (!failure_) {
        try {
            file_->write(block_.data(), block_.size());
        } catch (const files::FileFailure& failure) {
            failure_ = failure;
        }
    }
    // Emptied after a failure too, so the block does not keep growing with lines that go nowhere.
    block_.clear();
}

bool TextFileWriter::close() {
    TextFileWriter* const alone[] = {this};
    return close_together(alone);
}

bool TextFileWriter::close_together(std::span<TextFileWriter* const> writers) {
    std::vector<files::SafeFileWriter*> files;
    bool failed = false;
    for (TextFileWriter* writer : writers) {
        writer->write_block();
        failed = failed || writer->failure_;
        files.push_back(writer->file_.get());
    }
    if (failed) {
        // The files are let go without a commit, including those that had no failure of their own.
        for (TextFileWriter* writer : writers) writer->file_.reset();
        return false;
    }
    // The failure of a file goes to its writer, found by the path the file replaces.
    const auto writer_of = [&](const files::FileFailure& failure) -> TextFileWriter* {
        for (TextFileWriter* writer : writers)
            if (writer->file_->target_path() == failure.file()) return writer;
        return nullptr;
    };
    const auto blame = [&](const files::FileFailure& failure) {
        if (TextFileWriter* writer = writer_of(failure)) writer->failure_ = failure;
    };
    try {
        files::commit_together(files);
        return true;
    } catch (const files::MixedReplacement& mixed) {
        // MixedReplacement is also usable as a FileFailure, so its handler has to stand before the
        // general one, which would lose the list of files not restored.
        blame(mixed);
        for (const files::UnrestoredFile& lost : mixed.not_restored()) {
            blame(lost.failure);
            if (TextFileWriter* writer = writer_of(lost.failure)) writer->unrestored_ = lost;
        }
    } catch (const files::FileFailure& failure) {
        blame(failure);
    }
    return false;
}

const std::string& TextFileWriter::name() const {
    return name_;
}

const std::optional<files::FileFailure>& TextFileWriter::failure() const {
    return failure_;
}

const std::optional<files::UnrestoredFile>& TextFileWriter::unrestored() const {
    return unrestored_;
}
