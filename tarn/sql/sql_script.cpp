/*
 * Collects script lines, cuts them into statements at the separator and runs these on one ODBC
 * statement handle. execute owns the handle for the length of a run; exec_sql sends one statement,
 * and after_exec_sql adds its text and outcome to exec_results_. Sending and asking for the
 * outcome need an allocated handle and fail with code 12 without one. Loading and saving files
 * report a file failure by returning false and keep its cause in load_failure_ or save_failure_.
 */
#include "sql/sql_script.h"

#include "odbc/tarn_error_handler.h"
#include "odbc/tarn_server.h"
#include "odbc/database.h"
#include "files/safe_file_writer.h"
#include "files/text_lines.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <new>
#include <sstream>
#include <string_view>

SQL_SCRIPT::SQL_SCRIPT(DATABASE& database, char separator) : database_(database), sql_separator_(separator) {}

SQL_SCRIPT::~SQL_SCRIPT() = default;

void SQL_SCRIPT::add(const std::string& line) { script_.push_back(line); }

void SQL_SCRIPT::add_with_sep(const std::string& statement) { script_.push_back(statement + sql_separator_); }

void SQL_SCRIPT::add_array(const std::vector<std::string>& lines) {
    script_.insert(script_.end(), lines.begin(), lines.end());
}

void SQL_SCRIPT::add_array_with_sep(const std::vector<std::string>& lines) {
    add_array(lines);
    // One separator closes the whole array, so lines without separators of their own form a single
    // statement.
    if (!script_.empty()) script_.back() += sql_separator_;
}

void SQL_SCRIPT::clear() { script_.clear(); }

namespace {

// The file's bytes; a folder fails to read with EISDIR.
std::string read_whole(const std::string& file_name) {
    const int fd = ::open(file_name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw files::FileFailure(files::Step::open, file_name, errno);
    // Closes the descriptor on every way out, including a failure to allocate while the text
    // grows.
    struct Closing {
        int fd;
        ~Closing() { ::close(fd); }
    } closing{fd};
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        // A signal interrupted the read before any data came, so it is simply tried again.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw files::FileFailure(files::Step::read, file_name, errno);
        if (got == 0) return text;
        text.append(buffer, static_cast<std::size_t>(got));
    }
}

// The file's lines; running out of memory on the way is a read that failed.
std::vector<std::string> read_lines(const std::string& file_name) {
    try {
        std::istringstream in(read_whole(file_name));
        std::vector<std::string> lines;
        for (std::string line; files::read_line(in, line);) lines.push_back(std::move(line));
        // The stream takes a failure to allocate for the end of its text; only that makes it bad.
        if (in.bad()) throw std::bad_alloc();
        return lines;
    } catch (const std::bad_alloc&) {
        throw files::FileFailure(files::Step::read, file_name, ENOMEM);
    }
}

}  // namespace

bool SQL_SCRIPT::load_from_file(const std::string& file_name) {
    load_failure_.reset();
    try {
        // The file is read completely before the script is touched, so a failed load leaves the
        // script as it was. The new lines go after the existing ones.
        std::vector<std::string> lines = read_lines(file_name);
        // Takes the memory before anything is moved, so running out of it cannot leave half a file
        // in the script.
        script_.reserve(script_.size() + lines.size());
        std::move(lines.begin(), lines.end(), std::back_inserter(script_));
        return true;
    } catch (const files::FileFailure& failure) {
        load_failure_ = failure;
    } catch (const std::bad_alloc&) {
        load_failure_ = files::FileFailure(files::Step::read, file_name, ENOMEM);
    }
    return false;
}

bool SQL_SCRIPT::save_to_file(const std::string& file_name, bool overwrite) {
    return save_array_to_file(file_name, overwrite, script_);
}

bool SQL_SCRIPT::save_results(const std::string& file_name, bool overwrite) {
    // Before any statement has run there are no results, and the file is written empty.
    return save_array_to_file(file_name, overwrite, exec_results_.value_or(std::vector<std::string>{}));
}

std::optional<std::string> SQL_SCRIPT::array_to_str(const std::vector<std::string>& lines) {
    if (lines.empty()) return std::nullopt;
    std::string text;
    for (const std::string& line : lines) {
        for (const char c : line) {
            // A line break inside an entry also becomes CR LF: the entry "a\nb" is written as
            // "a\r\nb\r\n".
            if (c == '\n') text += '\r';
            text += c;
        }
        text += "\r\n";
    }
    return text;
}

