#pragma once

#include <sys/resource.h>

#include <csignal>

// Makes writes of this process past `limit` bytes fail with EFBIG instead of ending it with
// SIGXFSZ. A program run_program starts keeps the limit but gets SIGXFSZ back at its default, as
// a user's shell starts it.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t limit) : old_handler(std::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &old_limit);
        const rlimit lowered{limit, old_limit.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_limit);
        std::signal(SIGXFSZ, old_handler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_limit{};
    void (*old_handler)(int);
};
