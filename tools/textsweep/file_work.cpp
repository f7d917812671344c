#include "file_work.h"

#include "candidate_lines.h"
#include "file_rewrite.h"
#include "input_file.h"
#include "line_matcher.h"
#include "line_numbers.h"
#include "line_windows.h"
#include "message_code.h"
#include "read_buffer.h"

#include "files/safe_file_writer.h"
#include "messages/message.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <functional>
#include <system_error>
#include <utility>

namespace {

// A message about a file that the printing thread makes.
Note about(const std::string& file, int id, Note::Kind kind = Note::Kind::error) {
    return {kind, id, file, {}};
}

// Each thread reads its files through one buffer of this size, kept from file to file.
constexpr std::size_t window_size = 256 * 1024;
static_assert(window_size >= binary_probe_size, "the first window shows whether a file is text");
// Lines longer than this are read one at a time, each once every file before it is printed, so
// that the threads do not hold several of them in memory together.
constexpr std::size_t large_line_size = 64 << 20;

ReadBuffer& read_buffer() {
    thread_local ReadBuffer buffer(window_size);
    return buffer;
}

// The file opened for reading; none, with its note, when it cannot be opened or may not be
// written though `write` asks for it.
std::optional<InputFile> open_file(const std::string& name, bool write, OrderedPool::Item& item) {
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
    return input;
}

// Hands the windows of the file's lines to `each` in turn, until it returns false. A file that
// cannot be read and one that is not text both fail the work on it: the note says so and the
// result is false.
bool read_windows(const std::string& name, InputFile& input, OrderedPool::Item& item,
                  const std::function<bool(const LineWindows& windows)>& each) {
    try {
        LineWindows windows(input, read_buffer(), [&item](std::size_t size) {
            if (size > large_line_size) item.wait_until_first();
        });
        if (windows.is_binary()) {
            item.add(about(name, MESSAGE_CODE::cannot_work_on));
            return false;
        }
        while (windows.next()) {
            if (!each(windows)) break;
        }
        return true;
    } catch (const std::system_error&) {
        item.add(about(name, MESSAGE_CODE::cannot_work_on));
        return false;
    }
}

// A line that holds a search text: where it begins in its window and the first position found.
struct MatchingLine {
    std::string_view text;
    std::size_t offset;
    std::size_t position;
};

// Hands the lines of `window` that hold a search text to `each` in turn, until it returns false;
// an empty line is never searched. False when `each` stopped.
bool for_each_match(std::string_view window, const std::vector<std::string>& texts, LineMatcher& matcher,
                    const std::function<bool(const MatchingLine& line)>& each) {
    CandidateLines lines(window, texts);
    while (lines.next()) {
        const std::string_view line = lines.line();
        if (line.empty()) continue;
        const std::size_t position = matcher.substrings_index(line, 1);
        if (position > 0 && !each({line, lines.offset(), position})) return false;
    }
    return true;
}

// The search of one file, window by window, told as notes.
class FileSearch {
public:
    FileSearch(const FileWork& work, const std::string& file, const SearchTexts& search, bool first, bool print_line,
               OrderedPool::Item& item)
        : work_(work), file_(file), search_(search), first_(first), print_line_(print_line), item_(item),
          matcher_(search.texts, search.whole_words) {}

