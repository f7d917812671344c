#include "msgproject/text_file_writer.h"

#include "files/safe_file_writer.h"

#include <system_error>
#include <utility>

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
    content_.append(line);
    content_ += '\n';
}

bool TextFileWriter::store() {
    if (stored_) return true;
    try {
        file_->write(content_.data(), content_.size());
        stored_ = true;
    } catch (const std::system_error&) {
    }
    return stored_;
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
