#include "sql/sql_script.h"

#include "odbc/tarn_server.h"
#include "odbc/database.h"
#include "files/safe_file_writer.h"
#include "files/text_lines.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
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
    if (!script_.empty()) script_.back() += sql_separator_;
}

void SQL_SCRIPT::clear() { script_.clear(); }

bool SQL_SCRIPT::load_from_file(const std::string& file_name) {
    std::ifstream in(file_name, std::ios::binary);
    if (!in) return false;
    std::string line;
    while (files::read_line(in, line)) script_.push_back(line);
    return true;
}

bool SQL_SCRIPT::save_to_file(const std::string& file_name, bool overwrite) {
    return save_array_to_file(file_name, overwrite, script_);
}

bool SQL_SCRIPT::save_results(const std::string& file_name, bool overwrite) {
    return save_array_to_file(file_name, overwrite, exec_results_.value_or(std::vector<std::string>{}));
}

std::optional<std::string> SQL_SCRIPT::array_to_str(const std::vector<std::string>& lines) {
    if (lines.empty()) return std::nullopt;
    std::string text;
    for (const std::string& line : lines) {
        for (const char c : line) {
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
    struct stat st;
    if (::fstat(fd, &st) != 0) throw files::FileFailure(files::Step::write, file_name, errno);
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t put = ::write(fd, text.data() + done, text.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            const int error = put < 0 ? errno : ENOSPC;
            ::ftruncate(fd, st.st_size);
            throw files::FileFailure(files::Step::write, file_name, error);
        }
        done += static_cast<std::size_t>(put);
    }
}

void save_text(const std::string& file_name, bool overwrite, std::string_view text) {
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
    if (::close(fd) != 0) throw files::FileFailure(files::Step::write, file_name, errno);
}

}  // namespace

bool SQL_SCRIPT::save_array_to_file(const std::string& file_name, bool overwrite,
                                    const std::vector<std::string>& lines) {
    save_failure_.reset();
    try {
        save_text(file_name, overwrite, array_to_str(lines).value_or(std::string()));
        return true;
    } catch (const files::FileFailure& failure) {
        save_failure_ = failure;
        return false;
    }
}

void SQL_SCRIPT::allocate_handler() { TARN_SERVER::api().sql_alloc_stmt(database_.handler(), &handler_); }

void SQL_SCRIPT::deallocate_handler() {
    TARN_SERVER::api().sql_free_stmt(handler_, SQL_DROP);
    handler_ = SQL_NULL_HSTMT;
}

void SQL_SCRIPT::execute() {
    allocate_handler();
    // The handle is dropped however the run ends, a failure to read diagnostics included.
    struct DropHandler {
        SQL_SCRIPT& script;
        ~DropHandler() {
            script.status_.reset();
            script.deallocate_handler();
        }
    } drop{*this};
    status_ = std::make_unique<ODBC_STATUS>();
    status_->attach_to_sql_script(handler_);
    exec_results_.emplace();
    std::string pending;
    for (const std::string& line : script_) {
        if (line.empty()) continue;
        std::size_t start = 0;
        for (std::size_t sep = line.find(sql_separator_); sep != std::string::npos;
             sep = line.find(sql_separator_, start)) {
            pending.append(line, start, sep - start);
            exec_sql(pending);
            pending.clear();
            start = sep + 1;
        }
        if (start < line.size()) pending.append(line, start).append(" ");
    }
}

void SQL_SCRIPT::exec_sql(const std::string& statement) {
    TARN_SERVER::api().sql_exec_direct(handler_, statement);
    after_exec_sql(statement);
    // A statement that opened a cursor would make the next one fail.
    TARN_SERVER::api().sql_free_stmt(handler_, SQL_CLOSE);
}

void SQL_SCRIPT::after_exec_sql(const std::string& statement) {
    exec_results_->push_back(statement);
    if (status_->ok()) {
        exec_results_->push_back("OK");
        return;
    }
    status_->set_errors_list();
    exec_results_->push_back("ERROR");
    exec_results_->push_back(status_->errors_to_string());
}
