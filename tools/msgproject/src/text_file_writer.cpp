#include "msgproject/text_file_writer.h"

#include "files/safe_file_writer.h"

#include <cstddef>
#include <system_error>
#include <utility>

namespace {

constexpr std::size_t block_size = 64 * 1024;

}  // namespace

std::unique_ptr<TextFileWriter> TextFileWriter::create(const std::string& name) {
    try {
        return std::unique_ptr<TextFileWriter>(new TextFileWriter(name, std::make_unique<files::SafeFileWriter>(name)));
    } catch (const std::system_error&) {
        return nullptr;
    }
}

TextFileWriter::TextFileWriter(std::string name, std::unique_ptr<files::SafeFileWriter> file)
    : name_(std::move(name)), file_(std::move(file)) {}

TextFileWriter::~TextFileWriter() = default;

void TextFileWriter::put_line(std::string_view line) {
    block_.append(line);
    block_ += '\n';
    if (block_.size() >= block_size) write_block();
}

bool TextFileWriter::store() {
    if (stored_) return true;
    write_block();
    stored_ = !failed_;
    return stored_;
}

void TextFileWriter::write_block() {
    if (!failed_) {
        try {
            file_->write(block_.data(), block_.size());
        } catch (const std::system_error&) {
            failed_ = true;
        }
    }
    block_.clear();
}

bool TextFileWriter::close() {
    if (!store()) return false;
    try {
        file_->commit();
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

const std::string& TextFileWriter::name() const {
    return name_;
}
