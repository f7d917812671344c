#include "temporary_files.h"

#include "files/interrupt_cleanup.h"

#include <sched.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <vector>

namespace files {
namespace {

constexpr int interrupting_signals[] = {SIGINT, SIGTERM, SIGHUP};

// The names of the temporary files, "" in a free place. Changed only within sections, and
// read by the cleanup only while none runs, so the cleanup reads them without a lock.
struct TemporaryNames {
    std::mutex mutex;
    std::vector<std::string> names;
    std::vector<std::size_t> free_places;
};

// What a signal handler reads lives in constant-initialised globals, and the table is made on
// first use and never freed: a handler may run before any constructor or after any destructor.
constinit std::atomic<int> sections_running{0};
constinit std::atomic<bool> cleaning{false};
constinit std::atomic<TemporaryNames*> made_table{nullptr};

TemporaryNames& table()
{
    static TemporaryNames* const names = [] {
        auto* const made = new TemporaryNames;
        made_table.store(made);
        return made;
    }();
    return *names;
}

void end_by_signal(int signal)
{
    remove_temporary_files();
    struct sigaction fallback = {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    ::sigaction(signal, &fallback, nullptr);
    // Held off while the handler runs, the signal ends the process as it returns.
    ::raise(signal);
}

}  // namespace

// Every signal is held off, not only the interrupting ones: a handler of the host's that calls
// the cleanup in this thread would otherwise wait for this very section.
UninterruptedSection::UninterruptedSection()
{
    sigset_t all;
    sigfillset(&all);
    ::pthread_sigmask(SIG_BLOCK, &all, &previous_);
    sections_running.fetch_add(1);
    if (cleaning.load()) {
        sections_running.fetch_sub(1);
        for (;;)
            ::pause();
    }
}

UninterruptedSection::~UninterruptedSection()
{
    sections_running.fetch_sub(1);
    ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

std::size_t note_temporary_file(const std::string& path)
{
    TemporaryNames& names = table();
    const std::lock_guard lock(names.mutex);
    if (names.free_places.empty()) {
        names.names.push_back(path);
        return names.names.size() - 1;
    }
    const std::size_t place = names.free_places.back();
    names.free_places.pop_back();
    names.names[place] = path;
    return place;
}

void forget_temporary_file(std::size_t place)
{
    TemporaryNames& names = table();
    const std::lock_guard lock(names.mutex);
    names.names[place].clear();
    names.free_places.push_back(place);
}

void remove_temporary_files() noexcept
{
    // Either a section that begins sees the flag, or the wait below sees the section.
    cleaning.store(true);
    while (sections_running.load() > 0)
        ::sched_yield();
    const TemporaryNames* const names = made_table.load();
    if (names == nullptr)
        return;
    for (const std::string& name : names->names)
        if (!name.empty())
            ::unlink(name.c_str());
}

void remove_temporary_files_on_interrupt()
{
    for (const int signal : interrupting_signals) {
        struct sigaction current = {};
        if (::sigaction(signal, nullptr, &current) != 0 || current.sa_handler == SIG_IGN)
            continue;
        struct sigaction cleanup = {};
        cleanup.sa_handler = end_by_signal;
        sigfillset(&cleanup.sa_mask);
        ::sigaction(signal, &cleanup, nullptr);
    }
}

}  // namespace files