namespace {

// A failed append cuts the file back to the length it had, so it is left as it was.
void append_to(int fd, const std::string& file_name, std::string_view text) {
    // The length is taken before the first write, as it is what a failure cuts the file back to.
    struct stat st;
    if (::fstat(fd, &st) != 0) throw files::FileFailure(files::Step::write, file_name, errno);
    for (std::size_t done = 0; done < text.size();) {
        // A write may take only part of the text, so the loop goes on from what was accepted.
        const ssize_t put = ::write(fd, text.data() + done, text.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            // A write that takes nothing sets no errno, so it is reported as a full disk.
            const int error = put < 0 ? errno : ENOSPC;
            ::ftruncate(fd, st.st_size);
            throw files::FileFailure(files::Step::write, file_name, error);
        }
        done += static_cast<std::size_t>(put);
    }
}

void save_text(const std::string& file_name, bool overwrite, std::string_view text) {
    // Opened without O_CREAT, so that a missing file shows as ENOENT and takes the path through
    // replace_file.
    const int fd = overwrite ? -1 : ::open(file_name.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    // Appending to no file is writing a new one.
    if (overwrite || (fd < 0 && errno == ENOENT)) {
        files::replace_file(file_name, text);
        return;
    }
    if (fd < 0) throw files::FileFailure(files::Step::open, file_name, errno);
    try {
        append_to(fd, file_name, text);
    } catch (...) {
        ::close(fd);
        throw;
    }
    // Some file systems report a failed write only on closing, so this result counts as part of
    // the save.
    if (::close(fd) != 0) throw files::FileFailure(files::Step::write, file_name, errno);
}

}  // namespace

bool SQL_SCRIPT::save_array_to_file(const std::string& file_name, bool overwrite,
                                    const std::vector<std::string>& lines) {
    save_failure_.reset();
    try {
        // Only a FileFailure turns into false; running out of memory while joining the lines
        // reaches the caller.
        save_text(file_name, overwrite, array_to_str(lines).value_or(std::string()));
        return true;
    } catch (const files::FileFailure& failure) {
        save_failure_ = failure;
        return false;
    }
}

const std::string& SQL_SCRIPT::ok_str() {
    static const std::string text = "OK";
    return text;
}

const std::string& SQL_SCRIPT::error_str() {
    static const std::string text = "ERROR";
    return text;
}

ODBC_STATUS& SQL_SCRIPT::running_status(std::string_view feature) const {
    if (!status_) TARN_ERROR_HANDLER::fail(class_name(), feature, "no statement handle is allocated", 12);
    return *status_;
}

// A handle the driver refuses leaves the status there all the same, so each statement is
// reported with the driver's answer.
void SQL_SCRIPT::allocate_handler() {
    if (status_) TARN_ERROR_HANDLER::fail(class_name(), "allocate_handler", "a statement handle is allocated", 12);
    TARN_SERVER::api().sql_alloc_stmt(database_.handler(), &handler_);
    status_ = std::make_unique<ODBC_STATUS>();
    status_->attach_to_sql_script(handler_);
}

void SQL_SCRIPT::deallocate_handler() {
    // Without a status there is no handle to drop, so a repeated call does nothing.
    if (!status_) return;
    // The status is attached to the handle, so it goes first.
    status_.reset();
    if (handler_ != SQL_NULL_HSTMT) TARN_SERVER::api().sql_free_stmt(handler_, SQL_DROP);
    handler_ = SQL_NULL_HSTMT;
}

void SQL_SCRIPT::execute() {
    // Must stand before the guard: if a handle is already allocated this fails, and the guard
    // would then drop a handle this run does not own.
    allocate_handler();
    // The handle is dropped however the run ends, a failure to read diagnostics included.
    struct DropHandler {
        SQL_SCRIPT& script;
        ~DropHandler() { script.deallocate_handler(); }
    } drop{*this};
    exec_results_.emplace();
    unsent_line_.reset();
    std::string pending;
    // The line where the pending statement began, counted from 1; empty while nothing is pending.
    std::optional<int> pending_line;
    for (std::size_t n = 0; n < script_.size(); ++n) {
        const std::string& line = script_[n];
        if (line.empty()) continue;
        const int line_number = static_cast<int>(n) + 1;
        std::size_t start = 0;
        for (std::size_t sep = line.find(sql_separator_); sep != std::string::npos;
             sep = line.find(sql_separator_, start)) {
            pending.append(line, start, sep - start);
            statement_line_ = pending_line.value_or(line_number);
            exec_sql(pending);
            pending.clear();
            pending_line.reset();
            start = sep + 1;
        }
        if (start < line.size()) {
            if (!pending_line) pending_line = line_number;
            // The blank stands for the line break; without it the last word of this line would run
            // into the first of the next.
            pending.append(line, start).append(" ");
        }
    }
    // Text after the last separator is not sent. Its first line is noted for the caller, unless
    // only blanks and tabs remain.
    if (pending.find_first_not_of(" \t") != std::string::npos) unsent_line_ = pending_line;
}

void SQL_SCRIPT::exec_sql(const std::string& statement) {
    // Called for its check alone, so that a missing handle fails before anything is sent.
    running_status("exec_sql");
    // A refusal left from the statement before would make this one count as failed.
    refusal_.reset();
    if (const std::size_t nul = statement.find('\0'); nul != std::string::npos) {
        refusal_ = "[TARN] not sent: the statement holds a NUL character at byte " + std::to_string(nul + 1) +
                   ", where the driver would end it\n";
    } else {
        TARN_SERVER::api().sql_exec_direct(handler_, statement);
    }
    // The report must come before the close below, because ODBC keeps a handle's diagnostics only
    // until the next call on it.
    after_exec_sql(statement);
    // A statement that opened a cursor would make the next one fail.
    TARN_SERVER::api().sql_free_stmt(handler_, SQL_CLOSE);
}

bool SQL_SCRIPT::statement_ok() const {
    const ODBC_STATUS& status = running_status("after_exec_sql");
    // A refused statement never reached the driver, so the status says nothing about it and the
    // refusal decides.
    return !refusal_ && status.ok();
}

std::string SQL_SCRIPT::statement_errors() {
    ODBC_STATUS& status = running_status("after_exec_sql");
    if (refusal_) return *refusal_;
    status.set_errors_list();
    return status.errors_to_string();
}

void SQL_SCRIPT::after_exec_sql(const std::string& statement) {
    // Asked first, so that a missing handle fails before the report changes.
    const bool ok = statement_ok();
    // A statement sent before any execute starts the report.
    if (!exec_results_) exec_results_.emplace();
    // A success adds two entries, the statement and OK; a failure adds three, the statement, ERROR
    // and the messages.
    exec_results_->push_back(statement);
    if (ok) {
        exec_results_->push_back(ok_str());
        return;
    }
    // Read before ERROR is added: if reading them fails, the report ends with the statement alone.
    const std::string errors = statement_errors();
    exec_results_->push_back(error_str());
    exec_results_->push_back(errors);
}