    // False once the search of the file is done.
    bool find_in(const LineWindows& windows) {
        const std::string_view window = windows.window();
        if (!for_each_match(window, search_.texts, matcher_,
                            [&](const MatchingLine& line) { return report(line, window); }))
            return false;
        // Printed lines show no number, so they need no count, nor does a file's last window.
        if (!print_line_ && !windows.is_last()) numbers_.pass(window);
        return true;
    }

private:
    // False when the search of the file ends with this line.
    bool report(const MatchingLine& line, std::string_view window) {
        if (!matched_) {
            matched_ = true;
            if (!print_line_) item_.add(about(file_, MESSAGE_CODE::numbered_file, Note::Kind::numbered_file));
        }
        if (print_line_) {
            if (search_.texts.size() > 1) {
                item_.add_text(work_.info(MESSAGE_CODE::print_file_line, {file_, std::string(line.text)}));
            } else {
                item_.add_text(work_.info(MESSAGE_CODE::print_line, {std::string(line.text)}));
            }
            return !first_;
        }
        const std::uint64_t number = numbers_.at(window, line.offset);
        if (first_) {
            item_.add_text(work_.info(MESSAGE_CODE::position_found, {number, line.position}));
            return false;
        }
        for (std::size_t p = line.position; p > 0;) {
            item_.add_text(work_.info(MESSAGE_CODE::position_found, {number, p}));
            p += matcher_.found_text().size();
            p = p > line.text.size() ? 0 : matcher_.substrings_index(line.text, p);
        }
        return true;
    }

    const FileWork& work_;
    const std::string& file_;
    const SearchTexts& search_;
    const bool first_;
    const bool print_line_;
    OrderedPool::Item& item_;
    LineMatcher matcher_;
    LineNumbers numbers_;
    bool matched_ = false;
};

// The replacements in one file, made window by window into its new content.
class Replacement {
public:
    Replacement(const std::string& file, InputFile& input, const SearchTexts& search, const std::string& replacement,
                OrderedPool::Item& item)
        : file_(file), search_(search), replacement_(replacement), item_(item), matcher_(search.texts, search.whole_words),
          rewrite_(file, input) {}

    // False once the new content cannot be written.
    bool replace_in(const LineWindows& windows) {
        const std::string_view bytes = windows.window();
        std::size_t copied = 0;
        for_each_match(bytes, search_.texts, matcher_, [&](const MatchingLine& line) {
            if (count_ == 0) item_.add(about(file_, MESSAGE_CODE::replaced_in_file, Note::Kind::numbered_file));
            if (!rewrite_.started()) rewrite_.start(windows.offset());
            rewrite_.write(bytes.substr(copied, line.offset - copied));
            rewrite_.write(replaced(line));
            copied = line.offset + line.text.size();
            return true;
        });
        if (rewrite_.started()) rewrite_.write(bytes.substr(copied));
        return !rewrite_.failed();
    }

    std::uint64_t count() const { return count_; }
    FileRewrite& rewrite() { return rewrite_; }

private:
    // The search goes on after each inserted text, so a replacement is never searched again.
    std::string replaced(const MatchingLine& original) {
        std::string line(original.text);
        for (std::size_t p = original.position; p > 0;) {
            const std::string& found = matcher_.found_text();
            const std::string inserted = LineMatcher::evaluate_replacement(found, replacement_);
            line.replace(p - 1, found.size(), inserted);
            ++count_;
            p += inserted.size();
            p = p > line.size() ? 0 : matcher_.substrings_index(line, p);
        }
        return line;
    }

    const std::string& file_;
    const SearchTexts& search_;
    const std::string& replacement_;
    OrderedPool::Item& item_;
    LineMatcher matcher_;
    FileRewrite rewrite_;
    std::uint64_t count_ = 0;
};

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
    std::optional<InputFile> input = open_file(file, false, item);
    if (!input) return;
    FileSearch searching(*this, file, search, first, print_line, item);
    read_windows(file, *input, item, [&](const LineWindows& windows) { return searching.find_in(windows); });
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
                       ReplacedFiles& replaced, OrderedPool::Item& item) const {
    std::optional<InputFile> input = open_file(file, true, item);
    if (!input) return;
    Replacement replacing(file, *input, search, replacement, item);
    const bool read = read_windows(file, *input, item, [&](const LineWindows& windows) {
        return replacing.replace_in(windows);
    });
    if (!read || replacing.count() == 0) return;
    FileRewrite& rewrite = replacing.rewrite();
    if (rewrite.commit()) {
        replaced.add(rewrite.replaced_path());
        item.add_text(info(MESSAGE_CODE::made_replacements, {replacing.count()}));
    } else {
        item.add(about(file, MESSAGE_CODE::cannot_close, Note::Kind::failed_write));
    }
}
