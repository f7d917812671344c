#include "host_service.h"

#include "command_answers.h"
#include "qnapi/block_format.h"
#include "qnapi/status.h"
#include "repository_reader.h"

#include <windows.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>

namespace qnhost {
namespace {

// An environment variable as the platform looks it up: any case, empty counts as absent.
std::optional<std::string> setting(const char* name) {
    const DWORD size = GetEnvironmentVariableA(name, nullptr, 0);
    if (size == 0) return std::nullopt;
    std::string value(size, '\0');
    const DWORD length = GetEnvironmentVariableA(name, value.data(), size);
    if (length == 0 || length >= size) return std::nullopt;
    value.resize(length);
    return value;
}

const std::filesystem::path& program_path() {
    static const std::filesystem::path path = [] {
        std::error_code error;
        return std::filesystem::read_symlink("/proc/self/exe", error);
    }();
    return path;
}

// One line appended as one write, so the lines of processes sharing the log stay whole.
void log_line(const std::string& line) {
    const auto log = setting("QNHOST_LOG");
    if (!log) return;
    const std::string text = line + "\n";
    const int fd = ::open(log->c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    const bool written = fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    if (fd >= 0) ::close(fd);
    if (!written) std::cerr << "qnhost: cannot write the log " << *log << "\n";
}

std::shared_ptr<QNAPI_CLIENT_COMMAND> read_request(const void* request) {
    if (!request) return nullptr;
    try {
        return std::dynamic_pointer_cast<QNAPI_CLIENT_COMMAND>(qnapi::read_block(qnapi::block_extent(request)));
    } catch (const qnapi::BlockError&) {
        return nullptr;
    }
}

}  // namespace

std::int32_t HostService::call(const void* request, void** reply) {
    if (reply) *reply = nullptr;
    const std::string program = program_path().filename().string();
    // The request is read before the last answer goes, in case it is that answer.
    const auto command = read_request(request);
    reply_.clear();
    if (!command) {
        log_line(program + " (malformed request)");
        return qnapi::status_invalid_request;
    }
    const std::string class_name(command->block_class_name());
    const auto key = key_argument(*command);
    log_line(program + " " + class_name + (key ? " " + *key : ""));
    if (setting("QNHOST_FAIL") == class_name) return qnapi::status_failed;
    const HostRepository* host = repository();
    if (!host) return qnapi::status_failed;
    const std::int32_t status = CommandAnswers(*host, open_).answer(*command);
    if (qnapi::failed(status) || !reply) return status;
    reply_ = qnapi::write_block(*command);
    *reply = reply_.data();
    return status;
}

// A folder that cannot be read is reported once, and stays failed until another is named.
const HostRepository* HostService::repository() {
    const std::string folder = setting("QNHOST_REPOSITORY").value_or((program_path().parent_path() / "qnhost").string());
    if (folder_ != folder) {
        folder_ = folder;
        open_.reset();
        repository_.reset();
        try {
            repository_ = read_repository(folder);
        } catch (const RepositoryError& error) {
            std::cerr << "qnhost: " << error.what() << "\n";
        }
    }
    return repository_ ? &*repository_ : nullptr;
}

HostService& service() {
    static HostService instance;
    return instance;
}

}  // namespace qnhost
