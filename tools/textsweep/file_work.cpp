#include "file_work.h"

#include "candidate_lines.h"
#include "input_file.h"
#include "line_matcher.h"
#include "message_code.h"

#include "files/safe_file_writer.h"
#include "messages/message.h"

#include <sys/stat.h>
#include <unistd.h>

#include <exception>
#include <system_error>
#include <utility>

namespace {

// A message about a file that the printing thread makes.
Note about(const std::string& file, int id, Note::Kind kind = Note::Kind::error) {
    return {kind, id, file, {}};
}

// Files larger than this are worked on one at a time, each once every file before it is printed,
// so that the threads do not hold several of them in memory together.
constexpr std::size_t large_file_size = 64 << 20;

// Each thread reads its files into one buffer, so that reading a small file allocates nothing.
std::string& read_buffer() {
    thread_local std::string buffer;
    return buffer;
}

// The bytes of a file in the thread's buffer, which keeps its memory for the next file unless the
// file was large.
class FileBytes {
public:
    explicit FileBytes(std::string_view bytes) : bytes_(bytes) {}
    ~FileBytes() {
        if (read_buffer().size() > large_file_size) std::string().swap(read_buffer());
    }
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;

    std::string_view view() const { return bytes_; }

private:
    std::string_view bytes_;
};

// The file's bytes; none, with its note, when it cannot be opened, may not be written though
// `write` asks for it, cannot be read or is not text.
std::optional<FileBytes> open_file(const std::string& name, bool write, OrderedPool::Item& item) {
    std::optional<InputFile> input;
    try {
        input.emplace(name);
    } catch (const std::system_error&) {
        item.add(about(name, MESSAGE_CODE::cannot_open));
        return std::nullopt;
    }
    if (write && !input->is_writable()) {
        item.add(about(name, MESSAGE_CODE::cannot_open));
        return std::nullopt;
    }
    std::optional<std::string_view> bytes;
    try {
        bytes = input->read_into(read_buffer(), [&item](std::size_t size) {
            if (size > large_file_size) item.wait_until_first();
        });
    } catch (const std::system_error&) {
        bytes.reset();
    }
    // A file that cannot be read and one that is not text both fail the work on it.
    if (!bytes || is_binary(*bytes)) {
        item.add(about(name, MESSAGE_CODE::cannot_work_on));
        return std::nullopt;
    }
    return std::optional<FileBytes>(std::in_place, *bytes);
}

}  // namespace

FileWork::FileWork(const MESSAGE_HANDLER& handler) : handler_(handler) {}

std::string FileWork::info(int id, Parameters parameters) const {
    return INFORMATION(id, std::move(parameters), handler_).out();
}

void FileWork::list(const std::string& file, std::size_t number, OrderedPool::Item& item) const {
    item.add_text(info(MESSAGE_CODE::numbered_file, {number, file}));
}

void FileWork::remove(const std::string& file, OrderedPool::Item& item) const {
    item.add_text(info(MESSAGE_CODE::to_delete, {file}));
    if (delete_file(file)) {
        item.add_text(info(MESSAGE_CODE::one_file_deleted, {}));
    } else {
        item.add(about(file, MESSAGE_CODE::cannot_delete));
    }
}

OrderedPool::Change FileWork::deleting(const std::string& file, EntryKeys& keys) {
    struct stat st {};
    if (::lstat(file.c_str(), &st) != 0) return {};
    OrderedPool::Change change{keys.of(file)};
    // Names beyond a link to a folder lead nowhere once it is deleted.
    if (S_ISLNK(st.st_mode) && ::stat(file.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        change.moves_names = true;
        keys = EntryKeys();
    }
    return change;
}

bool FileWork::delete_file(const std::string& name) {
    struct stat st {};
    if (::lstat(name.c_str(), &st) != 0) return false;
    // A file without a write bit is kept, as on the system whose tools this follows.
    if (!S_ISLNK(st.st_mode) &&
        ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(name.c_str(), W_OK) != 0))
        return false;
    return ::unlink(name.c_str()) == 0;
}

