#include "interruption.h"

#include "files/interrupt_cleanup.h"

#include <signal.h>

#include <atomic>

namespace interruption {
namespace {

constexpr int asking_signals[] = {SIGINT, SIGTERM, SIGHUP};

// Set by the handler, which may run in any thread.
constinit std::atomic<int> asked{0};

// The first signal only asks; the cleanup's handler, which only sets handlers to install, takes
// the signals from then on, so a second one ends the program at once.
void ask_to_stop(int signal) {
    asked.store(signal);
    files::remove_temporary_files_on_interrupt();
}

}  // namespace

void catch_signals() {
    for (const int signal : asking_signals) {
        struct sigaction current = {};
        if (::sigaction(signal, nullptr, &current) != 0 || current.sa_handler == SIG_IGN) continue;
        struct sigaction asking = {};
        asking.sa_handler = ask_to_stop;
        asking.sa_flags = SA_RESTART;
        sigemptyset(&asking.sa_mask);
        for (const int other : asking_signals) sigaddset(&asking.sa_mask, other);
        ::sigaction(signal, &asking, nullptr);
    }
}

bool requested() {
    return asked.load(std::memory_order_relaxed) != 0;
}

void end_if_requested() {
    const int signal = asked.load();
    if (signal == 0) return;
    struct sigaction fallback = {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    ::sigaction(signal, &fallback, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    ::raise(signal);
}

}  // namespace interruption
