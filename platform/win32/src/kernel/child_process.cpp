/*
 * Starts programs with posix_spawn and makes their exit code available to waiting threads.
 * ChildProcess::start turns a ProcessStart into file actions and signal attributes, spawns the
 * program and hands the new object to a detached thread. That thread blocks in collect_exit until
 * the child ends, then stores the exit code under the mutex and wakes the waiters. The methods
 * wait and exit_code look only at that stored code and never call waitpid themselves, so the child
 * is reaped in one place.
 */
#include "child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <system_error>
#include <thread>

extern char** environ;

namespace win32 {
namespace {

// The posix_spawn family returns its error number instead of setting errno, so callers pass that
// number in.
[[noreturn]] void throw_errno(int error, const char* what) { throw std::system_error(error, std::generic_category(), what); }

// Ties the destroy call to scope, so the actions are released when a later step of start throws.
// Copying is deleted because two owners would destroy the same object.
class SpawnFileActions {
public:
    SpawnFileActions() { posix_spawn_file_actions_init(&actions_); }
    ~SpawnFileActions() { posix_spawn_file_actions_destroy(&actions_); }
    SpawnFileActions(const SpawnFileActions&) = delete;
    SpawnFileActions& operator=(const SpawnFileActions&) = delete;
    posix_spawn_file_actions_t* get() { return &actions_; }

private:
    posix_spawn_file_actions_t actions_;
};

class SpawnAttributes {
public:
    SpawnAttributes() { posix_spawnattr_init(&attributes_); }
    ~SpawnAttributes() { posix_spawnattr_destroy(&attributes_); }
    SpawnAttributes(const SpawnAttributes&) = delete;
    SpawnAttributes& operator=(const SpawnAttributes&) = delete;
    posix_spawnattr_t* get() { return &attributes_; }

private:
    posix_spawnattr_t attributes_;
};

// The pointers borrow from texts, which must stay alive and unchanged while they are in use. The
// closing null marks the end of the array for posix_spawn.
std::vector<char*> pointer_vector(const std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (const std::string& text : texts) pointers.push_back(const_cast<char*>(text.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

// A started program begins with default signal handling and no signal blocked, whatever this
// process has set up, as a program started on the platform does.
void reset_signals(posix_spawnattr_t* attributes) {
    sigset_t none;
    sigemptyset(&none);
    sigset_t all;
    sigfillset(&all);
    // The handling of SIGKILL and SIGSTOP cannot be changed, so they are left out of the set to be
    // reset.
    sigdelset(&all, SIGKILL);
    sigdelset(&all, SIGSTOP);
    posix_spawnattr_setsigmask(attributes, &none);
    posix_spawnattr_setsigdefault(attributes, &all);
    // The mask and the default set take effect only when their flags are set.
    posix_spawnattr_setflags(attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
}

// The descriptor, or the null device, becomes the program's standard one.
void given_standard(posix_spawn_file_actions_t* actions, int standard, int descriptor) {
    if (descriptor == ProcessStart::null_device) {
        const int flags = standard == 0 ? O_RDONLY : O_WRONLY;
        if (const int error = posix_spawn_file_actions_addopen(actions, standard, "/dev/null", flags, 0))
            throw_errno(error, "posix_spawn_file_actions_addopen");
        return;
    }
    if (const int error = posix_spawn_file_actions_adddup2(actions, descriptor, standard))
        throw_errno(error, "posix_spawn_file_actions_adddup2");
}

// A normal exit gives the program's status, 0 to 255, and a death by signal gives 128 plus its
// number, so SIGKILL (9) becomes 137. The waitpid call in collect_exit does not ask for stopped
// children, so no other case arises.
DWORD exit_code_of(int status) {
    if (WIFEXITED(status)) return static_cast<DWORD>(WEXITSTATUS(status));
    return 128 + static_cast<DWORD>(WTERMSIG(status));
}

}  // namespace

// The child carries out the file actions in the order they are added. Closing from 3 upwards must
// come last, because the descriptors copied onto 0, 1 and 2 may themselves be 3 or higher. The
// folder changes before the program is run, so a relative program path is resolved from the new
// folder.
std::shared_ptr<ChildProcess> ChildProcess::start(const ProcessStart& start) {
    SpawnFileActions actions;
    if (start.directory) {
        if (const int error = posix_spawn_file_actions_addchdir_np(actions.get(), start.directory->c_str()))
            throw_errno(error, "posix_spawn_file_actions_addchdir_np");
    }
    for (int standard = 0; standard < 3; ++standard) {
        // A standard descriptor that is not set gets no action, so the program inherits this
        // process's own.
        if (start.standard[standard]) given_standard(actions.get(), standard, *start.standard[standard]);
    }
    // Descriptors are no handles of the platform's; the program gets only the standard three.
    if (const int error = posix_spawn_file_actions_addclosefrom_np(actions.get(), 3))
        throw_errno(error, "posix_spawn_file_actions_addclosefrom_np");
    SpawnAttributes attributes;
    reset_signals(attributes.get());

    const std::vector<char*> arguments = pointer_vector(start.arguments);
    // An environment that is given but empty still yields a null-terminated array, so the program
    // starts with no variables; only an absent one passes on environ.
    const std::vector<char*> environment = start.environment ? pointer_vector(*start.environment) : std::vector<char*>{};
    pid_t id = 0;
    if (const int error = posix_spawn(&id, start.program.c_str(), actions.get(), attributes.get(), arguments.data(),
                                      start.environment ? environment.data() : environ))
        throw_errno(error, "posix_spawn");

    auto process = std::make_shared<ChildProcess>(id);
    // The thread's copy of the pointer keeps the object alive until the exit is collected, even if
    // the caller drops its own at once.
    std::thread([process] { process->collect_exit(); }).detach();
    return process;
}

void ChildProcess::collect_exit() {
    int status = 0;
    pid_t collected;
    do {
        // Waits without holding the mutex, as otherwise wait and exit_code would block for as long
        // as the child runs. A signal that interrupts the call only repeats it.
        collected = waitpid(id_, &status, 0);
    } while (collected < 0 && errno == EINTR);
    const std::lock_guard lock(mutex_);
    // Someone else reaped the child when waitpid fails; its exit code is lost then.
    exit_code_ = collected == id_ ? exit_code_of(status) : 0xFFFFFFFFu;
    ended_.notify_all();
}

// The predicate is checked before sleeping, so a process that has already ended answers at once,
// and 0 milliseconds just polls. A timeout returns false.
bool ChildProcess::wait(DWORD milliseconds) {
    std::unique_lock lock(mutex_);
    const auto has_ended = [this] { return exit_code_.has_value(); };
    if (milliseconds == INFINITE) {
        ended_.wait(lock, has_ended);
        return true;
    }
    return ended_.wait_for(lock, std::chrono::milliseconds(milliseconds), has_ended);
}

std::optional<DWORD> ChildProcess::exit_code() const {
    const std::lock_guard lock(mutex_);
    return exit_code_;
}

}  // namespace win32
