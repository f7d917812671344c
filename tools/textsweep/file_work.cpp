#include "file_work.h"

#include "candidate_lines.h"
#include "file_rewrite.h"
#include "input_file.h"
#include "interruption.h"
#include "line_matcher.h"
#include "line_numbers.h"
#include "line_windows.h"
#include "message_code.h"
#include "read_buffer.h"

#include "args/reachable_path.h"

#include "files/safe_file_writer.h"
#include "messages/message.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <functional>
#include <new>
#include <system_error>
#include <utility>

namespace {

// The system's text for an errno, as messages give the reason of a failure.
std::string reason(int error) {
    return std::generic_category().message(error);
}

// A message that numbers a file, with the running number the printing thread gives it.
Note numbered(const std::string& file, int id) {
    return {Note::Kind::numbered_file, id, file, {}, {}};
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

// Opens the file for reading into `input`; false, with its note, when it cannot be opened or may
// not be written though `write` asks for it.
bool open_file(const std::string& name, bool write, std::optional<InputFile>& input, OrderedPool::Item& item) {
    try {
        input.emplace(name);
    } catch (const std::system_error& e) {
        item.add(FileWork::failure(name, MESSAGE_CODE::cannot_open, {e.code().message()}));
        return false;
    }
    if (write && !input->is_writable()) {
        item.add(FileWork::failure(name, MESSAGE_CODE::cannot_open, {reason(EACCES)}));
        input.reset();
        return false;
    }
    return true;
}

// Writes the file back with its new content; false, with its note, when that fails.
bool close_file(const std::string& name, FileRewrite& rewrite, OrderedPool::Item& item) {
    if (rewrite.commit()) return true;
    const files::FileFailure& failed = *rewrite.failure();
    item.add(FileWork::failure(name, MESSAGE_CODE::cannot_close, {files::step_name(failed.step()), failed.reason()}));
    return false;
}

// Hands the windows of the file's lines to `each` in turn, until it returns false or the run is
// interrupted. A file that cannot be read and one that is not text both fail the work on it: the
// note says so and the result is false.
bool read_windows(const std::string& name, InputFile& input, OrderedPool::Item& item,
                  const std::function<bool(const LineWindows& windows)>& each) {
    try {
        LineWindows windows(input, read_buffer(), [&item](std::size_t size) {
            if (size > large_line_size) item.wait_until_first();
        });
        if (windows.is_binary()) {
            item.add(FileWork::failure(name, MESSAGE_CODE::cannot_work_on, {FileWork::not_text}));
            return false;
        }
        while (!interruption::requested() && windows.next()) {
            if (!each(windows)) break;
        }
        return true;
    } catch (const std::system_error& e) {
        item.add(FileWork::failure(name, MESSAGE_CODE::cannot_work_on, {e.code().message()}));
    } catch (const std::bad_alloc&) {
        item.add(FileWork::failure(name, MESSAGE_CODE::cannot_work_on, {reason(ENOMEM)}));
    }
    return false;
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
            if (!print_line_) item_.add(numbered(file_, MESSAGE_CODE::numbered_file));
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

// The replacements in one file, made window by window into its new content. A file that holds a
// NUL byte anywhere is no text to rewrite, whatever its first bytes show.
class Replacement {
public:
    Replacement(const std::string& file, InputFile& input, const SearchTexts& search, const std::string& replacement)
        : search_(search), replacement_(replacement), matcher_(search.texts, search.whole_words), rewrite_(file, input) {}

    // False once the new content cannot be written or the file is found not to be text.
    bool replace_in(const LineWindows& windows) {
        const std::string_view bytes = windows.window();
        if (std::memchr(bytes.data(), '\0', bytes.size()) != nullptr) {
            binary_ = true;
            return false;
        }
        std::size_t copied = 0;
        for_each_match(bytes, search_.texts, matcher_, [&](const MatchingLine& line) {
            if (!rewrite_.started()) rewrite_.start(windows.offset());
            rewrite_.write(bytes.substr(copied, line.offset - copied));
            rewrite_.write(replaced(line));
            copied = line.offset + line.text.size();
            return true;
        });
        if (rewrite_.started()) rewrite_.write(bytes.substr(copied));
        return !rewrite_.failure();
    }

    std::uint64_t count() const { return count_; }
    bool is_binary() const { return binary_; }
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

    const SearchTexts& search_;
    const std::string& replacement_;
    LineMatcher matcher_;
    FileRewrite rewrite_;
    std::uint64_t count_ = 0;
    bool binary_ = false;
};

}  // namespace

const char* const FileWork::not_text = "it holds a NUL byte";

FileWork::FileWork(const MESSAGE_HANDLER& handler, const FileRemover& fs) : handler_(handler), fs_(fs) {}

Note FileWork::failure(const std::string& file, int id, std::vector<std::string> details) {
    return {Note::Kind::error, id, file, {}, std::move(details)};
}

std::string FileWork::info(int id, Parameters parameters) const {
    return INFORMATION(id, std::move(parameters), handler_).out();
}

void FileWork::list(const std::string& file, OrderedPool::Item& item) const {
    item.add(numbered(file, MESSAGE_CODE::numbered_file));
}

void FileWork::remove(const std::string& file, OrderedPool::Item& item) const {
    item.add_text(info(MESSAGE_CODE::to_delete, {file}));
    const std::error_code failed = fs_.delete_file(file);
    if (failed) {
        item.add(failure(file, MESSAGE_CODE::cannot_delete, {failed.message()}));
    } else {
        item.add_text(info(MESSAGE_CODE::one_file_deleted, {}));
    }
}

OrderedPool::Change FileWork::deleting(const std::string& file, EntryKeys& keys) {
    try {
        const ReachablePath path(file);
        struct stat st {};
        if (::fstatat(path.folder(), path.name(), &st, AT_SYMLINK_NOFOLLOW) != 0) return {};
        OrderedPool::Change change{keys.of(file)};
        // Names beyond a link to a folder lead nowhere once it is deleted.
        if (S_ISLNK(st.st_mode) && ::fstatat(path.folder(), path.name(), &st, 0) == 0 && S_ISDIR(st.st_mode)) {
            change.moves_names = true;
            keys = EntryKeys();
        }
        return change;
    } catch (const std::system_error&) {
        return {};
    }
}

void FileWork::find(const std::string& file, const SearchTexts& search, bool first, bool print_line,
                    OrderedPool::Item& item) const {
    std::optional<InputFile> input;
    if (!open_file(file, false, input, item)) return;
    FileSearch searching(*this, file, search, first, print_line, item);
    read_windows(file, *input, item, [&](const LineWindows& windows) { return searching.find_in(windows); });
}

// Replacing through a link replaces the file it leads to; links and folders stay as they are. A
// path through an open folder holds only while the folder is open, so its key is not kept.
OrderedPool::Change FileWork::replacing(const std::string& file, EntryKeys& keys) {
    try {
        const ReachablePath path(file);
        const std::string target = files::replaced_path(path.path());
        return {path.is_long() ? EntryKeys().of(target) : keys.of(target)};
    } catch (const std::system_error&) {
        return {};
    }
}

// A file is counted as changed once its new content is whole, so that a file named as changed is
// one whose new content was about to take its place.
void FileWork::replace(const std::string& file, const SearchTexts& search, const std::string& replacement,
                       ReplacedFiles& replaced, OrderedPool::Item& item) const {
    std::optional<InputFile> input;
    if (!open_file(file, true, input, item)) return;
    Replacement replacing(file, *input, search, replacement);
    const bool read = read_windows(file, *input, item, [&](const LineWindows& windows) {
        return replacing.replace_in(windows);
    });
    if (!read || interruption::requested()) return;
    if (replacing.is_binary()) {
        item.add(failure(file, MESSAGE_CODE::cannot_work_on, {not_text}));
        return;
    }
    if (replacing.count() == 0) return;
    item.add(numbered(file, MESSAGE_CODE::replaced_in_file));
    FileRewrite& rewrite = replacing.rewrite();
    if (!close_file(file, rewrite, item)) return;
    if (const std::optional<std::string> folder = rewrite.folder_to_sync()) replaced.add(*folder);
    item.add_text(info(MESSAGE_CODE::made_replacements, {replacing.count()}));
}