void FileWork::find(const std::string& file, const SearchTexts& search, bool first, bool print_line,
                    OrderedPool::Item& item) const {
    const std::optional<FileBytes> bytes = open_file(file, false, item);
    if (!bytes) return;
    LineMatcher matcher(search.texts, search.whole_words);
    const bool several = search.texts.size() > 1;
    bool matched = false;
    CandidateLines lines(bytes->view(), search.texts);
    while (lines.next()) {
        const std::string_view line = lines.line();
        if (line.empty()) continue;
        std::size_t p = matcher.substrings_index(line, 1);
        if (p == 0) continue;
        if (!matched) {
            matched = true;
            if (!print_line) item.add(about(file, MESSAGE_CODE::numbered_file, Note::Kind::numbered_file));
        }
        if (print_line) {
            if (several) {
                item.add_text(info(MESSAGE_CODE::print_file_line, {file, std::string(line)}));
            } else {
                item.add_text(info(MESSAGE_CODE::print_line, {std::string(line)}));
            }
        }
        if (first) {
            if (!print_line) item.add_text(info(MESSAGE_CODE::position_found, {lines.number(), p}));
            return;
        }
        if (print_line) continue;
        while (p > 0) {
            item.add_text(info(MESSAGE_CODE::position_found, {lines.number(), p}));
            p += matcher.found_text().size();
            p = p > line.size() ? 0 : matcher.substrings_index(line, p);
        }
    }
}

// Replacing through a link replaces the file it leads to; links and folders stay as they are.
OrderedPool::Change FileWork::replacing(const std::string& file, EntryKeys& keys) {
    try {
        return {keys.of(files::replaced_path(file))};
    } catch (const std::system_error&) {
        return {};
    }
}

void FileWork::replace(const std::string& file, const SearchTexts& search, const std::string& replacement,
                       OrderedPool::Item& item) const {
    const std::optional<FileBytes> bytes = open_file(file, true, item);
    if (!bytes) return;
    std::string changed;
    const int count = replace_in(file, bytes->view(), changed, search, replacement, item);
    if (count == 0) return;
    if (write_back(file, changed)) {
        item.add_text(info(MESSAGE_CODE::made_replacements, {count}));
    } else {
        item.add(about(file, MESSAGE_CODE::cannot_close, Note::Kind::failed_write));
    }
}

int FileWork::replace_in(const std::string& file, std::string_view bytes, std::string& changed,
                         const SearchTexts& search, const std::string& replacement, OrderedPool::Item& item) {
    LineMatcher matcher(search.texts, search.whole_words);
    int count = 0;
    std::size_t copied = 0;
    CandidateLines lines(bytes, search.texts);
    while (lines.next()) {
        const std::string_view original = lines.line();
        if (original.empty()) continue;
        std::size_t p = matcher.substrings_index(original, 1);
        if (p == 0) continue;
        if (count == 0) item.add(about(file, MESSAGE_CODE::replaced_in_file, Note::Kind::numbered_file));
        std::string line(original);
        while (p > 0) {
            const std::string& found = matcher.found_text();
            const std::string inserted = LineMatcher::evaluate_replacement(found, replacement);
            line.replace(p - 1, found.size(), inserted);
            ++count;
            p += inserted.size();
            p = p > line.size() ? 0 : matcher.substrings_index(line, p);
        }
        changed.append(bytes.substr(copied, lines.offset() - copied));
        changed += line;
        copied = lines.offset() + original.size();
    }
    if (count > 0) changed.append(bytes.substr(copied));
    return count;
}

bool FileWork::write_back(const std::string& file, const std::string& bytes) {
    try {
        // Like other tools that edit in place, a sweep over many files is not synced file by file.
        files::SafeFileWriter writer(file, files::Durability::unsynced);
        writer.write(bytes.data(), bytes.size());
        writer.commit();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
